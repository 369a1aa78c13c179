#pragma once

#include "records/establishment.h"
#include "records/inspection.h"

namespace korvane {

/// One address to print on an envelope or a label.
struct DirPrint {
    QString name, addr1, addr2, city, state, zip, ofname, olname;

    KORVANE_FIELDS(name, addr1, addr2, city, state, zip, ofname, olname)

    /// From top to bottom, without blank ones.
    QStringList lines() const;
};

/// One for each row of the directory with this number.
std::vector<DirPrint> physical_addresses(Database& db, Directory directory, const QString& estab);
/// As the report has it, whatever the directory says now.
DirPrint physical_address(InspectionHeader header);
std::vector<DirPrint> mailing_addresses(Database& db, const QString& estab);

} // namespace korvane

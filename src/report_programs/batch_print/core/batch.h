#pragma once

#include "database/database.h"
#include "records/kind.h"

namespace korvane {

/// A stored report that can be ticked for printing.
struct BatchReport {
    qint64 rowid = 0;
    QString rptnumber;
    QDate inspdate;
    QString sub_desc;
    bool selected = false;

    KORVANE_FIELDS(rowid, rptnumber, inspdate, sub_desc)
};

/// The establishment's reports of one kind, the newest first.
std::vector<BatchReport> batch_reports(Database& db, const Kind& kind, const QString& estab);

} // namespace korvane

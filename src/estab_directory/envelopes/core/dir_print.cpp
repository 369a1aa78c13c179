/*
 * Gathers the addresses for envelopes and labels from three sources: the directory, a report
 * header and the mailing address table. All become DirPrint records, so lines() can format them
 * alike.
 */
#include "estab_directory/envelopes/core/dir_print.h"

#include "records/text.h"

namespace korvane {

QStringList DirPrint::lines() const
{
    QStringList all{join_filled({ofname, olname}), name.trimmed(), addr1.trimmed(), addr2.trimmed(),
                    city_line(city, state, zip)};
    // Fields are trimmed first, so one holding only spaces counts as empty and leaves no gap.
    all.removeAll(QString());
    return all;
}

// The table name is joined into the text because SQL cannot bind it as a parameter; the number is
// bound.
std::vector<DirPrint> physical_addresses(Database& db, Directory directory, const QString& estab)
{
    return db.all<DirPrint>("SELECT * FROM " + directory_table(directory) + " WHERE estab = ? ORDER BY rowid", {estab});
}

DirPrint physical_address(InspectionHeader header)
{
    DirPrint address;
    copy_fields(header.fields(), address.fields());
    return address;
}

std::vector<DirPrint> mailing_addresses(Database& db, const QString& estab)
{
    // The aliases map this table's column names to the fields of DirPrint.
    return db.all<DirPrint>("SELECT name, address AS addr1, address2 AS addr2, city, state, zip, ofname2 AS ofname,"
                            " olname2 AS olname FROM address2 WHERE estab = ? ORDER BY rowid",
                            {estab});
}

} // namespace korvane

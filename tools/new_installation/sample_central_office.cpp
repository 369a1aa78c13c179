/*
 * Writes three DBF files into the upload folder from the sample's own rows. Two keep the layout of
 * their database tables; the third is put together from licenz and address2 under field names of
 * its own. Each goes through one helper, which takes a layout and a query whose columns must come
 * in the same order.
 */
#include "new_installation/sample.h"
#include "platform/paths.h"
#include "records/setup.h"
#include "records/table_files.h"

namespace korvane {
namespace {

/// A field of the office's licence file, and where the sample holds its value.
struct OfficeField {
    QString name, table, field;
};

// Lists the fields in the order they have in the file. The first group bears the same name in
// licenz; the second is renamed or comes from address2, as pws_id does from pwsid.
std::vector<OfficeField> field_dl_fields()
{
    std::vector<OfficeField> fields;
    for (const char* name : {"estab",     "name",  "addr1",    "addr2",  "city",    "state",     "zip",     "fone",
                             "cnty_code", "twp",   "twp_code", "o_corp", "olname",  "ofname",    "omi",     "ossn",
                             "hazard",    "water", "changed",  "sewer",  "oper_id", "oper_type", "pool_rec"})
        fields.push_back({name, "licenz", name});
    fields.insert(fields.end(), {{"pws_id", "licenz", "pwsid"},
                                 {"mail_addr", "licenz", "mail_adr"},
                                 {"cfm_name", "licenz", "certi_person"},
                                 {"cfm_nbr", "licenz", "certi_numb"},
                                 {"cfm_exp", "licenz", "cfm_date"},
                                 {"o_addr1", "address2", "address"},
                                 {"o_addr2", "address2", "address2"},
                                 {"o_city", "address2", "city"},
                                 {"o_state", "address2", "state"},
                                 {"o_zip", "address2", "zip"},
                                 {"o_phone", "address2", "phone"}});
    return fields;
}

} // namespace

void write_central_office_files(Database& db, QDate today)
{
    Disk disk;
    // The capture reads the upload folder once, when the helper is made, so the setup must be
    // complete by then. commit() comes after the last row.
    const auto write = [&, folder = load_setup(db).upload](const Table& layout, const QString& sql) {
        DbfWriter file(disk, path_below(folder, {layout.name + ".dbf"}), dbf_fields(layout), DbfLevel::v2, today);
        add_rows(file, db.query(sql));
        file.commit();
    };
    write(table("lic_code"), "SELECT * FROM lic_code ORDER BY rowid");
    // Restricted to licenz, because l_type also holds rows of the non-licensed establishments,
    // which the office does not know.
    write(table("l_type"), "SELECT * FROM l_type WHERE estab IN (SELECT estab FROM licenz) ORDER BY rowid");

    Table field_dl{.name = "field_dl"};
    QStringList columns;
    for (const OfficeField& source : field_dl_fields()) {
        // Copies the whole source field and changes only its name, so type and width follow the
        // database: pws_id is as wide as licenz.pwsid.
        field_dl.fields.emplace_back(table(source.table).field(source.field)).name = source.name;
        // Gathered in the same loop as the layout, which keeps the two in one order.
        columns << source.table + u'.' + source.field;
    }
    // The left join keeps a licence that has no address2 row.
    write(field_dl,
          "SELECT " + columns.join(", ") + " FROM licenz LEFT JOIN address2 USING (estab) ORDER BY licenz.rowid");
}

} // namespace korvane

/*
 * Builds a working installation in a temporary folder and puts establishments and reports into it
 * for the tests. TestSurroundings creates and fills the tables first; being the earlier base
 * class, it has finished before Installation opens the same folder. The add functions complete
 * partly filled records with fill_blanks(), write them straight into the tables and return the
 * completed record, so a test names only the values it cares about.
 */
#include "support/test_installation.h"

#include "new_installation/reference_data.h"
#include "new_installation/sample.h"
#include "platform/paths.h"
#include "records/report_numbers.h"
#include "support/folders.h"

#include <QBuffer>
#include <QImage>

namespace korvane::test {
namespace {

// Fields are paired by name, so the two records may be of different types. A field counts as blank
// when its value reads as empty text; one without a namesake in `defaults` stays as it is.
void fill_blanks(const FieldRefs& record, const FieldRefs& defaults)
{
    for (const FieldRef& field : record) {
        const auto other = std::ranges::find(defaults, field.name, &FieldRef::name);
        if (other != defaults.end() && field.get().toString().isEmpty())
            field.set(other->get());
    }
}

} // namespace

TestSurroundings::TestSurroundings()
{
    const QString tables_folder = Installation::tables_folder_of(root.path());
    make_folder(tables_folder);
    Database::create(tables_folder, [this](Database& db) {
        fill_delivered_data(db, source_folder() + "/reference");
        set_up_sample_agency(db, root.path(), fixed_clock.today());
        update_setup(db, {{"install", with_separator(root.path())}});
    });
}

TestInstallation::TestInstallation() : Installation(root.path(), surroundings())
{
    // SQLite no longer waits for the disk after each write, which makes the tests faster. Only a
    // crash of the whole system could then damage the tables, and they are temporary.
    db().execute("PRAGMA synchronous = OFF");
}

Establishment TestInstallation::add_licensed(Establishment establishment, KindId kind)
{
    return add(Directory::licensed, std::move(establishment), kind);
}

Establishment TestInstallation::add_non_licensed(Establishment establishment)
{
    return add(Directory::non_licensed, std::move(establishment), KindId::food);
}

Establishment TestInstallation::add(Directory directory, Establishment e, KindId kind_id)
{
    // One counter serves both directories, so default numbers never repeat within an installation:
    // a licensed establishment added first gets 0000001, and a non-licensed one added next gets
    // N000002.
    const QString number = QString::number(++added_);
    Establishment defaults{
        .estab = (directory == Directory::licensed ? "0" : "N") + number.rightJustified(6, u'0'),
        .name = "Establishment " + number,
        .addr1 = number + " Main Street",
        .city = "Ashgrove",
        .state = "ZV",
        .zip = "59001",
        .cnty_code = "01",
        .hazard = "H",
    };
    // This must come before the inserts, since the rows in the other tables are tied to the
    // directory's row by the completed number.
    fill_blanks(e.fields(), defaults.fields());

    const qint64 rowid = db().insert(directory_table(directory), e);
    db().insert("l_type", LicenceCategory{.estab = e.estab,
                                          .category = kind(kind_id).state_categories.first(),
                                          .cnty_code = e.cnty_code});
    db().insert("local_cat", {{"estab", e.estab}, {kind(kind_id).local_flags.first(), true}});
    db().insert("selected_estab", {{"estab", e.estab}, {"selected", true}});
    return establishment_at(db(), directory, rowid).value();
}

Order TestInstallation::order(KindId kind_id, const QString& order_num)
{
    // Both tables have a `desc` column, so each gets a name of its own here. An order number that
    // is not in the catalogue has no row, and value() then fails.
    const QString sql = QString("SELECT o.*, o.desc AS ord_desc, c.desc AS categ_desc, c.wt, '1' AS ord_code"
                                " FROM %1 o JOIN %2 c USING (categ) WHERE order_num = ?")
                            .arg(kind(kind_id).catalogue_table, kind(kind_id).category_table);
    return db().first<Order>(sql, {order_num}).value();
}

InspectionHeader TestInstallation::add_report(KindId kind_id, const Establishment& establishment,
                                              InspectionHeader header, std::vector<Order> orders)
{
    const Kind& of = kind(kind_id);
    InspectionHeader defaults{.rptnumber = next_report_number(db(), of).value(),
                              .licennum = establishment.estab,
                              .inspdate = today(),
                              .time = "09:00:00",
                              .insptype = InspectionType::full,
                              .county = establishment.cnty_name};
    copy_fields(Establishment(establishment).fields(), defaults.fields());
    // What the caller gave in `header` wins over the defaults.
    fill_blanks(header.fields(), defaults.fields());
    db().insert(of.header_table, header);
    // The stored number moves on only if the report took the next one; a report with a different
    // number of its own leaves the sequence alone.
    if (header.rptnumber == defaults.rptnumber)
        store_report_number(db(), of, header.rptnumber);

    // Made from the completed header, so the orders carry its final number, licence and date even
    // where the caller left these blank.
    Order issued{.rptnumber = header.rptnumber,
                 .e_num = header.licennum,
                 .ord_code = OrderCode::issued,
                 .inspdate = header.inspdate};
    for (Order& order : orders) {
        fill_blanks(order.fields(), issued.fields());
        db().insert(of.order_table, order);
    }
    return header;
}

int TestInstallation::count(const QString& table, const QString& where)
{
    return db().value<int>(QString("SELECT count(*) FROM %1 WHERE %2").arg(table, where));
}

void TestInstallation::break_table(const QString& table)
{
    // A TEMP trigger belongs to this connection and is not written to the database file. ABORT
    // undoes the failing statement but leaves the transaction open, so rolling back earlier
    // changes is up to the code under test. The trigger's name comes from the table, as
    // broken_l_type for l_type, and mend_table() relies on it; breaking a table twice without
    // mending it is an error.
    db().execute(QString("CREATE TEMP TRIGGER broken_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'broken'); END")
                     .arg(table));
}

void TestInstallation::mend_table(const QString& table)
{
    db().execute("DROP TRIGGER broken_" + table);
}

QByteArray picture_bytes(const char* format)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    // Qt opens the buffer for writing by itself. A format it cannot write leaves the result empty.
    image.save(&buffer, format);
    return buffer.data();
}

} // namespace korvane::test

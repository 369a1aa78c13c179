/*
 * Lists the establishments of a directory and carries out changes to them along with the rows that
 * hang off their number. Adding runs in steps: the user confirms, `choose_number` asks for a
 * number or computes one, the number is checked against both directories, and
 * `insert_establishment` writes the establishment and its child rows in one transaction. Storing a
 * field and deleting also use one transaction, since the establishment and its child rows have to
 * change together. A refused number is explained to the user and ends in an `Addition` without a
 * rowid.
 */
#include "estab_directory/establishments/core/directory.h"

#include "estab_directory/establishments/core/child_rows.h"
#include "estab_directory/establishments/core/data_defaults.h"
#include "estab_directory/establishments/core/estab_numbers.h"
#include "estab_directory/profile/core/profile.h"
#include "estab_directory/row_editing/core/stored_row.h"

namespace korvane {
namespace {

constexpr char add_title[] = "Add Establishment";
constexpr char number_title[] = "Add New Establishment";
constexpr char number_placeholder[] = "New Number";
constexpr int seconds_to_answer = 20;

// Returning `nullopt_t` lets a caller report the reason and leave with an empty result in one
// statement.
std::nullopt_t refuse_number(Prompts& user, const QString& reason)
{
    user.message(reason, number_title);
    return std::nullopt;
}

std::optional<QString> ask_for_number(Prompts& user, Directory directory, bool state_agency)
{
    const auto answer =
        user.timed_input("New establishment number:", "New Number", number_placeholder, seconds_to_answer);
    if (!answer)
        return refuse_number(user, "Action Canceled.");

    const QString estab = typed_estab_number(*answer, directory, state_agency);
    // Blank input arrives padded, as `0000000` for a State agency's licensed number or `N000000`
    // for a non-licensed one, so testing for empty is not enough. The placeholder left in the box
    // is refused too, also when just its first seven characters came through.
    if (estab.isEmpty() || estab == number_placeholder || estab == "New Num" ||
        estab.startsWith(directory == Directory::licensed ? "0000000" : "N000000"))
        return refuse_number(user, "No valid establishment number entered.");
    // Padding does not shorten, so eight typed characters are still eight here, one more than the
    // width.
    if (estab.size() > estab_width)
        return refuse_number(user, QString("An establishment number can have at most %1 characters.").arg(estab_width));
    return estab;
}

std::optional<QString> choose_number(Installation& site, Directory directory, const Setup& setup)
{
    // Only a Local agency with `autoseq` set gets a computed number; in the other cases the user
    // is asked.
    if (!setup.is_local() || !setup.autoseq)
        return ask_for_number(site.prompts(), directory, setup.is_state());
    const auto estab = next_estab_number(site.db(), directory, setup.agency);
    return estab ? estab : refuse_number(site.prompts(), "All automatic establishment numbers are in use.");
}

qint64 insert_establishment(Database& db, Directory directory, const QString& estab, bool classified)
{
    const DataDefaults defaults = load_data_defaults(db);
    Values values = defaults.establishment_values();
    std::ranges::copy(defaults.address_values(), std::back_inserter(values));
    values.emplace_back("estab", estab);

    qint64 rowid = 0;
    db.transaction([&] {
        // An address row may be there already, and adding another would break the limit of one per
        // establishment.
        if (!find_mailing_address(db, estab))
            insert_mailing_address(db, {.estab = estab});
        rowid = db.insert(directory_table(directory), values);
        // This first category gets the county only if that default is in force, to match the
        // establishment's own county. The default dates and units are not applied to it.
        db.insert("l_type",
                  LicenceCategory{.estab = estab, .cnty_code = defaults.auto_county ? defaults.cnty_code : ""});
        set_in_profile(db, estab, true);
        if (classified)
            ensure_classification(db, estab);
    });
    return rowid;
}

} // namespace

std::unique_ptr<Rows> directory_rows(Database& db, Directory directory)
{
    Column cfm_name{"CFM Name", "certi_person", 20};
    if (directory == Directory::licensed)
        cfm_name.sort_by = {"certi_person"};
    // The rowid ends the order so that establishments with the same county and name keep a fixed
    // sequence.
    return std::make_unique<QueryRows>(db,
                                       Selection{.from = directory_table(directory), .order = "cnty_code, name, rowid"},
                                       std::vector<Column>{sortable("Estab", "estab", 8),
                                                           sortable("Name", "name", 30),
                                                           {"Addr1", "addr1", 22},
                                                           sortable("City", "city", 18),
                                                           {"Phone", "fone", 12},
                                                           sortable("County", "cnty_code", 2),
                                                           {"Corporation", "o_corp", 26},
                                                           sortable("Owner First Name", "ofname", 12),
                                                           sortable("Owner Last Name", "olname", 16),
                                                           cfm_name,
                                                           sortable("CFM Expire Date", "cfm_date", 12)});
}

std::vector<County> counties_by_code(Database& db)
{
    return db.all<County>("SELECT * FROM fblcnty ORDER BY cnty_code");
}

void store_establishment_field(Database& db, Directory directory, qint64 rowid, const QString& field,
                               const QVariant& value)
{
    db.transaction([&] {
        store_field(db, directory_table(directory), rowid, field, value);
        // The mailing address is found by number, so the row is read back for it. Reading after
        // the store means that a newly stored number would be the one used.
        follow_in_mailing_address(db, establishment_at(db, directory, rowid).value().estab, field, value);
    });
}

Addition add_establishment(Installation& site, Directory directory)
{
    const QString question = QString("Do you want to add a new establishment to the %1 Directory?")
                                 .arg(directory == Directory::licensed ? "License" : "Non-License");
    if (!site.prompts().confirm({question, add_title}))
        return {};

    const Setup setup = site.setup();
    const auto estab = choose_number(site, directory, setup);
    // Also reached when the automatic numbers have run out. A number already in the database, by
    // contrast, leaves `resets_order` true, as does a No to the question above.
    if (!estab)
        return {.resets_order = false};
    if (estab_number_exists(site.db(), *estab)) {
        site.prompts().message(
            "Establishment number is already in the database. A unique establisment number is required.", add_title,
            Severity::warning);
        return {};
    }
    return {insert_establishment(site.db(), directory, *estab, setup.is_local())};
}

bool delete_establishment(Installation& site, Directory directory, const Establishment& establishment)
{
    const QString question =
        QString("Are you sure you want to delete establishment number %1 and all related categories from the %2 "
                "Directory?")
            .arg(establishment.estab.trimmed(), directory == Directory::licensed ? "Licensed" : "Non-Licensed");
    if (!site.prompts().confirm({question, "Delete Establishment"}))
        return false;

    Database& db = site.db();
    db.transaction([&] {
        // Has to come first: with the record still present, `directory_of` would find it, and the
        // child rows would stay behind.
        delete_row(db, directory_table(directory), establishment.rowid);
        // Imported data may hold a number twice. The child rows then belong to the record that stays.
        if (directory_of(db, establishment.estab))
            return;
        for (const char* child : {"address2", "estab_info", "l_type", "local_cat", "selected_estab"})
            db.execute(QString("DELETE FROM %1 WHERE estab = ?").arg(child), {establishment.estab});
    });
    return true;
}

} // namespace korvane

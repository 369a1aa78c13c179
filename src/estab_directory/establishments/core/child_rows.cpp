/*
 * Keeps the rows that belong to an establishment by its number: categories in `l_type`, the
 * mailing address in `address2` and the classification in `local_cat`. The user's add actions
 * first pass `may_have_child_rows`, then look for an existing row where one is the limit, and
 * insert last. `insert_mailing_address` and `ensure_classification` ask nothing of the user, so
 * other code can call them directly. A mailing address holds copies of four establishment fields,
 * and `follow_in_mailing_address` has to be called when one of those changes, or the copies go
 * stale.
 */
#include "estab_directory/establishments/core/child_rows.h"

#include "estab_directory/establishments/core/data_defaults.h"
#include "estab_directory/row_editing/core/stored_row.h"

namespace korvane {
namespace {

constexpr char add_category_title[] = "Add Category";

/// The fields of an establishment that its mailing address repeats, with their names there.
constexpr std::pair<const char*, const char*> followed_fields[] = {
    {"name", "name"}, {"fone", "phone"}, {"ofname", "ofname2"}, {"olname", "olname2"}};

bool may_have_categories(Prompts& prompts, const Establishment& owner)
{
    return may_have_child_rows(prompts, owner, "adding categories", add_category_title);
}

} // namespace

bool may_have_child_rows(Prompts& prompts, const Establishment& owner, const QString& doing, const QString& title)
{
    // The number is tested first, so an owner lacking both is told about the number, and about the
    // county at the next try.
    if (owner.estab.isEmpty())
        prompts.message(QString("You must create a valid establishment record before %1.").arg(doing), title);
    else if (owner.cnty_code.isEmpty())
        prompts.message(QString("You must assign a county code before %1.").arg(doing), title);
    return !owner.estab.isEmpty() && !owner.cnty_code.isEmpty();
}

std::unique_ptr<Rows> category_rows(Database& db, const QString& estab)
{
    // The second condition keeps an establishment without a number from listing rows whose number
    // is empty too.
    return std::make_unique<QueryRows>(db, Selection{"l_type", "estab = ? AND estab <> ''", {estab}},
                                       std::vector<Column>{{"Category", "category", 9},
                                                           {"Effect Date", "eff_date", 12},
                                                           {"Expire Date", "exp_date", 12},
                                                           {"Units", "units", 9}});
}

std::optional<qint64> add_category(Installation& site, const Establishment& owner)
{
    if (!may_have_categories(site.prompts(), owner))
        return std::nullopt;
    Values values = load_data_defaults(site.db()).category_values();
    // The owner's keys are added whatever defaults are in force, so a category without defaults
    // still belongs to its establishment and county.
    values.insert(values.end(), {{"estab", owner.estab}, {"oper_id", owner.oper_id}, {"cnty_code", owner.cnty_code}});
    return site.db().insert("l_type", values);
}

void delete_category(Installation& site, Directory directory, const Establishment& owner, std::optional<qint64> rowid)
{
    const bool licensed = directory == Directory::licensed;
    // For the non-licensed directory the owner is checked before the selection, so its message
    // appears even with no category selected. Without a selection there is nothing to delete, and
    // the call ends before the question.
    if ((!licensed && !may_have_categories(site.prompts(), owner)) || !rowid)
        return;

    const auto category = site.db().value<QString>("SELECT trim(category) FROM l_type WHERE rowid = ?", {*rowid});
    if (site.prompts().confirm(
            {QString("Are you sure you want to delete category %1 from the displayed %2 establishment?")
                 .arg(category, licensed ? "Licensed" : "Non-Licensed"),
             "Delete Category"}))
        delete_row(site.db(), "l_type", *rowid);
}

std::optional<MailingAddress> find_mailing_address(Database& db, const QString& estab)
{
    // Should a number have several rows, the lowest rowid wins, so repeated calls find the same
    // one.
    return db.first<MailingAddress>("SELECT rowid, * FROM address2 WHERE estab = ? AND estab <> '' ORDER BY rowid",
                                    {estab});
}

void add_mailing_address(Installation& site, const Establishment& owner)
{
    const QString title = "Add Mailing Address";
    if (!may_have_child_rows(site.prompts(), owner, "adding a mailing address", title))
        return;
    if (find_mailing_address(site.db(), owner.estab))
        return site.prompts().message("You can only have one mailing address for an establishment.", title);
    insert_mailing_address(site.db(), owner);
}

void insert_mailing_address(Database& db, Establishment owner)
{
    Values values = load_data_defaults(db).address_values();
    for (auto& [field, value] : values)
        value = table("address2").field(field).fitted(value); // its city is narrower than the default's
    values.emplace_back("estab", owner.estab);
    // The pairs bridge different names: the owner's `fone` goes to `phone`, and `ofname` to
    // `ofname2`.
    for (const auto& [field, follower] : followed_fields)
        values.emplace_back(follower, field_of(owner.fields(), field).get());
    db.insert("address2", values);
}

void follow_in_mailing_address(Database& db, const QString& estab, const QString& field, const QVariant& value)
{
    for (const auto& [followed, follower] : followed_fields) {
        // A change to `fone` writes `phone`; a field such as `city` matches no pair and touches
        // nothing. The update goes by number, so it reaches whatever address rows carry it.
        if (field == followed)
            db.update("address2", {{follower, value}}, "estab = ?", {estab});
    }
}

std::optional<Classification> find_classification(Database& db, const QString& estab)
{
    return db.first<Classification>("SELECT rowid, * FROM local_cat WHERE estab = ? AND estab <> '' ORDER BY rowid",
                                    {estab});
}

void add_classification(Installation& site, const Establishment& owner)
{
    if (!may_have_child_rows(site.prompts(), owner, "adding a category", add_category_title))
        return;
    // Tested here so that the user hears of an existing row, which `ensure_classification` would
    // pass over in silence.
    if (find_classification(site.db(), owner.estab))
        return site.prompts().message("Categories already created for this establishment.", add_category_title);
    ensure_classification(site.db(), owner.estab);
}

void ensure_classification(Database& db, const QString& estab)
{
    if (!find_classification(db, estab))
        db.insert("local_cat", {{"estab", estab}});
}

} // namespace korvane

#pragma once

#include "database/rows.h"
#include "records/establishment.h"
#include "records/installation.h"

// What hangs off an establishment of either directory by its number: categories, mailing address and classification.
// Each add_ and delete_ function is a user's action, and tells the user why it refuses.

namespace korvane {

/// A row of `address2`, without the fields that only follow the establishment's.
struct MailingAddress {
    qint64 rowid = 0;
    QString address, address2, city, state, zip;

    KORVANE_FIELDS(rowid, address, address2, city, state, zip)
};

/// A row of `local_cat`: the services by which a Local agency classifies a facility.
struct Classification {
    qint64 rowid = 0;
    bool food = false, lodg = false, pool = false, mhp = false, youth = false, school = false, food_vend = false,
         ice = false, temp = false, solid_wast = false, haz_waste = false;

    KORVANE_FIELDS(rowid, food, lodg, pool, mhp, youth, school, food_vend, ice, temp, solid_wast, haz_waste)
};

/// Whether `owner` has a number and a county. If not, tells the user what to do before `doing`.
bool may_have_child_rows(Prompts& prompts, const Establishment& owner, const QString& doing, const QString& title);

/// The key is the rowid of `l_type`, and each column's expression its field.
std::unique_ptr<Rows> category_rows(Database& db, const QString& estab);
/// Returns the rowid of the new category.
std::optional<qint64> add_category(Installation& site, const Establishment& owner);
/// `rowid` is that of the selected category, if there is one.
void delete_category(Installation& site, Directory directory, const Establishment& owner, std::optional<qint64> rowid);

std::optional<MailingAddress> find_mailing_address(Database& db, const QString& estab);
void add_mailing_address(Installation& site, const Establishment& owner);
/// Adds the row without any check: with the owner's name, phone and owner, and the default address.
void insert_mailing_address(Database& db, Establishment owner);
/// Passes an establishment's new name, phone or owner on to its mailing address. Any other field is ignored.
void follow_in_mailing_address(Database& db, const QString& estab, const QString& field, const QVariant& value);

std::optional<Classification> find_classification(Database& db, const QString& estab);
void add_classification(Installation& site, const Establishment& owner);
/// Adds the row, with no service ticked, unless it is there.
void ensure_classification(Database& db, const QString& estab);

} // namespace korvane

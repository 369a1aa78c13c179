#pragma once

#include "database/database.h"

// The profile is the inspector's working set of establishments. The tick of a county only records the state of the
// tree in which it is chosen; a city under a county shows ticked while all its establishments there are in the profile.

namespace korvane {

/// A county, a city within a county, or an establishment: the last of the three that is filled.
struct ProfileKey {
    QString cnty_code;
    std::optional<QString> city; ///< Case-folded; empty for the establishments without a city.
    std::optional<QString> estab;
};

/// The node of a county's establishments whose city is blank, here and in every tree of counties and cities.
inline constexpr char no_city_label[] = "(No city)";

struct ProfileNode {
    ProfileKey key;
    QString text;
    bool ticked = false;
};

/// The counties that have a licensed establishment, by name.
std::vector<ProfileNode> profile_counties(Database& db);
/// A county's cities or a city's establishments, by name. Every city of the county's establishments has a node,
/// whether or not the city table holds it, and those without a city have one first, whose folded name is empty.
std::vector<ProfileNode> profile_children(Database& db, const ProfileKey& parent);
/// Stores the tick of a node and of everything below it. Nothing above it changes.
void store_profile_tick(Database& db, const ProfileKey& key, bool ticked);

bool is_in_profile(Database& db, const QString& estab);
void set_in_profile(Database& db, const QString& estab, bool included);

} // namespace korvane

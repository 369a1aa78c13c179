#pragma once

#include "records/installation.h"

// What stands behind the Help menu.

namespace korvane {

inline constexpr char product_name[] = "Korvane 2019";
inline constexpr char product_version[] = "11.0.1";

void open_product_page(Installation& site);
/// Opens nothing, and says nothing, if the installation has no guide.
void open_user_guide(Installation& site);

/// Makes a database version that begins with "2.6" "2.7".
void raise_database_version(Database& db);
/// What a program file says about its version, an item to a line; nothing if there is no such file.
std::optional<QString> version_information(const QString& path);

} // namespace korvane

#pragma once

#include "records/installation.h"

namespace korvane {

/// The establishment whose additional information is edited.
struct InfoSubject {
    QString estab, cnty_code, name;
};

/// Unlike find_estab_info(), this reads no photos.
bool has_estab_info(Database& db, const QString& estab);
/// Asks, and gives the establishment its one row of information; or tells why it cannot have one.
void add_estab_info(Installation& site, const InfoSubject& subject);
/// Asks, and removes the information with its photos.
void delete_estab_info(Installation& site, const QString& estab);

} // namespace korvane

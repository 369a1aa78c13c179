#pragma once

#include "database/database.h"

namespace korvane {

/// Makes the installation that of an invented State inspector, with PDF and CFP on and its folders inside `folder`.
void set_up_sample_agency(Database& db, const QString& folder, QDate today);
/// Adds `count` invented licensed establishments, some others, and their history up to `today`. The same arguments
/// give the same rows.
void add_sample_records(Database& db, int count, QDate today);
/// Puts the three files into the upload folder that a central office would send which knows just these licences.
void write_central_office_files(Database& db, QDate today);

} // namespace korvane

#pragma once

#include "database/database.h"
#include "platform/progress.h"

namespace korvane {

/// Runs `work`, which adds a great many rows to `table`, with the table's indexes taken away and built again
/// afterwards; that is several times faster than keeping them current. The primary key stays and refuses rows as ever.
void bulk_load(Database& db, const Table& table, const std::function<void()>& work,
               const Progress& indexing = no_progress);

} // namespace korvane

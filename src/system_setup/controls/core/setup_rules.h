#pragma once

#include "records/installation.h"

namespace korvane {

/// Stores one field of the setup record, with what follows from it: a State agency never numbers automatically.
void store_setup_field(Database& db, const QString& field, const QVariant& value);

/// Asks `question` and, on OK, starts all report numbers again for the stored inspector ID. Refuses with a message
/// while that ID is blank. True if the numbers were reset.
bool confirm_and_reset_report_numbers(Installation& site, const QString& question);

} // namespace korvane

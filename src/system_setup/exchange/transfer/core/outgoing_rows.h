#pragma once

#include "database/database.h"
#include "records/table_files.h"

#include <optional>

namespace korvane {

/// Fills the work tables anew with what the central office has not got yet: `rp_tmp` with the reports, a row for each
/// order, `lctemp` with the changed licences and `cfptemp` with the CFP forms. Their texts hold "?" for the characters
/// that code page 1252 lacks; returns the records and fields so sent, each once, with their stored texts.
std::vector<AlteredText> gather_outgoing_rows(Database& db);
/// What to tell the user if the work tables hold a value that the office's files could not hold as it is, named by the
/// record and field that it comes from; empty if they can take every value.
std::optional<QString> find_unsendable(Database& db);
/// Marks all that as sent. Belongs in the same transaction as the gathering.
void mark_as_sent(Database& db);

} // namespace korvane

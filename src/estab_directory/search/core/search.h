#pragma once

#include "database/rows.h"

namespace korvane {

/// The licensed establishments, by name, that hold `word` in their name, address, city, number, operator ID or phone,
/// in any letter case. No character of `word` is a wildcard.
std::unique_ptr<Rows> search_establishments(Database& db, const QString& word);

enum class SearchBy { name, estab, oper_id, fone, olname };

/// The rowid of the first licensed establishment, in the directory's order, whose field begins with `text`.
std::optional<qint64> find_first_licensed(Database& db, SearchBy field, const QString& text);

} // namespace korvane

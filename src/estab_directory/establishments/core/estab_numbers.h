#pragma once

#include "records/establishment.h"

namespace korvane {

inline constexpr int estab_width = 7;

/// A Local agency's next automatic number: the next by value that no establishment, sub-facility or stored report
/// uses. Nothing if all numbers of its form are taken.
std::optional<QString> next_estab_number(Database& db, Directory directory, const QString& agency);

/// What the user typed, in the form that the directory gives its numbers. It is never cut, so it may be too long.
QString typed_estab_number(const QString& answer, Directory directory, bool state_agency);
/// Whether either directory holds the number, in any letter case.
bool estab_number_exists(Database& db, const QString& estab);

} // namespace korvane

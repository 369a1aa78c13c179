#pragma once

#include "records/kind.h"
#include "records/table_files.h"

// A data set carries records from one installation to another: a folder with a DBF file for each table, beside a
// marker file that names the kind of set.

namespace korvane {

/// The values are those of the marker's `exp_type`.
enum class SetType { directories = 1, full = 2 };

inline constexpr char marker_table[] = "file_check";
inline constexpr char marker_field[] = "exp_type";
inline constexpr char cfp_table[] = "fei_report";

QString exp_type(SetType type);
/// Where the set in `folder` has the file of a table.
QString set_file(const QString& folder, const QString& table);

} // namespace korvane

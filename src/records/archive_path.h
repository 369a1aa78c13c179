#pragma once

#include "records/inspection.h"

namespace korvane {

/// The folder of a county and city below `root`, which is the PDF archive or the PDF upload folder.
QString archive_folder(const QString& root, const QString& county, const QString& city);
/// Where a report's PDF lies, or is to be written, in the archive `pdf_dir`. Of `header` it takes the report and
/// establishment numbers, the county's name and the city. Empty if no archive is set.
QString archive_path(const QString& pdf_dir, const Kind& kind, const InspectionHeader& header);

/// The folders that are missing to hold the file at `path`, the deepest first.
QStringList missing_folders_for(const QString& path);
/// Makes the folder that is to hold the file at `path`, with those above it that are missing, and returns the folders
/// that it made, as missing_folders_for() names them. Throws Failure.
QStringList make_folder_for(const QString& path);
/// Removes the folders of `made`, as make_folder_for() returned them, that hold nothing: it stops at the first that
/// holds something, which its parents then do too.
void remove_made_folders(const QStringList& made);

/// The title of what is told of the archive.
inline constexpr char pdf_storage_title[] = "PFD Storage";

} // namespace korvane

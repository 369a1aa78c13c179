#pragma once

#include "platform/atomic_file.h"
#include "records/table_files.h"

// Telling the inspector of the texts that a file and the database do not hold alike.

namespace korvane {

/// The lists, each in the folder named.
inline constexpr char incoming_list[] = "incoming_texts.txt";       ///< The upload folder: the office's texts.
inline constexpr char sent_list[] = "sent_texts.txt";               ///< The installation: texts sent with "?".
inline constexpr char imported_list[] = "imported_texts.txt";       ///< The installation: a data set's foreign texts.
inline constexpr char exported_list[] = "exported_texts.txt";       ///< The installation: texts exported with "?".
inline constexpr char spreadsheet_list[] = "spreadsheet_texts.txt"; ///< The installation: a spreadsheet export's.
inline constexpr char renumbered_list[] = "renumbered_reports.txt"; ///< The installation: a conversion's new numbers.

/// How many lines of a list a message box shows without growing beyond the screen.
inline constexpr qsizetype lines_in_a_box = 5;

/// The first `shown` of `lines`, one a line, and how many more there are. What this leaves out belongs in a list that
/// the box names, or in its details (Prompts::message_listing()).
QString first_lines(const QStringList& lines, qsizetype shown = lines_in_a_box);
/// A sentence a line for the first of `texts`, each with its file and row if it has them, and how many more there are.
QString text_lines(const std::vector<AlteredText>& texts);

/// Each of `texts` whole, with its file and row if it has them, a paragraph each.
QString listed_texts(const std::vector<AlteredText>& texts);
/// The list of `texts` as listed_texts() gives them, below `heading`, as it is written.
QByteArray text_list(const QString& heading, const std::vector<AlteredText>& texts);

/// A list for the installation's folder: `heading`, a blank line and `body`, in UTF-8 with line ends for Notepad.
QByteArray list_file(const QString& heading, const QString& body);

/// Writes text_list() into `path`, above the lists that the file holds already, so that no list that told the user of
/// a change is lost to the next one. Returns what kept it from being written, or nothing; the file is then as it was.
std::optional<QString> add_text_list(Disk& disk, const QString& path, const QString& heading,
                                     const std::vector<AlteredText>& texts);

} // namespace korvane

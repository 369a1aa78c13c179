#pragma once

#include "records/inspection.h"
#include "records/installation.h"

// A new report's PDF is in the archive before the report is in the database. For that time a note in the installation's
// folder names it, so that it does not pass for a saved report's if the program never gets to ask about saving.

namespace korvane {

/// To be called before the PDF is written. Throws Failure.
void note_unsaved_pdf(Installation& site, const Kind& kind, const InspectionHeader& header);
void forget_unsaved_pdf(Installation& site);
/// For the start of the program. Unless its report was saved after all, the noted PDF is all that is left of it: it is
/// moved from the archive to the installation's folder, and the user is told.
void set_unsaved_pdf_aside(Installation& site);

/// Tells the user if the file is there and cannot be removed.
void remove_outdated_pdf(Prompts& prompts, const QString& path);

inline constexpr char pdf_storage_title[] = "PFD Storage";

} // namespace korvane

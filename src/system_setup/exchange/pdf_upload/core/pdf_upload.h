#pragma once

#include "records/installation.h"

namespace korvane {

/// Both PDF folders are set and there, and the user has said Yes. Otherwise the user is told why not.
bool may_export_pdf_files(Installation& site);

/// Removes the outdated copies that wait for the PDF upload folder (remove_waiting_copies()), then copies the archived
/// PDFs of the counties and cities of the directory and of the saved reports that the folder lacks, and tells the
/// user how many those were and whether any could not be copied or removed. Nothing there is ever replaced.
void pdf_upload(Installation& site);

/// How many files the latest pdf_upload() since the program's start has copied; 0 before the first.
int latest_pdf_count(Database& db);

} // namespace korvane

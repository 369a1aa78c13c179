#pragma once

#include "records/installation.h"

// What must hold before a menu entry goes ahead. Each tells the user why not.

namespace korvane {

bool may_transfer_files(Installation& site);
/// Both PDF folders are set and there, and the user has said Yes.
bool may_export_pdf_files(Installation& site);

} // namespace korvane

#pragma once

#include "records/installation.h"

namespace korvane {

/// Adds a bare header for each food and MHP/RCA report of about the last three years that the central office's
/// history, lic_insp.dbf in the tables folder, lists for a licensed establishment. A report number that is held
/// already is skipped. Throws Failure, and then adds nothing.
void ktz_central_data_import(Installation& site);

} // namespace korvane

#pragma once

#include "printing/listing.h"
#include "widgets/screen.h"

namespace korvane {

/// Lays a list out, showing the progress of a long one, and previews it over `page`.
void preview_listing(Page& page, const ReportHeading& heading, Rows& rows, const QString& total_caption);

} // namespace korvane

#pragma once

#include "printing/listing.h"
#include "printing/my_preview.h"

namespace korvane {

/// Every listing begins with the county and the city, by which it is grouped.
inline constexpr int place_columns = 2;

/// Lays a list out, showing the progress of a long one, and previews it over `page`.
void preview_listing(Page& page, const ReportHeading& heading, Rows& rows, const QString& total_caption,
                     const PreviewOptions& options = {});

} // namespace korvane

#pragma once

#include "report_programs/listings/core/activity_listing.h"
#include "widgets/screen.h"

namespace korvane {

/// Previews the due list (`sort`) or the recent list (`sort2`) in the order that the user chooses.
class DataSorting : public Screen {
public:
    DataSorting(Installation& site, const QString& name, ActivityListing listing);

private:
    void print_preview(int option, bool grouped);

    ActivityListing listing_;
};

} // namespace korvane

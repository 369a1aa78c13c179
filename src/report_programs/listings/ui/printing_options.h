#pragma once

#include "records/establishment.h"
#include "widgets/screen.h"

namespace korvane {

/// Chooses the establishments of one directory that a listing covers, and previews it.
class PrintingOptions : public Screen {
public:
    enum class Listing { directory, inspections };

    PrintingOptions(Installation& site, Listing listing, Directory directory);

    bool keeps_menu_bar() const override { return listing_ == Listing::inspections; }

private:
    void print_preview(bool zinactive, bool zselected);

    Listing listing_;
    Directory directory_;
};

} // namespace korvane

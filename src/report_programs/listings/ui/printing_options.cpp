/*
 * Shows the choices for one listing of one directory, then runs the matching query and previews
 * its rows. The listing and the directory are fixed when the screen is built and decide its name,
 * the report's title and the query, while the user picks only the status and the profile. Both are
 * read when the button is pressed and travel in a ListingChoice.
 */
#include "report_programs/listings/ui/printing_options.h"

#include "report_programs/listings/core/directory_listing.h"
#include "report_programs/listings/ui/preview_listing.h"
#include "widgets/layouts.h"
#include "widgets/option_group.h"

#include <QCheckBox>

namespace korvane {
namespace {

struct Names {
    const char* screen;
    const char* report;
};

Names names(PrintingOptions::Listing listing, Directory directory)
{
    const bool licensed = directory == Directory::licensed;
    if (listing == PrintingOptions::Listing::directory) {
        return licensed ? Names{"licenz_print", "License Directory Report"}
                        : Names{"nonlicenz_print", "Non-License Directory Report"};
    }
    return licensed ? Names{"inspections_report_lic", "Inspections of Licensed Establishments"}
                    : Names{"inspections_report_nlic", "Inspections of Non-Licensed Establishments"};
}

} // namespace

// The base class is built before listing_ and directory_, so its name has to come from the
// parameters.
PrintingOptions::PrintingOptions(Installation& site, Listing listing, Directory directory)
    : Screen(site, names(listing, directory).screen, "Printing Options", "print", Size::compact), listing_(listing),
      directory_(directory)
{
    auto* status = new OptionGroup("What records would you like to print?",
                                   {"&Active Establishments Only", "I&nactive Establishments Only"});
    auto* profile = new QCheckBox("Profile Records &Only");
    // For the other directory the box stays ticked but can't be changed; the query then ignores
    // it, and the heading doesn't mention it.
    profile->setChecked(true);
    profile->setEnabled(directory == Directory::licensed);
    // Status 1 is the second caption, the inactive establishments.
    const auto run = [=, this] { print_preview(status->chosen() == 1, profile->isChecked()); };

    body()->addWidget(label(names(listing, directory).report, Role::muted));
    body()->addWidget(status);
    body()->addWidget(group("Print Options", column({profile})));
    body()->addLayout(row({primary_button("Print Pre&view", "print", run), stretch, close_button()}));
}

void PrintingOptions::print_preview(bool zinactive, bool zselected)
{
    const ListingChoice choice{directory_, zinactive, zselected};
    ReportHeading heading{names(listing_, directory_).report,
                          {zinactive ? "Inactive Establishments" : "Active Establishments"},
                          letter_landscape,
                          place_columns};
    if (directory_ == Directory::licensed)
        heading.choices << (zselected ? "Profile Records Only" : "All License Records");

    if (listing_ == Listing::directory) {
        // The two queries return different types, so each branch keeps its own rows alive while
        // they are laid out.
        QueryRows rows = directory_listing(db(), choice);
        preview_listing(*this, heading, rows, "Total establishments:");
    } else {
        ValueRows rows = inspection_listing(db(), choice);
        preview_listing(*this, heading, rows, "Total inspections:");
    }
}

} // namespace korvane

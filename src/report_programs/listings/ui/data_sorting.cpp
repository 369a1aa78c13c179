/*
 * Offers the orders of one listing as choices and previews the rows in the order chosen. The
 * captions come from the listing's options in turn, so the position chosen is also the index that
 * sorting expects. Nothing is sorted until the button is pressed.
 */
#include "report_programs/listings/ui/data_sorting.h"

#include "report_programs/listings/ui/preview_listing.h"
#include "widgets/layouts.h"
#include "widgets/option_group.h"

#include <QCheckBox>

namespace korvane {

DataSorting::DataSorting(Installation& site, const QString& name, ActivityListing listing)
    : Screen(site, name, "Data Sorting Options", "print", Size::compact), listing_(std::move(listing))
{
    QStringList captions;
    for (const ActivityListing::SortOption& option : listing_.options)
        captions << option.caption;
    auto* options = new OptionGroup("Sort Options", captions);
    auto* no_grouping = new QCheckBox("&No Grouping");
    const auto run = [=, this] { print_preview(options->chosen(), !no_grouping->isChecked()); };

    body()->addWidget(label("How would you like to sort your records?", Role::heading));
    body()->addWidget(options);
    body()->addWidget(no_grouping);
    body()->addLayout(row({primary_button("Print Pre&view", "print", run), stretch, close_button()}));
}

void DataSorting::print_preview(int option, bool grouped)
{
    ValueRows rows = listing_.sorted(option, grouped);
    const QString order = listing_.options[option].caption + (grouped ? ", within county and city" : "");
    // The same flag decides the sort and the number of place columns, 2 or 0, so the layout groups
    // by place only when rows of one place stand together.
    preview_listing(*this, {listing_.title, {listing_.scope, order}, letter_landscape, grouped ? place_columns : 0},
                    rows, "Total inspections:");
}

} // namespace korvane

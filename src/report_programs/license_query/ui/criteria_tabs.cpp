/*
 * Shows a tab with its own mover for each of the three lists and reads the selections back as
 * criteria.
 */
#include "report_programs/license_query/ui/criteria_tabs.h"

#include "widgets/layouts.h"
#include "widgets/mover.h"

namespace korvane {

// The members are initialized in the order of their declaration, and that sets the order of the
// tabs.
CriteriaTabs::CriteriaTabs(const LicenseCriteria& choices, QWidget* parent)
    : QTabWidget(parent), counties_(add_mover("Select Counties", choices.counties)),
      cities_(add_mover("Select Cities", choices.cities)),
      categories_(add_mover("Select Categories", choices.categories))
{
}

LicenseCriteria CriteriaTabs::criteria() const
{
    // profile_only stays false here for the caller to set.
    return {counties_->selected(), cities_->selected(), categories_->selected()};
}

Mover* CriteriaTabs::add_mover(const QString& caption, const QStringList& entries)
{
    auto* mover = new Mover;
    mover->set_entries(entries);
    addTab(padded(column({mover})), caption);
    return mover;
}

} // namespace korvane

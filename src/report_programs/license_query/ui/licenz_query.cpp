/*
 * Runs the query screen: the tabs and the check box are read into criteria whenever a query runs,
 * and result_ holds the rows for the tally and the export. The preview runs the query anew and
 * then fetches a second set of rows with the listing's own columns.
 */
#include "report_programs/license_query/ui/licenz_query.h"

#include "printing/my_preview.h"
#include "records/spreadsheet_export.h"
#include "report_programs/license_query/ui/criteria_tabs.h"
#include "report_programs/listings/core/directory_listing.h"
#include "report_programs/listings/ui/preview_listing.h"
#include "widgets/layouts.h"

#include <QCheckBox>

namespace korvane {

LicenzQuery::LicenzQuery(Installation& site)
    : Screen(site, "licenz_query", "Query Wizard", "search"),
      tabs_(new CriteriaTabs(license_choices(db(), site.setup()))),
      profile_only_(new QCheckBox("&User Profile Records Only")), ztally_text_(label({}, Role::heading)),
      export_(icon_button("spreadsheet", "Export the query results to an Excel file", [this] { export_result(); }))
{
    // There is no result before the first query, and export_result dereferences result_, so the
    // button stays off until run_query turns it on.
    export_->setEnabled(false);
    QPushButton* run = primary_button("&Run Query", "search", [this] { run_query(); });
    run->setToolTip("Run Query");

    body()->addWidget(paragraph("Move desired list items from the Source List to the Selected List using "
                                "drag-and-drop, the arrow buttons, or by double-left clicking. You can multi-select "
                                "any combination of counties, cities, or categories.",
                                Role::muted));
    body()->addWidget(tabs_, 1);
    body()->addLayout(
        row({profile_only_, stretch, ztally_text_, stretch, run,
             icon_button("print", " Report Print Preview", [this] { preview_result(); }), export_, close_button()}));
}

LicenseCriteria LicenzQuery::criteria() const
{
    LicenseCriteria criteria = tabs_->criteria();
    criteria.profile_only = profile_only_->isChecked();
    return criteria;
}

void LicenzQuery::run_query()
{
    std::vector<Column> columns = license_query_fields();
    columns.push_back({"pool_rec", "pool_rec"});
    // Replaces the earlier result. Later changes to the tabs do not reach the export until a query
    // runs again.
    result_ = std::make_unique<QueryRows>(db(), license_query(site().setup(), criteria()), columns);
    ztally_text_->setText(QString("Total Records Returned:  %1").arg(result_->size()));
    export_->setEnabled(true);
}

void LicenzQuery::preview_result()
{
    // Brings the tally and the rows for export up to the criteria that the preview is about to
    // show.
    run_query();
    QueryRows rows(db(), license_query(site().setup(), criteria()), directory_columns());
    preview_listing(*this, {"License Query", describe(criteria()), letter_landscape, place_columns}, rows,
                    "Total Records Returned: ");
}

void LicenzQuery::export_result()
{
    if (result_->size() > 0)
        export_and_open(site(), "curLicense_Query", *result_);
}

} // namespace korvane

/*
 * Maps every Place to the action that takes the user there. The table holds closures over fixed
 * arguments, so nothing is opened or run until a caller invokes a route with its window. The
 * screen and run templates cover places that need only the installation and those arguments; the
 * free functions cover places that read the window's current due or recent rows, or that have a
 * further step after their work. Some entries also carry a check that can refuse the place.
 */
#include "app_shell/ui/destinations.h"

#include "app_shell/core/entry_checks.h"
#include "app_shell/core/help.h"
#include "app_shell/ui/about.h"
#include "app_shell/ui/main_window.h"
#include "cfp_form/layouts/fei_report_temp.h"
#include "estab_directory/agencies/ui/agency_screen.h"
#include "estab_directory/establishments/ui/license_data_entry.h"
#include "estab_directory/rolodex/ui/rolodex.h"
#include "inspection_forms/bookmarks/ui/edit_bookmark.h"
#include "inspection_forms/rules/ui/viewers.h"
#include "inspection_forms/ui/inspections.h"
#include "inspection_forms/ui/quick_start.h"
#include "printing/my_preview.h"
#include "report_programs/cfp_reports/ui/cfp_reports.h"
#include "report_programs/cfp_statistics/ui/cfp_stats.h"
#include "report_programs/completed_inspections/ui/data_activity.h"
#include "report_programs/county_reports/ui/chsform.h"
#include "report_programs/due_by_risk/ui/insp_status.h"
#include "report_programs/inspection_frequency/ui/inspection_frequency.h"
#include "report_programs/license_query/ui/licenz_query.h"
#include "report_programs/listings/ui/data_sorting.h"
#include "report_programs/listings/ui/printing_options.h"
#include "report_programs/statistics/ui/statistics.h"
#include "system_setup/backup/ui/backup_screen.h"
#include "system_setup/exchange/pdf_upload/core/pdf_upload.h"
#include "system_setup/exchange/transfer/ui/file_transfer_screen.h"
#include "system_setup/maintenance/ui/detail_memo_fix.h"
#include "system_setup/maintenance/ui/export_database.h"
#include "system_setup/maintenance/ui/validate_database.h"
#include "system_setup/setup/ui/cur_rpt_num.h"
#include "system_setup/setup/ui/setup_screen.h"

namespace korvane {
namespace {

/// Shows `S(site, arguments...)` in place of the main screen.
template <class S>
Route screen(auto... arguments)
{
    // The arguments are copied into the closure, since it outlives this call, and a new screen is
    // built from them each time the route is taken. With std::cref the closure holds only a
    // reference, so the object behind it must live as long as the table.
    return [=](MainWindow& window) { window.open(std::make_unique<S>(window.site(), arguments...)); };
}

/// Calls `function(site, arguments...)` and leaves the main screen open.
Route run(auto function, auto... arguments)
{
    // Whatever the function returns is dropped, because a Route returns void.
    return [=](MainWindow& window) { function(window.site(), arguments...); };
}

void statistics(MainWindow& window)
{
    // The due window is read when the route is taken; an argument given to screen would be frozen
    // at its value from when the table was built.
    window.open(std::make_unique<Statistics>(window.site(), window.due_window()));
}

void due_print(MainWindow& window)
{
    // One set of rows serves both the count in the scope text and the listing, so 12 listed rows
    // go with a text made for 12.
    const auto due = window.due_rows();
    const QString scope = due_text(window.site().today(), window.due_window(), int(due.size()));
    window.open_over(std::make_unique<DataSorting>(window.site(), "sort", due_listing(due, scope)));
}

void recent_print(MainWindow& window)
{
    window.open_over(std::make_unique<DataSorting>(window.site(), "sort2", latest_listing(window.recent_rows())));
}

Route inspection(KindId id)
{
    // kind(id) is looked up while the table is being built, and std::cref keeps the route from
    // copying the Kind.
    return screen<Inspections>(std::cref(kind(id)));
}

void quick_start(MainWindow& window)
{
    // The row is taken at the moment of the call; ListsPage makes the clicked row current before
    // it asks for this place.
    window.open(std::make_unique<QuickStart>(window.site(), window.due_row()));
}

Route table_export(SpreadsheetFormat format)
{
    return [format](MainWindow& window) {
        // The main screen is asked for only after this call has returned; an export that throws
        // skips that step.
        export_database(window.site(), format);
        window.show_main_screen();
    };
}

void blank_cfp_form(MainWindow& window)
{
    // No screen of its own is opened; the form is built from the setup and handed straight to the
    // preview.
    preview(window.site(), &window, blank_cfp_page(window.site().setup()), {.side_by_side = true});
    window.show_main_screen();
}

} // namespace

Destinations destinations()
{
    using Listing = PrintingOptions::Listing;
    // An entry that names only a route leaves admits null, so it must be tested before it is
    // called; file_transfer and pdf_upload are the entries that set it. A Place listed twice would
    // keep just one of its entries, with no error from the compiler.
    return {
        // Inspections
        {Place::food_inspection, {inspection(KindId::food)}},
        {Place::lodging_inspection, {inspection(KindId::lodging)}},
        {Place::mhrc_inspection, {inspection(KindId::mhrc)}},
        {Place::pool_inspection, {inspection(KindId::pool)}},
        {Place::youth_inspection, {inspection(KindId::youth)}},
        {Place::quick_start, {quick_start}},

        // Directories
        {Place::license_data_entry, {screen<LicenseDataEntry>()}},
        {Place::rolodex, {screen<Rolodex>()}},
        {Place::agency, {screen<AgencyScreen>()}},

        // Setup and maintenance. The shut-down opens the backup too, and sees to what follows it.
        {Place::setup, {screen<SetupScreen>()}},
        {Place::cur_rpt_num, {screen<CurRptNum>()}},
        {Place::backup, {screen<BackupScreen>()}},
        {Place::validate_database, {screen<ValidateDatabase>()}},
        {Place::detail_memo_fix, {screen<DetailMemoFix>()}},

        // Data exchange
        {Place::file_transfer, {screen<FileTransfer>(product_version), may_transfer_files}},
        {Place::export_xls, {table_export(SpreadsheetFormat::xls)}},
        {Place::export_wk1, {table_export(SpreadsheetFormat::wk1)}},
        {Place::pdf_upload, {run(pdf_upload), may_export_pdf_files}},

        // Stored reports, bookmarks and rules
        {Place::data_activity, {screen<DataActivity>()}},
        {Place::edit_bookmark, {screen<EditBookmark>()}},
        {Place::rules, {screen<TextScreen>("rules", std::cref(rules()))}},
        {Place::standardsrch, {screen<TextScreen>("standardsrch", std::cref(standard_orders()))}},

        // Statistics and listings
        {Place::statistics, {statistics}},
        {Place::licenz_query, {screen<LicenzQuery>()}},
        {Place::cfp_reports, {screen<CfpReports>()}},
        {Place::licenz_print, {screen<PrintingOptions>(Listing::directory, Directory::licensed)}},
        {Place::nonlicenz_print, {screen<PrintingOptions>(Listing::directory, Directory::non_licensed)}},
        {Place::inspection_freq, {screen<InspectionFrequency>()}},
        {Place::inspections_report_lic, {screen<PrintingOptions>(Listing::inspections, Directory::licensed)}},
        {Place::inspections_report_nlic, {screen<PrintingOptions>(Listing::inspections, Directory::non_licensed)}},
        {Place::due_print, {due_print}},
        {Place::recent_print, {recent_print}},

        // CFP and county reports
        {Place::cfp_stats, {screen<CfpStats>()}},
        {Place::blank_cfp_form, {blank_cfp_form}},
        {Place::chsform, {screen<ChsForm>()}},
        {Place::insp_status,
         {[](MainWindow& window) { window.open_over(std::make_unique<InspStatus>(window.site())); }}},

        // The program itself
        {Place::online, {run(open_product_page)}},
        {Place::help, {run(open_user_guide)}},
        {Place::about, {[](MainWindow& window) { About(window.site(), &window).exec(); }}},
        {Place::exit, {&MainWindow::exit_app}},
    };
}

} // namespace korvane

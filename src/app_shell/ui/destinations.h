#pragma once

#include <functional>
#include <map>

namespace korvane {

class Installation;
class MainWindow;

/// Everywhere that the menu bar, the main screen and the shut-down can send the user.
enum class Place {
    food_inspection,
    lodging_inspection,
    mhrc_inspection,
    pool_inspection,
    youth_inspection,
    quick_start,
    license_data_entry,
    rolodex,
    agency,
    file_transfer,
    export_xls,
    export_wk1,
    pdf_upload,
    backup,
    validate_database,
    detail_memo_fix,
    cur_rpt_num,
    setup,
    data_activity,
    edit_bookmark,
    rules,
    standardsrch,
    statistics,
    licenz_query,
    cfp_reports,
    licenz_print,
    nonlicenz_print,
    inspection_freq,
    inspections_report_lic,
    inspections_report_nlic,
    due_print,
    recent_print,
    cfp_stats,
    blank_cfp_form,
    chsform,
    insp_status,
    online,
    help,
    about,
    exit,
};

using Route = std::function<void(MainWindow&)>;

struct Destination {
    Route route;
    bool (*admits)(Installation&) = nullptr; ///< May refuse first, telling the user why.
};

using Destinations = std::map<Place, Destination>;

/// What each place is in the main program.
Destinations destinations();

} // namespace korvane

/*
 * Builds the menu bar from tables of entries and turns a chosen entry into a call of
 * Navigator::go() with its place. mainmenu() adds the menus from left to right, and add_entries()
 * appends the rows of a table as actions and connects them; the File menu has its own function
 * because a submenu sits in its middle. Whether a place may be entered, and what opens there, is
 * decided behind go(). The connections hold the navigator by reference, so it must outlive the
 * menus.
 */
#include "app_shell/ui/mainmenu.h"

#include "app_shell/ui/navigator.h"
#include "widgets/theme.h"

#include <QMenuBar>

namespace korvane {
namespace {

// The tables fill this by position: a row may stop early, but an unwanted member in the middle
// needs {} to hold its place, as the key of Exit does.
struct Entry {
    QString caption; ///< Empty for a separator.
    Place place{};
    QString icon;
    QString key;
    QString status_text;
};

// Its empty caption is what add_entries() goes by; its place is never used.
const Entry separator;

// Appends to what the menu already holds, so the order of the calls is the order on the screen.
void add_entries(QMenu* menu, Navigator& navigator, std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries) {
        QAction* action = menu->addAction(icon(entry.icon), entry.caption);
        action->setSeparator(entry.caption.isEmpty());
        if (action->isSeparator())
            continue;
        action->setShortcut(entry.key);
        // A shortcut that is held down would otherwise call go() again and again.
        action->setAutoRepeat(false);
        action->setStatusTip(entry.status_text);
        // The place is copied, since the table is gone by the time an entry is chosen.
        QObject::connect(action, &QAction::triggered, menu, [&navigator, place = entry.place] { navigator.go(place); });
    }
}

void add_file_menu(QMenu* file, Navigator& navigator)
{
    add_entries(file, navigator,
                {
                    {"Establishment Directory", Place::license_data_entry, "books", "Ctrl+D"},
                    {"Establishment Rolodex", Place::rolodex, "cards"},
                    separator,
                    {"File Transfer", Place::file_transfer, "transfer"},
                });
    add_entries(file->addMenu("Export Database to..."), navigator,
                {
                    {"Microsoft Excel (.xls)", Place::export_xls, "spreadsheet"},
                    {"Lotus 123 (.wk1)", Place::export_wk1},
                });
    add_entries(
        file, navigator,
        {
            {"Export PDF Files", Place::pdf_upload},
            {"Database Backup", Place::backup, "save", "Ctrl+B", "Backup all system data to the backup directory"},
            separator,
            {"E&xit", Place::exit, "power", {}, "Quits the Inspection System"},
        });
}

} // namespace

void mainmenu(QMenuBar& bar, Navigator& navigator)
{
    add_file_menu(bar.addMenu("&File"), navigator);
    // In a menu caption a single & marks the access key, so one that is to be shown is written
    // twice. A shortcut must be unique across all the menus: Qt triggers neither of two actions
    // that share one.
    add_entries(bar.addMenu("New/Modify &Inspection"), navigator,
                {
                    {"Food && Beverage", Place::food_inspection, "chef", "Ctrl+F"},
                    {"Lodging", Place::lodging_inspection, "lodging", "Ctrl+L"},
                    {"Mobile Home Park/RCA", Place::mhrc_inspection, "trailer", "Ctrl+M"},
                    {"Swimming Pool/Spa", Place::pool_inspection, "ring", "Ctrl+S"},
                    {"Youth Camps", Place::youth_inspection, "youth", "Ctrl+Y"},
                });
    add_entries(bar.addMenu("&Reports"), navigator,
                {
                    {"Completed Inspections", Place::data_activity, "folder", "Ctrl+I"},
                    separator,
                    {"License Directory Report", Place::licenz_print},
                    {"Non-License Directory Report", Place::nonlicenz_print},
                    separator,
                    {"Database Statistics", Place::statistics, "chart"},
                    {"CFP Statistics", Place::cfp_stats},
                    {"Query Wizard", Place::licenz_query, "search"},
                    {"CFP Reports", Place::cfp_reports, "clipboard"},
                    {"Blank CFP Form", Place::blank_cfp_form, "document"},
                });
    add_entries(bar.addMenu("&Utilities"), navigator,
                {
                    {"Validate Database", Place::validate_database, "database"},
                    {"Repair Database", Place::detail_memo_fix, "tools"},
                    separator,
                    {"Current Report Numbers", Place::cur_rpt_num},
                    {"Manage Bookmarks", Place::edit_bookmark, "bookmark"},
                    {"Agency Directory", Place::agency, "person"},
                    separator,
                    {"System Setup", Place::setup, "settings"},
                });
    add_entries(bar.addMenu("&Help"), navigator,
                {
                    {"Korvane Online", Place::online, "globe"},
                    {"Korvane Help", Place::help, "help", "F1"},
                    {"About Korvane 2019", Place::about},
                });
}

} // namespace korvane

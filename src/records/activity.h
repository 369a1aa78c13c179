#pragma once

#include "records/installation.h"
#include "records/kind.h"

// What has been inspected, and what is due to be.

namespace korvane {

/// A stored report of any kind, with the values of its header.
struct Activity {
    const Kind* kind = nullptr;
    QString exp_1; ///< The kind's text.
    QString exp_2; ///< The kind's letter, then the report number.
    QString licennum;
    QDate inspdate;
    QString name, addr1, addr2, cnty_code, city, hazard, insptype, sub_desc;
    int sub_num = 0;
    QString cnty_name; ///< Empty for an unknown code.
    bool review = false;
    QString review_field; ///< The kind's text, after a "*" if the report is under review.

    QString rptnumber() const { return exp_2.mid(1); }

    KORVANE_FIELDS(exp_1, exp_2, licennum, inspdate, name, addr1, addr2, cnty_code, city, hazard, insptype, sub_desc,
                   sub_num, cnty_name, review, review_field)
};

/// The reports of the days from `first` to `last`, by date and within a day by kind.
std::vector<Activity> all_activity(Database& db, QDate first, QDate last);
/// The newest `count` reports of known counties and all others of the last one's day, newest first.
std::vector<Activity> latest_activity(Database& db, int count = 100);

/// How far ahead the due list looks. The values are days.
enum class DueWindow { now = 0, one_week = 7, one_month = 30, two_months = 60, three_months = 90 };

/// An inspection that is due: of one kind, for a licensed establishment or one of its sub-facilities.
struct DueActivity {
    const Kind* kind = nullptr;
    QString type; ///< The kind's text.
    QString licennum;
    QDate date; ///< Of the latest full inspection.
    QString cnty_code, insptype, sub_desc;
    int sub_num = 0; ///< 0 for the whole establishment.
    QString cnty_name, name, hazard, addr1, addr2, city;

    KORVANE_FIELDS(type, licennum, date, cnty_code, insptype, sub_desc, sub_num, cnty_name, name, hazard, addr1, addr2,
                   city)
};

/// What is due among the active establishments of the user's profile, the longest uninspected first.
std::vector<DueActivity> due_activity(Installation& site, DueWindow window);

/// What the due rule takes from an installation, for asking it over another connection.
struct DueQuestion {
    QDate today;
    bool state_agency = false;
    /// If given, only the rows of these establishments.
    std::optional<QStringList> establishments;
};
std::vector<DueActivity> due_activity(Database& db, const DueQuestion& question, DueWindow window);
/// The order of the due list: the longest uninspected first, and rows of one day in an order that every reading
/// gives alike, so that rows read apart can be put among the others where a whole reading would have them.
bool due_before(const DueActivity& a, const DueActivity& b);
/// Whether a row of a wider window's list is also due in `window`. The rows of a narrower window are always among
/// those of a wider one, so one reading of the widest serves every window.
bool is_due(const DueActivity& due, QDate today, DueWindow window);
/// The line that names a window and its total: "Total Inspections Currently Due is:  3".
QString due_text(QDate today, DueWindow window, int total);

} // namespace korvane

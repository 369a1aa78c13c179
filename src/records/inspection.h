#pragma once

#include "database/record.h"
#include "records/kind.h"

#include <array>
#include <bitset>
#include <optional>

namespace korvane {

/// The stored codes of `insptype`.
namespace InspectionType {
inline const QString full = "1";
inline const QString follow_up = "2";
inline const QString construction = "3";
inline const QString partial = "4";
inline const QString partial_no_orders = "5"; ///< A partial inspection whose carried orders were declined.
} // namespace InspectionType

/// "Full", "Follow-Up", "Construction", "Partial" or "Partial-NOO"; empty for any other code.
QString inspection_type_word(const QString& insptype);
/// The same, but a partial inspection is "Partial" whether or not it took the earlier orders.
QString stored_type_word(const QString& insptype);

/// The stored codes of `ord_code`.
namespace OrderCode {
inline const QString issued = "1";
inline const QString reissued = "2"; ///< Carried from an earlier report and still open.
inline const QString cleared = "3";
} // namespace OrderCode

/// A row of a kind's header table. The establishment's fields are copies, so a report keeps what it was written with.
struct InspectionHeader {
    QString rptnumber;
    QString licennum; ///< The establishment number.
    int sub_num = 0;  ///< The sub-facility; 0 for the whole establishment.
    QString sub_desc;
    QDate inspdate;
    QString time, insptype, comment;

    QString name, addr1, addr2, city, state, zip, fone, cnty_code;
    QString county; ///< The county's name. Not stored.
    QString o_corp, olname, ofname, hazard, oper_id, oper_type, resp_perso, person_tit;
    QString lic_cat; ///< The licence categories, as one text.
    QDate exp_date;
    bool certi_check = false;
    QString certi_person, certi_num;
    QDate cfm_date;

    bool announced_insp = false;
    bool review = false; ///< Under supervisory review.
    int closure = 0;     ///< How the report was delivered, 1 to 6; 0 if not said.
    bool trans = false;  ///< Sent to the central office.
    bool archve = false; ///< Counts as a plan review.

    int tier1 = 0, tier2 = 0, tiernon = 0; ///< Food: the open orders of each priority.
    int score = 0;                         ///< Lodging: the deductions, not what is left of 100.

    KORVANE_FIELDS(rptnumber, licennum, sub_num, sub_desc, inspdate, time, insptype, comment, name, addr1, addr2, city,
                   state, zip, fone, cnty_code, county, o_corp, olname, ofname, hazard, oper_id, oper_type, resp_perso,
                   person_tit, lic_cat, exp_date, certi_check, certi_person, certi_num, cfm_date, announced_insp,
                   review, closure, trans, archve, tier1, tier2, tiernon, score)
};

/// A row of a kind's order table.
struct Order {
    QString rptnumber;
    QString e_num; ///< The establishment number.
    QString order_num, ord_desc, categ, categ_desc, comment, ord_code;
    QDate inspdate; ///< The day of first issue.
    QDate complydate;
    bool cos = false;  ///< Complied on site.
    bool cbo = false;  ///< Comply before opening.
    bool clrd = false; ///< Cleared on this report.
    QDate clrdate;
    QString tier;         ///< Food: the priority "1", "2", or "3" or blank.
    int wt = 0;           ///< Lodging: the severity weight.
    bool deleted = false; ///< The inspector's mark on an open report. Such an order is neither printed nor saved.

    /// The number as it is matched against the numbers of a list: without the blanks that may pad it.
    QString matched_number() const;

    KORVANE_FIELDS(rptnumber, e_num, order_num, ord_desc, categ, categ_desc, comment, ord_code, inspdate, complydate,
                   cos, cbo, clrd, clrdate, tier, wt, deleted)
};

/// A temperature (`foodtemp`) or sanitizer (`food_san`) reading.
struct Reading {
    QString rptnumber, e_num, product, location, temp;
    QString concentrat; ///< Sanitizers only.
    QString operator_;  ///< Sanitizers only: "<", "=" or ">" before the concentration.
    bool violation = false;
    bool deleted = false;

    KORVANE_FIELDS(rptnumber, e_num, product, location, temp, concentrat, operator_, violation, deleted)
};

/// The stored codes of `status_NN`.
namespace CfpStatus {
enum : int { unmarked, in, out, not_applicable, not_observed };
}

struct CfpItem {
    int status = CfpStatus::unmarked;
    bool repeat = false;
    bool cos = false;
};

/// A food report's CFP risk-factor form: a row of `fei_report`.
struct CfpRecord {
    static constexpr int item_count = 58;

    QString rptnumber, estab, name, addr, city, state, zip, phone, olname, ofname, o_corp;
    QString purpose; ///< The inspection type's word.
    QString risk;
    QDate insp_date;
    QString insp_time;
    int sub_num = 0;
    QString sub_desc;
    bool trans = false;

    std::array<CfpItem, item_count> items;
    int risk_factors = 0;
    int repeat_factors = 0;
    QString food_recall;

    /// Items count from 1.
    CfpItem& item(int number) { return items.at(number - 1); }
    const CfpItem& item(int number) const { return items.at(number - 1); }

    FieldRefs fields();
    /// Only what the calculation and the inspector's marks decide: the items, the totals and the recalls.
    FieldRefs item_block();
};

/// One pool of a pool report: a row of `swpldata`.
struct PoolData {
    QString rptnumber, estab;
    int sub_num = 0;
    QString pool_num, location, pool_type, disinfect, comment;
    // The readings: each is empty until it is entered, so that a reading of zero is told from none.
    std::optional<double> total, free, comb; ///< Total, free and combined chlorine or bromine.
    std::optional<double> ph;
    std::optional<int> watertemp, alk, cyanuric, flowrate_min, flowrate;
    bool no_reading = false;
    /// The safety checks; true means in compliance.
    bool drain_covers = false, pool_access = false, life_equip = false, ladders = false, records = false,
         lg_staff = false;
    QByteArray photo_1, photo_2, photo_3;
    QString desc_1, desc_2, desc_3;
    QDate insp_date; ///< With the next two: of the report on which the row was first entered.
    QString insp_type, time;
    bool violation = false;
    bool deleted = false;
    /// By their places in pool_checks(): those that were set by hand or saved, and so no longer follow the orders.
    std::bitset<6> settled_checks;

    KORVANE_FIELDS(rptnumber, estab, sub_num, pool_num, location, pool_type, disinfect, comment, total, free, comb, ph,
                   watertemp, alk, cyanuric, flowrate_min, flowrate, no_reading, drain_covers, pool_access, life_equip,
                   ladders, records, lg_staff, photo_1, photo_2, photo_3, desc_1, desc_2, desc_3, insp_date, insp_type,
                   time, violation, deleted)
};

/// The certified operator recorded with a pool report: a row of `pool_cpo`.
struct PoolOperator {
    QString rptnumber, estab;
    int sub_num = 0;
    QDate insp_date;
    QString cpo_name, cpo_id;
    QDate cpo_exp, since_date;

    KORVANE_FIELDS(rptnumber, estab, sub_num, insp_date, cpo_name, cpo_id, cpo_exp, since_date)
};

/// A whole report. It is written in memory and reaches the tables in one transaction; printing, reprinting, the
/// archived PDF and the save all start from this value.
struct Inspection {
    const Kind* kind = nullptr;
    InspectionHeader current_insp;
    std::vector<Order> current_orders; ///< Issued on this report.
    std::vector<Order> past_orders;    ///< Carried from earlier ones: reissued or cleared.
    QByteArray signature;              ///< The responsible person's. It is printed, never stored.
    QString zinspection_type;          ///< The type's word, as captions and the printed report give it.
    QString order_statement;           ///< Printed when a plan review leaves earlier orders out.

    std::vector<Reading> current_foodtemp;
    std::vector<Reading> current_food_san;
    std::optional<CfpRecord> fei_report;

    std::vector<PoolData> temp_pool_data;
    PoolOperator pool_cpo;
};

} // namespace korvane

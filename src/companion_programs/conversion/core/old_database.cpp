/*
 * Describes the old database to the rest of the conversion: which tables and fields are read, in
 * what order, and where old CFP items went. The steps are plain data that the copier carries out
 * from first to last, and several of its routines rely on the order of the fields within a step.
 * Tables are found by one rule for both folder layouts, which the check of the build uses too.
 */
#include "companion_programs/conversion/core/old_database.h"

#include "platform/paths.h"

namespace korvane {
namespace {

// The full stops make the line grow from step to step: working(3) gives "Working...", and
// working(5, still) gives "Still Working.....".
QString working(int full_stops, const QString& words = "Working")
{
    return words + QString(full_stops, u'.');
}

// Empty parts are skipped, so field lists can be joined from pieces that begin or end with a
// space.
ConversionStep step(const QString& table, const QString& fields, const QString& status, StepKind kind = StepKind::rows)
{
    return {table, kind, fields.split(u' ', Qt::SkipEmptyParts), status};
}

// The copier takes these three values by position, so their order must stay.
ConversionStep bookmarks(const QString& catalogue, int full_stops)
{
    return step(catalogue, "order_num book_desc bookmark", working(full_stops), StepKind::bookmarks);
}

} // namespace

std::vector<ConversionStep> conversion_steps()
{
    // Wherever a table's rows can be renumbered, its list must contain rptnumber and a date:
    // inspdate where there is no estab, insp_date where there is one. The places are looked up by
    // these names.
    const QString header =
        "licennum rptnumber inspdate time insptype comment trans archve clrd announced_insp oper_id name addr1 addr2 "
        "city state zip fone o_corp olname ofname hazard oper_type resp_perso person_tit cnty_code lic_cat exp_date ";
    const QString certificate = " certi_check certi_person certi_num cfm_date";
    const QString order =
        "rptnumber order_num categ e_num complydate clrdate clrd comment inspdate ord_code trans ord_desc categ_desc ";
    const QString still = "Still Working";

    // The setup step has to stay before rept_num, whose step loads the inspector ID from the new
    // setup record, and insp_id has to stay first in the setup list. The table swpldata is read
    // twice, once for the readings and once for the operators.
    return {
        step("licenz",
             "estab name addr1 addr2 city state zip fone cnty_code twp twp_code o_corp olname ofname omi ossn hazard "
             "changed water sewer pwsid mail_adr oper_id oper_type resp_perso person_tit certi_check certi_person "
             "certi_numb report_num lic_memo sel_exp",
             working(1)),
        step("l_type", "estab category eff_date exp_date lic_type oper_id units cnty_code system", working(3)),
        step("local_cat", "estab food lodg mhp pool youth instit temp food_vend solid_wast ice haz_waste", working(4)),
        step("address2", "estab name address city state zip ofname2 olname2 phone", working(6)),
        step("nonlicenz",
             "estab name addr1 addr2 city state zip fone cnty_code olname ofname hazard changed resp_perso person_tit "
             "twp twp_code certi_person certi_numb cfm_date o_corp water sewer pwsid certi_check",
             working(7)),
        step("foodinsp", header + "critical noncrit" + certificate, working(8)),
        step("food_det", order + "archve location critical noncritica", working(10)),
        bookmarks("food_ord", 13),
        step("lodginsp", header + "score" + certificate, working(14)),
        step("lodg_det", order + "archve location wt", working(17)),
        bookmarks("lodg_ord", 2),
        step("mhrcinsp", header, working(17)),
        step("mhrc_det", order + "archve location", working(23)),
        bookmarks("mhrc_ord", 25),
        step("swplinsp", header, working(28)),
        step("swpl_det", order + "archve location", working(35)),
        step("swpldata",
             "rptnumber estab location pool_num total free comb ph alk watertemp turnover pressure cyanuric disinfect "
             "batherload poolvol certoper pool_type comment flowrate flowrate_min hardness insp_date insp_type "
             "saturation time",
             working(34)),
        step("swpldata", "estab certoper insp_date rptnumber", working(37), StepKind::pool_operators),
        bookmarks("swpl_ord", 2),
        step("youthinsp", header, working(42)),
        step("youth_det", order + "archive", working(53)),
        bookmarks("youth_ord", 2),
        step("setup",
             "insp_id address agcytype agency area_off autoseq backup_dir city download download_date fone home_dir "
             "insp inspfone location name name2 sel_type title upload username fei_form swcopy",
             working(1, still), StepKind::setup_record),
        step("estab_info", "cnty_code estab gps_x gps_y info map pict", working(5, still)),
        step("rept_num", "rptnumber type", working(10, still), StepKind::report_numbers),
        step("fei_report",
             "estab addr city state zip phone name ofname olname o_corp est_type purpose risk score insp_date "
             "insp_time follow_date follow_up food_recall risk_factors repeat_factors rptnumber",
             working(16, still), StepKind::cfp_records),
    };
}

std::vector<OldCfpItem> old_cfp_items()
{
    // Certified manager, person in charge, and the two items on employee illness.
    std::vector<OldCfpItem> items = {{"01a", 2}, {"01b", 1}, {"02", 3}, {"03", 4}};
    // Slot "04" goes to item 6 and "56" to item 58. Since 38 stays and 36 moves to 38, two old
    // items share that one and are merged when a record is read. Items 5 and 42 have no old
    // counterpart.
    for (int number = 4; number <= 56; ++number) {
        // All others moved on by two, except animals (now part of the item on pests) and personal cleanliness.
        const bool stayed = number == 38 || number == 40;
        items.push_back({QString::number(number).rightJustified(2, u'0'), stayed ? number : number + 2});
    }
    return items;
}

QString old_table_path(const QString& folder, const QString& table)
{
    const QString file = table + ".dbf";
    // A table in the folder below wins over one in the folder itself. The fallback path is
    // returned without a look at whether the file exists, so a missing table shows when it is
    // opened.
    return find_entry(path_below(folder, {"tables"}), file).value_or(path_below(folder, {file}));
}

DbfReader open_old_table(const QString& folder, const QString& table)
{
    return DbfReader(old_table_path(folder, table));
}

bool is_convertible_build(const QString& folder)
{
    // The first record alone decides, and a version table without records counts as not
    // convertible. Text after the leading 3.0.3 makes no difference.
    DbfReader version = open_old_table(folder, "version");
    return version.next() && version.value(version.field("version")).toString().startsWith("3.0.3");
}

} // namespace korvane

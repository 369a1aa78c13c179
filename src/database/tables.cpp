// The description of every table. The SQL schema, exchanged files, input lengths, validation and the index rebuild
// all come from here.

#include "database/schema.h"

namespace korvane {
namespace {

/// Reads "name TYPE, name TYPE, ...". The types: C30 text of 30 characters, N3 or N4.1 number, D date, L logical,
/// M memo, P picture, S serial number. "name N3 blank" is a number that stays blank until it is entered.
std::vector<Field> fields(const QString& list)
{
    // The first letter of an entry's type selects the field type here. S maps to a number as well,
    // and only the serial flag sets it apart. A letter that is not in this hash would give
    // FieldType::text without an error, because the lookup then yields the enum's zero value.
    static const QHash<QChar, FieldType> types = {
        {u'C', FieldType::text}, {u'N', FieldType::number},  {u'D', FieldType::date},   {u'L', FieldType::logical},
        {u'M', FieldType::memo}, {u'P', FieldType::picture}, {u'S', FieldType::number},
    };
    std::vector<Field> result;
    // Skipping empty parts lets a list end in a comma, so lists can be joined by plain
    // concatenation: licence_fields ends in one, and licenz() and the lctemp table append their
    // own fields to it. A blank after that last comma would leave an entry without words, and
    // words[1] needs at least two.
    for (const QString& entry : list.split(u',', Qt::SkipEmptyParts)) {
        const QStringList words = entry.split(u' ', Qt::SkipEmptyParts);
        // For C30 this is "30". For N4.1 it is "4.1", which splits at the point into width 4 and
        // one decimal. D, L, M and P leave it empty, so width and decimals become 0.
        const QString size = words[1].mid(1);
        const bool serial = words[1] == "S";
        // A serial number gets width 10, since S carries no size. words.value(2) yields an empty
        // string for an entry of two words, where words[2] would be out of range.
        result.push_back({.name = words[0],
                          .type = types[words[1][0]],
                          .width = serial ? 10 : size.section(u'.', 0, 0).toInt(),
                          .decimals = size.section(u'.', 1).toInt(),
                          .serial = serial,
                          .may_be_blank = words.value(2) == "blank"});
    }
    return result;
}

// A tag marked primary gets a UNIQUE index from create_index_sql(), so a second row with the same
// key is refused. It does not make the column the table's PRIMARY KEY; only a serial field gets
// that. Blank texts are stored as '' and not as NULL, so two of them clash as well.
Tag primary(const QString& name, const QString& key = {})
{
    return {.name = name, .key = key, .primary = true};
}

// Joins two lists of tags and keeps their order, which is the order in which the indexes are
// built. A braced list cannot be an operand of +, hence the Tags{...} around such lists in the
// tables below.
std::vector<Tag> operator+(std::vector<Tag> first, const std::vector<Tag>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// A tag on each of the blank-separated fields, under the field's name.
std::vector<Tag> plain(const QString& names)
{
    std::vector<Tag> tags;
    // The names must be separated by exactly one blank: this split keeps empty parts, so a double
    // blank would yield a tag without a name.
    for (const QString& name : names.split(u' '))
        tags.push_back({name});
    return tags;
}

using Tags = std::vector<Tag>;

// Establishments

constexpr char licence_fields[] =
    "estab C7, name C30, addr1 C30, addr2 C30, city C25, state C2, zip C10, fone C13, cnty_code C2, twp C25,"
    "twp_code C6, o_corp C30, olname C25, ofname C15, omi C1, ossn C11, hazard C1, changed L, water C1, sewer C1,"
    "pwsid C7, mail_adr C1, oper_id C5, oper_type C1,";
// estab_info and swpldata put this list in the middle of their own, so the comma at its end has to
// stay. Without it, estab_info would hold the entry "desc_3 C254print L", whose size is no number
// and would give width 0.
constexpr char photo_fields[] = "photo_1 P, photo_2 P, photo_3 P, desc_1 C254, desc_2 C254, desc_3 C254,";

// estab has a plain tag here, whereas nonlicenz() makes it primary, so only that table refuses a
// second row with the same estab. The leading fields come from licence_fields, which lctemp
// shares, so a change there alters both tables.
Table licenz()
{
    // Tag names run to at most ten characters. Where the field's name is longer, the tag's name is
    // cut and the key gives the field in full: certi_chec stands for certi_check. Without the key,
    // create_index_sql() would name a field certi_chec, which the table does not have.
    return {"licenz",
            fields(QString(licence_fields) +
                   "resp_perso C30, person_tit C30, certi_check L, certi_person C30, certi_numb C10, report_num C10,"
                   "lic_memo M, sel_exp L, inactive L, pool_rec L, email C75, cfm_date D"),
            plain("estab olname cfm_date ofname city report_num cnty_code pwsid") +
                Tags{{"certi_chec", "certi_check"},
                     {"name"},
                     {"cnty_name", "cnty_code, name"},
                     {"inactive"},
                     {"certi_pers", "certi_person"}}};
}

// Every field here is also in licenz with the same type and width, but the order differs, and omi,
// ossn, mail_adr, report_num, lic_memo and sel_exp are left out. Values that move between the two
// tables must therefore be matched by field name, not by position.
Table nonlicenz()
{
    return {"nonlicenz",
            fields("estab C7, name C30, addr1 C30, addr2 C30, city C25, state C2, zip C10, fone C13, cnty_code C2,"
                   "olname C25, ofname C15, hazard C1, changed L, resp_perso C30, person_tit C30, twp C25, twp_code C6,"
                   "certi_person C30, certi_numb C10, o_corp C30, water C1, sewer C1, pwsid C7, certi_check L,"
                   "inactive L, pool_rec L, email C75, oper_id C5, oper_type C1, cfm_date D"),
            plain("cnty_code name city") + Tags{{"cnty_name", "cnty_code, name"}, {"certi_chec", "certi_check"}} +
                plain("inactive cfm_date pwsid") + Tags{primary("estab")},
            plain("olname ofname")};
}

// The five kinds of inspection

enum class NumberTag { plain_second, primary_second, primary_last };

// Gives foodinsp, lodginsp, mhrcinsp, swplinsp and youthinsp one common set of fields, with
// own_fields at the end. A field added to the common list appears in all five tables, ahead of
// their own.
Table headers(const QString& name, const QString& own_fields, NumberTag number_tag)
{
    Tags tags = Tags{{"licennum"},
                     {"certi_pers", "certi_person"},
                     {"cfm_date"},
                     {"inspdate", "inspdate DESC"},
                     {"last_insp", "inspdate DESC"}} +
                plain("city cnty_code olname name");
    // Puts rptnumber either second, right after licennum, or at the very end, because the place in
    // the list decides when its index is built. It is unique in both primary cases; foodinsp asks
    // for plain_second, so its index lets a rptnumber repeat.
    tags.insert(number_tag == NumberTag::primary_last ? tags.end() : tags.begin() + 1,
                {.name = "rptnumber", .primary = number_tag != NumberTag::plain_second});
    // The speed index due has inspdate as its last term, so within one insptype, licennum and
    // sub_num the dates lie in order, and SQLite can take the earliest or latest from the index.
    return {name,
            fields("licennum C7, rptnumber C10, inspdate D, time C13, insptype C1, comment M, archve L, clrd L,"
                   "announced_insp L, trans L, name C30, addr1 C30, addr2 C30, city C25, state C2, zip C10, fone C13,"
                   "o_corp C30, olname C25, ofname C15, hazard C1, oper_id C5, oper_type C1, resp_perso C30,"
                   "person_tit C30, certi_check L, certi_person C30, certi_num C10, cfm_date D, cnty_code C2,"
                   "lic_cat C150, exp_date D, closure N2, review L, sub_num N2, sub_desc C100," +
                   own_fields),
            tags,
            {{"due", "insptype, licennum, sub_num, inspdate"}}};
}

// categ_width has to equal the width that the matching catalogue() and categories() tables get: 6
// for food, 2 for the others. Field::fitted() cuts a text to its field's width, so a narrower
// categ in one of them would no longer match the longer value in another.
Table orders(const QString& name, int categ_width, const QString& own_fields, const Tags& tags,
             const Tags& speed_indexes = {})
{
    // arg() fills in the common list before own_fields is appended, so a percent sign in
    // own_fields would be left alone. For food_det the entry becomes categ C6.
    return {name,
            fields(QString("rptnumber C10, order_num C16, categ C%1, e_num C7, complydate D, clrdate D, clrd L,"
                           "comment C254, inspdate D, ord_code C1, trans L, ord_desc M, categ_desc C100, cos L, cbo L,")
                       .arg(categ_width) +
                   own_fields),
            tags, speed_indexes};
}

// Sorts by the date from its sixth character on, then by the whole date. substr counts from 1, so
// a text such as 2023-04-15 yields 04-15: the same day of different years comes together, in order
// of year.
constexpr char month_day_year[] = "substr(inspdate, 6), inspdate";
// A blank tier sorts as '3', so it does not come ahead of tiers 1 and 2. SQLite uses an index on
// an expression only where the query spells the expression the same way, so a change here has to
// be made in such queries too.
constexpr char tier_or_3[] = "iif(tier = '', '3', tier)";

/// The tags that every order table ends with. `rank` sorts the orders of one date.
Tags order_date_tags(const QString& rank = "order_num")
{
    // With the default rank, the key of rpt is rptnumber, substr(inspdate, 6), inspdate,
    // order_num. order_clrd has the same key without rptnumber, and rpt2 sorts a report's orders
    // by the plain date. rank may hold several terms, as the one from food_det() does. rpt2 has to
    // stay last, because food_det() inserts a tag relative to the end.
    return {{"last_insp", "inspdate DESC"},
            {"rpt", QString("rptnumber, %1, %2").arg(month_day_year, rank)},
            {"order_clrd", QString("%1, %2").arg(month_day_year, rank)},
            {"rpt2", "rptnumber, inspdate, " + rank}};
}

Tags order_report_tags()
{
    // rpt_ord groups a report's orders by the first two characters of order_num. rpt_del holds
    // only the rows with clrd = 0, so SQLite can use it only for a query whose own condition
    // implies that; other searches by rptnumber have the full index beside it.
    return {{"rpt_ord", "rptnumber, substr(order_num, 1, 2)"}, {"rptnumber"}, {"rpt_del", "rptnumber", "clrd = 0"}};
}

Table food_det()
{
    // The rank puts the tier ahead of order_num, so orders of one report and date sort by tier
    // first. Among the order tables only food_det has a tier field; the others take the default
    // rank.
    Tags tags = plain("rptnumber order_num categ e_num") + order_date_tags(QString(tier_or_3) + ", order_num");
    // end() - 1 is the place before rpt2, so rpttest becomes the last tag but one. Each of its
    // terms needs a DESC of its own, since SQL applies the word to a single term.
    tags.insert(tags.end() - 1, {"rpttest", QString("ord_code DESC, inspdate DESC, %1 DESC").arg(tier_or_3)});
    return orders("food_det", 6, "archve L, location C30, critical L, noncritica L, tier C1", tags);
}

// The common list ends in a comma, so own_fields can follow directly; when it is empty, fields()
// skips the empty part that remains. Only food_ord passes a categ_width and fields of its own.
Table catalogue(const QString& name, const Tags& tags, int categ_width = 2, const QString& own_fields = {})
{
    return {
        name,
        fields(QString("order_num C16, categ C%1, desc M, desc_search M, bookmark L, book_desc C35,").arg(categ_width) +
               own_fields),
        tags};
}

Table categories(const QString& name, const Tags& tags, int categ_width = 2)
{
    // desc is an SQL keyword. create_sql() quotes every field name, so it works as a column, but a
    // tag's key or filter that used it would have to quote it itself.
    return {name, fields(QString("categ C%1, desc C100, wt N1, chapter C10").arg(categ_width)), tags};
}

// The CFP form, as stored and as sent

/// The 58 fields that `pattern` gives with an item's number.
QString cfp_items(const char* pattern)
{
    QString list;
    // Numbers are padded to two digits: the pattern "cos_%1 L" gives cos_01 L, cos_02 L and so on
    // to cos_58 L. Each entry ends in a comma, so other fields can follow the result, but the text
    // before it must bring its own comma.
    for (int item = 1; item <= 58; ++item)
        list += QString(pattern).arg(item, 2, 10, QChar(u'0')) + u',';
    return list;
}

// The status, repeat and cos fields are grouped by kind and not by item, and make up 3 * 58 = 174
// columns. fei_seq_no is serial, so its column is SQLite's rowid and is numbered by the database;
// the primary tag adds a unique index on top.
Table fei_report()
{
    return {"fei_report",
            fields("estab C7, rptnumber C10, name C30, addr C30, city C25, state C2, zip C10, phone C13, olname C25,"
                   "ofname C15, o_corp C30, purpose C15, risk C1, insp_date D, insp_time C13, est_type C30,"
                   "follow_up L, score N3, trans L," +
                   cfp_items("status_%1 N1") + cfp_items("repeat_%1 L") + cfp_items("cos_%1 L") +
                   "follow_date D, food_recall C75, risk_factors N2, repeat_factors N2, cnty_code C2, sub_num N2,"
                   "sub_desc C100, fei_seq_no S"),
            plain("estab rptnumber cnty_code city insp_date name purpose risk sub_num") + Tags{primary("fei_seq_no")}};
}

/// In the order in which the central office gets the fields.
Table cfptemp()
{
    // Some names are cut to ten characters and so differ from those in fei_report: follow_dat,
    // food_recal, repeat_fac and risk_facto stand for follow_date, food_recall, repeat_factors and
    // risk_factors. Matching the two tables by name misses these four. cnty_code, sub_num,
    // sub_desc and fei_seq_no have no counterpart here.
    return {"cfptemp",
            fields("estab C7, addr C30, city C25," + cfp_items("cos_%1 L") +
                   "est_type C30, follow_dat D, follow_up L, food_recal C75, insp_date D, insp_time C13, name C30,"
                   "ofname C15, olname C25, o_corp C30, phone C13, purpose C15," +
                   cfp_items("repeat_%1 L") +
                   "repeat_fac N2, risk C1, risk_facto N2, rptnumber C10, score N3, state C2," +
                   cfp_items("status_%1 N1") + "zip C10, trans L")};
}

// Apart from download_date, which is NULL when left out, each column is NOT NULL with a default,
// so a row can be inserted without naming all the fields.
Table setup()
{
    // Folders are memos, so that no path is ever cut.
    return {"setup",
            fields("agcytype C5, agency C2, swcopy C2, insp_id C4, name C40, name2 C40, address C24, city C30,"
                   "fone C12, insp C30, title C32, area_off C30, inspfone C30, insp_email C50, install M, home_dir M,"
                   "backup_dir M, upload M, download M, pdf_dir M, pdf_updir M, printer_letter M, download_date D,"
                   "backedup L, new_install L, converted L, do_pdf L, fei_form L, print_count L, option1 L, up_case L,"
                   "can_ink L, autoseq L, location L, num_crit N3, showsplash L, dosign L, dologo L, logo P, logo2 P,"
                   "insp_sign P, rur_name C40, rur_name2 C40, rur_address C30, rur_city C30, rur_state C2, rur_zip C10,"
                   "rur_phone C12, letter_head M, letter_foot M, pass M, sel_type C10, username C30, printer_rpt M,"
                   "dologon L")};
}

// Lists the tables that have tags first and those without from setup on, which is the order that
// tables() promises. plan_ord and plan_cat use the shared builders with empty tag lists and so
// stand in the second part.
std::vector<Table> describe_tables()
{
    // The tags are shared, but each catalogue puts them at a place of its own: categ_num is second
    // in food_ord and last in mhrc_ord. food_ord and lodg_ord index categ under other names, cat
    // and lodg_cat, instead of using category.
    const Tag categ_num{"categ_num", "categ, order_num"};
    const Tag category{"category", "categ"};
    const Tag book_desc{"book_desc"};
    const QString pick_list = "item_desc C30, item_id N5, item_type C10";

    // A braced entry follows the order of Table's members: name, fields, tags and then speed
    // indexes, which l_type, pool_cpo and selected_estab add as a fourth part. In swpldata, the
    // readings marked blank become columns that accept NULL, so a reading that was not taken stays
    // apart from a measured 0. Its unmarked numbers, such as turnover and pressure, default to 0.
    return {
        {"address2",
         fields("estab C7, name C30, address C30, address2 C30, city C20, state C2, zip C10, ofname2 C15, olname2 C25,"
                "phone C13"),
         plain("estab")},
        {"agency",
         fields("agency_num C2, person C40, agency C50, address C40, city C40, state C2, zip C10, cnty_code C2,"
                "phone C12, fax C12, agency_ema C50, consult_s C40, consult_l C40, consult_fo C12, consult_fa C12,"
                "consult_em C50"),
         plain("consult_l consult_s cnty_code zip city agency person agency_num")},
        {"city", fields("city C25, county C2, selected L, user_sel L"), plain("city")},
        {"calendar", fields("date D, activity M"), plain("date")},
        {"estab_info",
         fields(QString("estab C7, cnty_code C2, gps_x C20, gps_y C20, info M,") + photo_fields +
                "print L, map P, pict P"),
         plain("estab cnty_code")},
        {"fblcnty", fields("cnty_code C2, cnty_name C25, user_sel L, selected L, sel_exp L"), {primary("cnty_code")}},
        fei_report(),
        {"filtration", fields("treat_id N3, treatment C30"), {primary("treat_id"), {"treatment"}}},
        headers("foodinsp", "tier1 N3, tier2 N3, tiernon N3, critical N3, noncrit N3", NumberTag::plain_second),
        {"food_item", fields("e_num C7, rptnumber C10"), plain("e_num rptnumber")},
        {"foodtemp", fields("rptnumber C10, e_num C7, temp C7, location C254, product C30, violation L, deleted L"),
         plain("e_num rptnumber")},
        categories("food_cat", {primary("categ")}, 6),
        food_det(),
        catalogue("food_ord", {{"cat", "categ"}, categ_num, book_desc, primary("order_num")}, 6,
                  "tier C1, critical L, rule_num C16"),
        {"food_san",
         fields("rptnumber C10, e_num C7, concentrat C7, product C28, location C254, temp C7, operator C1, violation L,"
                "deleted L"),
         plain("e_num rptnumber")},
        {"inspections", fields("estab C7, insp_date D, name C30, insp_seq_no N10"),
         plain("estab insp_date name") + Tags{primary("insp_seq_n", "insp_seq_no")}},
        {"insp_status",
         fields("estab C7, insp_date D, insp_type C1, rept_cat C4"),
         {{"estab"}, {"rept_cat", "rept_cat, estab"}, {"insp_date"}}},
        licenz(),
        {"licenz_info", fields("estab C7"), plain("estab")},
        {"lic_code", fields("system C10, code C6, desc C60"), plain("code")},
        {"list", fields("order_num C16"), plain("order_num")},
        {"local_cat",
         fields("estab C7, food L, lodg L, mhp L, pool L, youth L, instit L, temp L, food_vend L, solid_wast L, ice L,"
                "haz_waste L, school L"),
         plain("estab")},
        headers("lodginsp", "score N3, critical N3, noncrit N3", NumberTag::primary_second),
        categories("lodg_cat", {primary("categ")}),
        orders("lodg_det", 2, "archve L, location C30, wt N1",
               Tags{{"recalc", "e_num, substr(order_num, 1, 2)", "clrd = 0"}} + order_report_tags() +
                   plain("categ order_num") + order_date_tags(),
               plain("e_num")),
        catalogue("lodg_ord", {primary("lodgord_nu", "order_num"), {"lodg_cat", "categ"}, categ_num, book_desc}),
        {"l_type",
         fields("estab C7, category C6, eff_date D, exp_date D, lic_type C10, oper_id C5, units N5, cnty_code C2,"
                "system C10"),
         plain("estab oper_id cnty_code"),
         {{"held", "category, estab"}}},
        headers("mhrcinsp", "followup L, violat N3", NumberTag::primary_second),
        categories("mhrc_cat", {primary("categ")}),
        orders("mhrc_det", 2, "archve L, location C30",
               order_report_tags() + plain("order_num categ e_num") + order_date_tags()),
        catalogue("mhrc_ord", {primary("order_num"), category, book_desc, categ_num}),
        nonlicenz(),
        {"order_list", fields("rptnumber C10, e_num C7, order_num C16, inspdate D, complydate D, critical L"),
         plain("complydate e_num inspdate order_num") + Tags{{"rpt2", "rptnumber, inspdate, critical DESC, order_num"},
                                                             {"rpt", "rptnumber, inspdate, order_num"}}},
        {"pool_alk", fields("alk N4"), plain("alk")},
        {"pool_hard", fields("hardness N4"), plain("hardness")},
        {"pool_cpo",
         fields("estab C7, sub_num N2, rptnumber C10, insp_date D, cpo_name C50, cpo_id C15, cpo_exp D, since_date D"),
         plain("estab"), plain("rptnumber")},
        {"pool_temp", fields("temp N3"), plain("temp")},
        {"rept_num", fields("rptnumber C10, type C10"), plain("type")},
        {"san_items", fields(pick_list), plain("item_desc item_id item_type")},
        {"selected_estab", fields("estab C7, selected L, city C25, county C2"), plain("city county estab"),
         Tags{{"profile", "estab, selected"}}},
        {"selected_orders",
         fields("order_num C16, rptnumber C10"),
         {{"order_num"}, {"rpt", "rptnumber"}, {"rptnumber"}}},
        {"swpldata",
         fields(
             QString(
                 "rptnumber C10, estab C7, sub_num N2, pool_num C2, location C35, pool_type C20, disinfect C50,"
                 "total N4.1 blank, free N4.1 blank, comb N4.1 blank, ph N4.1 blank, watertemp N3 blank, alk N4 blank,"
                 "cyanuric N3 blank, flowrate_min N3 blank, flowrate N3 blank, drain_covers L, pool_access L, "
                 "life_equip L, ladders L, records L, lg_staff L,"
                 "no_reading L, comment M,") +
             photo_fields +
             "insp_date D, insp_type C1, time C8, violation L, turnover N3, pressure N3, batherload C5, poolvol N11,"
             "certoper C30, hardness N4, saturation N4, other_1 L, other_2 L, other_3 L"),
         plain("rptnumber estab insp_date pool_num")},
        headers("swplinsp", "followup L, violat N3", NumberTag::primary_last),
        categories("swpl_cat", {primary("categ")}),
        orders("swpl_det", 2, "archve L, location C30", order_report_tags() + plain("order_num") + order_date_tags(),
               plain("e_num")),
        catalogue("swpl_ord", {category, primary("order_num"), book_desc, categ_num}),
        {"subfacility",
         fields("estab C7, desc C100, facility_id N2, master_id N1, isdeleted L"),
         {{"estab"}, {"facility_i", "facility_id"}, {"master_id"}}},
        {"subfacilitymastertype", fields("master_id N1, master_desc C30"), plain("master_id")},
        {"temp_items", fields(pick_list), plain("item_desc item_id item_type")},
        headers("youthinsp", "violat N3", NumberTag::primary_second),
        categories("youth_cat", {primary("cat", "categ")}),
        orders("youth_det", 2, "archive C1", plain("e_num rptnumber categ order_num") + order_date_tags()),
        catalogue("youth_ord", {primary("order_num"), category, book_desc, categ_num}),

        setup(),
        {"version", fields("version C10")},
        {"data_defaults",
         fields("auto_dates L, eff_date D, exp_date D, auto_units L, units N5, auto_city L, city C25, auto_state L,"
                "state C2, auto_zip L, zip C10, auto_county L, county C25, cnty_code C2, auto_water L, water C1,"
                "auto_sewer L, sewer C1, auto_hazard L, hazard C1, show_local_cat L")},
        {"computer_num", fields("swcopy C2")},
        {"rules", fields("foodcode M, lodg M, mhrccode M, swplcode M, youth M")},
        {"standard_orders", fields("food M, lodging M, mhrc M, swpl M, youth M")},
        catalogue("plan_ord", {}),
        categories("plan_cat", {}),
        {"water_insp", fields("estab C7, insp_date D")},
        {"h2oresults", fields("estab C7, sample_date D, total_coli L, field_num C10")},
        {"nitrates", fields("estab C7, sample_date D, nitrate C10")},

        // The rows of the files that go to the central office.
        {"rp_tmp", fields("estab C7, hazard C1, insp C4, oper C5, date D, time C13, type C1, score N3, order_num C16,"
                          "ord_type C1, ord_code C1, clrdate D, rptnumber C10, tier C1, tier1 N3, tier2 N3, tiernon N3,"
                          "critical L, num_crit N3, num_ncrit N3, followup L, announced L")},
        {"lctemp", fields(QString(licence_fields) + "pool_rec L")},
        cfptemp(),
    };
}

} // namespace

// The list is built on the first call, once even if several threads meet here, and is const from
// then on. References from table() and pointers that find() returns for these tables therefore
// stay valid while the program runs.
const std::vector<Table>& tables()
{
    static const std::vector<Table> all = describe_tables();
    return all;
}

QStringList create_views_sql()
{
    // A view has no rowid of its own, so it passes on that of licenz, which lets a Selection use
    // its default key. The LEFT JOIN keeps a licence whose cnty_code is not in fblcnty, and
    // coalesce gives it '' as the county name. EXISTS yields a licence once even if selected_estab
    // holds its estab several times, where a join would repeat it. The speed index profile on
    // estab and selected covers that subquery.
    return {"CREATE VIEW selected_license AS"
            " SELECT licenz.rowid AS rowid, licenz.*, coalesce(fblcnty.cnty_name, '') AS cnty_name"
            " FROM licenz LEFT JOIN fblcnty USING (cnty_code)"
            " WHERE EXISTS (SELECT 1 FROM selected_estab s WHERE s.estab = licenz.estab AND s.selected)"};
}

} // namespace korvane

/*
 * Invents the establishments of a sample, with their licence categories, addresses and
 * sub-facilities, and starts the steps that give them a past. add_directory stores the rows and
 * also returns a list of subjects, from which add_history plans its inspections. One Dice is
 * handed through all the steps, so a draw added, removed or moved anywhere changes everything
 * drawn after it. Rare cases do not depend on the dice but on the index, so they turn up at known
 * places.
 */
#include "new_installation/sample.h"
#include "new_installation/sample_tools.h"
#include "platform/failure.h"
#include "records/text.h"

namespace korvane {
namespace sample {
namespace {

constexpr const char* first_names[] = {"Amara", "Ben",   "Carmen", "Dmitri", "Elena", "Farid", "Grace", "Hiro",
                                       "Inés",  "Jonas", "Keiko",  "Liam",   "Mei",   "Noah",  "Olga",  "Priya"};
constexpr const char* last_names[] = {"Abara",   "Bergstrom", "Castillo", "Dubois",  "Eriksen",  "Fontaine",
                                      "Gallo",   "Huang",     "Iverson",  "Jansen",  "Kowalski", "Lindgren",
                                      "Mahmoud", "Novak",     "O'Leary",  "Peralta", "Quist",    "Rossi"};
constexpr const char* adjectives[] = {"Blue",  "Copper", "Golden", "Green",   "Hidden", "Little",
                                      "Lucky", "North",  "Old",    "Quiet",   "Red",    "Rustic",
                                      "Sunny", "Silver", "Twin",   "Wayside", "Wild"};
constexpr const char* nouns[] = {"Anchor", "Aspen",  "Badger", "Birch",   "Cedar",   "Creek",
                                 "Fox",    "Harbor", "Heron",  "Kettle",  "Lantern", "Maple",
                                 "Meadow", "Otter",  "Pine",   "Prairie", "Ridge",   "Willow"};
constexpr const char* streets[] = {"Main Street", "Lake Road",  "Depot Avenue",  "Mill Lane",
                                   "Highway 12",  "Park Drive", "Second Street", "Orchard Way"};
/// Places that the city table does not know, as the central office's licences sometimes carry.
constexpr const char* unlisted_cities[] = {"Fenwick Corners", "Mossgate", "Tillbury Station"};

// A kind of establishment with the words its names end in and the sub-facilities it may get.
struct Trade {
    KindId kind;
    // Its part of every 25 establishments; the shares must add up to the 25 that trade_of divides
    // by.
    int share;
    QStringList names;
    QStringList sub_facilities;
};

const std::vector<Trade>& trades()
{
    static const std::vector<Trade> all = {
        {KindId::food,
         15,
         {"Café", "Diner", "Bar & Grill", "Bakery", "Pizzeria", "Deli"},
         {"Banquet Kitchen", "Patio Bar"}},
        {KindId::lodging, 4, {"Inn", "Motel", "Lodge", "Resort"}, {"Annex", "Cabins"}},
        {KindId::mhrc, 2, {"Campground", "Home Park"}, {"North Loop", "Tent Area"}},
        {KindId::pool, 3, {"Swim Club", "Fitness", "Aquatic Center"}, {"Spa", "Wading Pool"}},
        {KindId::youth, 1, {"Youth Camp", "Scout Camp"}, {"Outpost", "Waterfront"}},
    };
    return all;
}

/// The trades take turns by their shares, so that even a small sample has all five.
const Trade& trade_of(int index)
{
    // Since 7 and 25 have no common factor, 25 indexes in a row give each turn from 0 to 24 once.
    // Index 3 gives 21, which passes food (15), lodging (4) and mhrc (2) and stops at pool.
    // Indexes 0 to 10 already bring all five trades.
    int turn = index * 7 % 25;
    for (const Trade& trade : trades()) {
        if ((turn -= trade.share) < 0)
            return trade;
    }
    // Reached only if the shares add up to less than 25.
    return trades().front();
}

// The member names must match the columns selected in add_directory.
struct City {
    QString city, county, cnty_name;
    int rowid = 0;

    KORVANE_FIELDS(city, county, cnty_name, rowid)
};

// The braces fix the order of the two draws: a braced list is evaluated from left to right, which
// the arguments of a plain call are not.
QString person(Dice& dice)
{
    return QStringList{dice.pick(first_names), dice.pick(last_names)}.join(u' ');
}

// Draws the details common to licensed and non-licensed establishments. The caller adds the number
// and may replace the city and state.
Establishment invent(Dice& dice, const Trade& trade, const City& city, QDate today)
{
    Establishment e;
    e.name = QStringList{dice.pick(adjectives), dice.pick(nouns), dice.pick(trade.names)}.join(u' ');
    e.addr1 = QStringList{QString::number(dice.between(10, 9800)), dice.pick(streets)}.join(u' ');
    e.city = proper_case(city.city);
    e.state = "ZV";
    // Stays within 59000 to 59999 whatever the rowid: 1234 gives 59234.
    e.zip = QString::number(59000 + city.rowid % 1000);
    e.fone = QString("555-555-%1").arg(dice.between(1000, 9999));
    e.cnty_code = city.county;
    e.cnty_name = city.cnty_name;
    e.ofname = dice.pick(first_names);
    e.olname = dice.pick(last_names);
    e.o_corp = e.olname + " Holdings LLC";
    // H and M each stand twice in the string and L once, which weights the draw. The letter later
    // sets the interval between inspections in plan_visits and, for food, the State program.
    e.hazard = QString("HHMML")[dice.between(0, 4)];
    // P marks a private well, which add_well_samples looks for.
    e.water = dice.chance(20) ? "P" : "M";
    e.sewer = e.water;
    e.oper_id = QString::number(dice.between(10000, 99999));
    e.resp_perso = person(dice);
    e.person_tit = dice.chance(60) ? "Manager" : "Owner";
    if (trade.kind == KindId::food) {
        e.certi_person = person(dice);
        e.certi_numb = QString("FM%1").arg(dice.between(10000, 99999));
        // Reaches from 60 days before today to 1000 days after it, so a certificate may have run
        // out.
        e.cfm_date = today.addDays(dice.between(-60, 1000));
    }
    return e;
}

/// The State program under which the county's annual report counts a licence, beside the category that makes it due;
/// empty where that category already tells (a temporary or bed-and-breakfast food licence) and for a youth camp, of
/// which the report counts only the inspections.
QString program_category(const Subject& subject)
{
    const QString& category = subject.category;
    const QString& hazard = subject.establishment.hazard;
    switch (subject.kind->id) {
    case KindId::food:
        // A food licence of hazard M gives MR, unless its category begins with TF or SM.
        return category.startsWith(u"TF") || category.startsWith(u"SM") ? QString() : hazard + u'R';
    case KindId::lodging:
        return "LE";
    case KindId::mhrc:
        return category == u"FRCA" ? "RCA" : "MHP";
    case KindId::pool:
        return category.endsWith(u"SP") ? "SP" : "SW";
    case KindId::youth:
        break;
    }
    return {};
}

// Adds the rows that hang on an establishment's number. Called once for each establishment and not
// for its sub-facilities, which share them.
void add_child_rows(Database& db, const Subject& subject, QDate today)
{
    const Establishment& e = subject.establishment;
    // Each category gets a row of its own, valid for the calendar year of today.
    for (const QString& category : subject.categories()) {
        db.insert("l_type", LicenceCategory{.estab = e.estab,
                                            .category = category,
                                            .eff_date = {today.year(), 1, 1},
                                            .exp_date = {today.year(), 12, 31},
                                            .units = 1,
                                            .oper_id = e.oper_id,
                                            .cnty_code = e.cnty_code});
    }
    // The box number is the end of the operator's number, so 48213 gives PO Box 213. The city is
    // cut to the width it has in address2.
    db.insert("address2", {{"estab", e.estab},
                           {"name", e.name},
                           {"address", "PO Box " + e.oper_id.right(3)},
                           {"city", e.city.left(table("address2").field("city").width)},
                           {"state", e.state},
                           {"zip", e.zip},
                           {"phone", e.fone},
                           {"ofname2", e.ofname},
                           {"olname2", e.olname}});
    db.insert("local_cat", {{"estab", e.estab}, {subject.kind->local_flags.first(), true}});
    db.insert("selected_estab", {{"estab", e.estab}, {"selected", true}});
}

} // namespace

// Returns one subject for each establishment and one for each sub-facility, since each of them is
// inspected on its own.
std::vector<Subject> add_directory(Database& db, Dice& dice, int count, QDate today)
{
    // The join leaves out cities whose county is not in the county table. The fixed order matters,
    // because the dice pick a city by its place in this list.
    const auto cities =
        db.all<City>("SELECT city.rowid, city, county, cnty_name FROM city JOIN fblcnty ON cnty_code = county"
                     " ORDER BY city.rowid");
    if (cities.empty())
        throw Failure("A sample needs counties and cities in the reference data.");

    Inserter<Establishment> licensed(db, "licenz");
    Inserter<Establishment> non_licensed(db, "nonlicenz");
    std::vector<Subject> subjects;
    // Beyond the licensed ones come two non-licensed establishments and one more for every 25: a
    // count of 100 gives 106 in all.
    for (int index = 0; index < count + count / 25 + 2; ++index) {
        const Trade& trade = trade_of(index);
        Subject subject{invent(dice, trade, dice.pick(cities), today), &kind(trade.kind)};
        Establishment& e = subject.establishment;
        if (index < count) {
            // Numbers run from 0010001 upwards, seven digits with leading zeros.
            e.estab = QString::number(10001 + index).rightJustified(7, u'0');
            // Every fiftieth licence is inactive, the first at index 49.
            e.inactive = index % 50 == 49;
            subject.category = dice.pick(subject.kind->state_categories);
            subject.program = program_category(subject);
            // The first such licence is index 20, which takes the name at 20 % 3 = 2, Tillbury
            // Station. As the two cases exclude each other, a licence of another State never gets
            // an unlisted city.
            if (index % 41 == 20) {
                e.city = unlisted_cities[index % std::size(unlisted_cities)];
            } else if (index % 47 == 30) {
                // The central office files a licence of another State under the city "OUT OF STATE".
                e.state = "ZQ";
                e.city = "OUT OF STATE";
            }
            licensed.add(e);
        } else {
            // Non-licensed numbers start again at N000001 and are as long as a licence number.
            e.estab = u'N' + QString::number(index - count + 1).rightJustified(6, u'0');
            // A non-licensed establishment has no category or program, and two reports at most.
            subject.report_count = 2;
            non_licensed.add(e);
        }
        // Must follow the changes to number, city and state above, which it copies into the child
        // rows.
        add_child_rows(db, subject, today);
        // Stores a copy, so the changes to subject for its sub-facilities below do not reach this
        // entry.
        subjects.push_back(subject);

        if (index % 9 == 0)
            db.insert("estab_info", EstabInfo{.estab = e.estab,
                                              .cnty_code = e.cnty_code,
                                              .info = "Use the service entrance. Ask for " + e.resp_perso + '.'});
        // Only indexes 3, 32, 61 and so on get sub-facilities. Index 3 is a pool and so gets Spa
        // and Wading Pool.
        if (index % 29 != 3)
            continue;
        // The same subject is changed and stored again for each one: the establishment stays,
        // while sub_num goes up by one.
        for (const QString& description : trade.sub_facilities) {
            ++subject.sub_num;
            subject.sub_desc = description;
            subject.report_count = 2;
            db.insert("subfacility", {{"estab", e.estab},
                                      {"facility_id", subject.sub_num},
                                      {"master_id", subject.kind->number()},
                                      {"desc", description}});
            subjects.push_back(subject);
        }
    }
    return subjects;
}

/// Each private well is inspected and its water sampled once a year, as the county's water report expects.
void add_well_samples(Database& db, Dice& dice, QDate today)
{
    // Reads back the stored rows of both tables, so it has to run after add_directory.
    const QStringList wells =
        db.texts("SELECT estab FROM licenz WHERE water = 'P' UNION ALL SELECT estab FROM nonlicenz WHERE water = 'P'");
    Query inspection = db.prepare_insert("water_insp", {"estab", "insp_date"});
    Query bacteria = db.prepare_insert("h2oresults", {"estab", "sample_date", "total_coli", "field_num"});
    Query nitrate = db.prepare_insert("nitrates", {"estab", "sample_date", "nitrate"});
    for (const QString& estab : wells) {
        for (int years_back = 0; years_back < 3; ++years_back) {
            // Goes back up to 364 days from today, from a year ago and from two years ago. These
            // spans do not overlap, so each of the three years gets one sample.
            const QDate day = today.addYears(-years_back).addDays(-dice.between(0, 364));
            const bool positive = dice.chance(12);
            // Only a positive sample can get the letter F; all others get S.
            const QString field_num =
                (positive && dice.chance(80) ? u'F' : u'S') + QString::number(dice.between(100, 999));
            inspection.run({estab, day});
            bacteria.run({estab, day, positive, field_num});
            // The draw is in tenths, so 73 is stored as 7.3 and the highest value is 14.0.
            nitrate.run({estab, day, QString::number(dice.between(0, 140) / 10.0, 'f', 1)});
        }
    }
}

} // namespace sample

void add_sample_records(Database& db, int count, QDate today)
{
    sample::Dice dice;
    // The inner call finishes first, so all establishments are stored and all their draws made
    // before the history begins.
    sample::add_history(db, dice, sample::add_directory(db, dice, count, today), today);
    sample::add_well_samples(db, dice, today);

    // A few bookmarks, as an inspector soon has.
    for (const Kind& kind : kinds())
        db.execute("UPDATE " + kind.catalogue_table +
                       " SET bookmark = 1, book_desc = rtrim(substr(desc_search, 1, 35), ' .')"
                       " WHERE rowid IN (SELECT min(rowid) FROM " +
                       kind.catalogue_table + " WHERE length(desc_search) <= ? GROUP BY categ)",
                   {kind.is(KindId::food) ? 36 : 40});
}

} // namespace korvane

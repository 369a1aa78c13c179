/*
 * Checks the county forms 5a, 6a, 6b and 7 against two kinds of data. The fixture's constructor
 * stores establishments, reports and water samples, and its tests compare the forms with figures
 * written out here, changing the run to ask for another agency, county or year. The layout and
 * screen tests read the text that is produced. The last test creates a whole sample installation
 * instead and compares the forms with its own SQL counts and with each other.
 */
#include "new_installation/new_installation.h"
#include "records/kind.h"
#include "report_programs/county_reports/layouts/chsreport.h"
#include "report_programs/county_reports/ui/chsform.h"
#include "support/driving.h"
#include "support/folders.h"
#include "support/test_installation.h"

namespace korvane::test {
namespace {

/// One county's year 2005, small enough to count by hand.
struct CountyYear : testing::Test {
    CountyYear()
    {
        // It has two categories but is one establishment: Form 5a must count it once, and its 5
        // reports of the year as 5, not 10.
        const Establishment diner = licensed({.hazard = "H", .water = "P"}, {"SE1", "ME"});
        const Establishment cart = licensed({.hazard = "M"}, {"MF"});
        const Establishment motel = licensed({.hazard = "L"}, {"HM"}, KindId::lodging);
        const Establishment elsewhere = licensed({.cnty_code = "02"}, {"SE"});
        const Establishment church = site.add_non_licensed({.water = "P"});

        // The first and last days of the year both belong to it, while the report of 1 January
        // 2006 below must stay out.
        food(diner, {.inspdate = {2005, 1, 1}, .announced_insp = true}, {"3-201.11A", "3-201.12", "3-501.14A"});
        food(diner, {.inspdate = {2005, 12, 31}, .announced_insp = true}, {"3-501.14A", "3-701.11A"});
        food(diner, {.inspdate = {2005, 6, 1}}, {});
        food(diner, {.inspdate = {2005, 6, 9}, .insptype = "2"}, {"2-201.11A"});
        // The state's form has this plan review among the 5 inspections but under none of full,
        // follow-up or construction. The local agency's form also shows it as the 1 under plans.
        food(diner, {.inspdate = {2005, 6, 9}, .insptype = "4", .archve = true}, {});
        food(diner, {.inspdate = {2006, 1, 1}}, {"2-201.11A"});
        for (const Establishment& other : {cart, elsewhere, church})
            food(other, {.inspdate = {2005, 3, 3}}, {"2-201.11A"});
        for (const int score : {10, 11, 41, 101})
            site.add_report(KindId::lodging, motel, {.inspdate = {2005, 4, 4}, .score = score});

        const QDate day(2005, 5, 5);
        for (const Establishment& well : {diner, church, elsewhere})
            site.db().insert("water_insp", {{"estab", well.estab}, {"insp_date", day}});
        // Results are stored as text, here with a leading blank, a unit or a sign, so the form
        // cannot take them for plain numbers.
        for (const char* nitrate : {" 10", "10.5 mg", "0.4", "<1"})
            site.db().insert("nitrates", {{"estab", diner.estab}, {"sample_date", day}, {"nitrate", nitrate}});
        for (const bool positive : {true, false})
            site.db().insert(
                "h2oresults",
                {{"estab", diner.estab}, {"sample_date", day}, {"total_coli", positive}, {"field_num", "F1"}});
    }

    Establishment licensed(const Establishment& wanted, const QStringList& categories, KindId kind = KindId::food)
    {
        const Establishment e = site.add_licensed(wanted, kind);
        for (const QString& category : categories)
            site.db().insert("l_type",
                             LicenceCategory{.estab = e.estab, .category = category, .cnty_code = e.cnty_code});
        return e;
    }

    void food(const Establishment& e, const InspectionHeader& header, const QStringList& numbers)
    {
        // A cleared order goes on each report and must not count against it: the one of 1 June
        // 2005 has no other and still has to come out in full compliance.
        std::vector<Order> orders = {{.order_num = "2-101.11", .clrd = true}};
        for (const QString& number : numbers)
            orders.push_back({.order_num = number});
        site.add_report(KindId::food, e, header, orders);
    }

    /// The six cells of a line of Form 5a, with "-" for a blank one.
    QString cells(const QString& program, const QString& hazard = {})
    {
        QStringList texts;
        // The form is worked out anew at each call, so a change to run takes effect at once. A
        // line that is not on the form gives an empty string, unlike a line of blanks or zeros.
        for (const Form5aLine& l : form_5a(site.db(), run)) {
            for (const auto cell : {l.establishments, l.inspections, l.full, l.follow_up, l.construction, l.plans}) {
                if (l.program == program && l.hazard == hazard)
                    texts << (cell ? QString::number(*cell) : "-");
            }
        }
        return texts.join(u' ');
    }

    TestInstallation site;
    // GoogleTest builds a new fixture for each test, so a test may change this without touching
    // the others.
    CountyRun run{"01", "ALDERMOOR", 2005};
};

} // namespace

TEST_F(CountyYear, Form5aGoesByCategoriesForAStateAndByFlagsForALocalAgency)
{
    // The diner alone, with 5 reports in 2005: 3 full, 1 follow-up and no construction; the cell
    // for plans is blank for a state agency.
    EXPECT_EQ(cells("Food and beverage"), "1 5 3 1 0 -");
    EXPECT_EQ(cells("Food and beverage", "M"), "1 0 0 0 0 -");
    EXPECT_EQ(cells("Temporary food"), "1 0 0 0 0 -");
    EXPECT_EQ(cells("Food vending machines"), "- - - - - -");
    EXPECT_EQ(cells("Lodging", "L"), "1 4 4 0 0 -");
    EXPECT_EQ(cells("Youth camps"), "- 0 0 0 0 -");
    // The diner's well goes here and the church's on the next line; the third well is in county 02
    // and counts in neither.
    EXPECT_EQ(cells("Water supplies, licensed"), "1 1 - - - -");
    EXPECT_EQ(cells("Water supplies, non-licensed"), "1 1 - - - -");

    run.state_agency = false;
    // The cart now joins the diner: 2 establishments, 5 + 1 inspections and 3 + 1 full ones.
    EXPECT_EQ(cells("Food and beverage"), "2 6 4 1 0 1");
    EXPECT_EQ(cells("Food vending machines"), "0 0 0 0 0 -");
    // Without a code, county 02 comes in as well: the diner's 5 reports and the one from there
    // make 6, of which 3 + 1 are full.
    run.cnty_code.clear();
    EXPECT_EQ(cells("Food and beverage", "H"), "2 6 4 1 0 -");
}

TEST_F(CountyYear, Form6aCountsReportsOnceAndOccurrencesByEstablishment)
{
    const Form6a form = form_6a(site.db(), run);
    // The announced ones are those of 1 January and 31 December, the unannounced one that of 1
    // June. The follow-up and the plan review of 9 June are not full inspections.
    EXPECT_EQ(std::pair(form.announced, form.unannounced), std::pair(2, 1));
    QStringList announced;
    for (const RiskFactorRow& row : form.rows) {
        if (const FactorCompliance& c = row.announced; c.notcomply > 0)
            announced << QString("%1: %2 %3% %4").arg(row.number).arg(c.notcomply).arg(c.percent).arg(c.occurrences);
        EXPECT_EQ(row.unannounced.percent, 100);
    }
    // Each text gives the row, the reports not in compliance, the percentage in compliance and the
    // occurrences. For 6c, 3-501.14A is on both announced reports, so 2 of 2 fail and 0% remain,
    // but the same order at the same establishment is one occurrence. Row 3 fails on 1 of 2, which
    // leaves 50%.
    EXPECT_EQ(announced, QStringList({"1: 2 0% 3", "3: 1 50% 1", "6c: 2 0% 1"}));

    run.year = 2000;
    // No inspections means nothing to divide by, and the percentage is then 0, the same value as
    // when both reports fail.
    EXPECT_EQ(form_6a(site.db(), run).rows[0].announced.percent, 0);
}

TEST_F(CountyYear, Forms6bAnd7CountBandsAndSamples)
{
    const Forms6bAnd7 forms = forms_6b_and_7(site.db(), run);
    // The counts of the three lists are joined in order, so a line added, lost or moved fails the
    // comparison too. The first 4 is the motel's four reports.
    QList<int> counts;
    for (const auto& lines : {forms.lodging, forms.coliform, forms.nitrates}) {
        for (const CountLine& line : lines)
            counts << line.count;
    }
    EXPECT_EQ(counts, QList<int>({4, 1, 1, 0, 0, 1, 2, 1, 1, 4, 1, 1}));
}

TEST_F(CountyYear, TheScreenPreviewsEachFormForItsChoice)
{
    ChsForm screen(site);
    show(screen);
    choose(screen, "County:", "01  ALDERMOOR");
    choose(screen, "Year:", "2005");
    for (const auto& [caption, text] : {std::pair{"Form 5a", "Year: 2005"},
                                        {"Form 6a", "Announced full food inspections: 2"},
                                        {"Form 6b & 7", "County: Aldermoor (01)"}})
        EXPECT_TRUE(previewed_text([&] { click(screen, caption); }).contains(text)) << caption;
}

TEST_F(CountyYear, Form6aGivesNoShareInComplianceWithoutInspections)
{
    const CountyRun run{"01", "ALDERMOOR", 2005};
    const QString with = chsreport6a(site, run, form_6a(site.db(), run)).text();
    EXPECT_TRUE(with.contains("100.0")) << with;

    // Nothing was inspected in 2004. The layout has to print a dash there, since a 0.0 would read
    // as no compliance at all; the check for "0.0" would catch "100.0" as well.
    const CountyRun empty{"01", "ALDERMOOR", 2004};
    const QString without = chsreport6a(site, empty, form_6a(site.db(), empty)).text();
    EXPECT_FALSE(without.contains("0.0")) << without;
    EXPECT_TRUE(without.contains("\u2013")) << without;
}

TEST(CountyForms, CountWhatAFreshSampleHolds)
{
    const QTemporaryDir folder;
    create_installation({folder.path(), source_folder() + "/reference", {2026, 6, 15}, 150});
    Database db(Installation::tables_folder_of(folder.path()));
    // With no county given the run covers them all, so the SQL counts below need no condition on
    // the county.
    const CountyRun run{.year = 2025};
    const std::vector<Form5aLine> lines = form_5a(db, run);
    const auto line = [&](const QString& program, const QString& hazard = {}) {
        const auto found = std::ranges::find_if(
            lines, [&](const Form5aLine& l) { return l.program == program && l.hazard == hazard; });
        // A missing line comes back with blank cells, which value_or turns into 0, so the checks
        // for more than 0 fail on it.
        return found == lines.end() ? Form5aLine() : *found;
    };
    const auto reports = [&](KindId id) {
        // The join leaves out reports of establishments without a licence, which the form does not
        // count under these programs either.
        return db.value<int>("SELECT count(*) FROM " + kind(id).header_table +
                                 " h JOIN licenz l ON l.estab = h.licennum WHERE h.inspdate BETWEEN ? AND ?",
                             {QDate(2025, 1, 1), QDate(2025, 12, 31)});
    };
    // The sample's trade of an establishment is its facility flag.
    const auto licences = [&](const QString& where) {
        // The condition ends the query, so an OR in it cannot loosen anything before it. AND binds
        // first: the food condition below means food, or lodging with an SMB category.
        return db.value<int>("SELECT count(*) FROM licenz JOIN local_cat USING (estab) WHERE " + where);
    };

    const Form5aLine food = line("Food and beverage"), temporary = line("Temporary food");
    // Food reports are split between two lines, and the sum shows that none is lost or counted
    // twice.
    EXPECT_EQ(food.inspections.value_or(0) + temporary.inspections.value_or(0), reports(KindId::food));
    // A bed and breakfast holds a food licence too.
    EXPECT_EQ(food.establishments.value_or(0) + temporary.establishments.value_or(0),
              licences("food OR lodg AND estab IN (SELECT estab FROM l_type WHERE category GLOB 'SMB*')"));
    EXPECT_GT(temporary.establishments.value_or(0), 0);
    struct Program {
        const char* name;
        KindId kind;
        const char* flag;
        QStringList hazards;
    };
    // A null flag or an empty list of hazards means that the program has no such figure to
    // compare, and its check is skipped.
    for (const Program& p : {Program{"Food and beverage", KindId::food, nullptr, {"H", "M", "L"}},
                             {"Lodging", KindId::lodging, "lodg", {"H", "M", "L"}},
                             {"MHP/RCA", KindId::mhrc, "mhp", {}},
                             {"Pools and spas", KindId::pool, "pool", {}},
                             {"Youth camps", KindId::youth, nullptr, {}}}) {
        const Form5aLine total = line(p.name);
        EXPECT_GT(total.inspections.value_or(0), 0) << p.name;
        // Food is left out because part of its reports stand under temporary food; the sum was
        // checked above.
        if (p.kind != KindId::food) {
            EXPECT_EQ(total.inspections, reports(p.kind)) << p.name;
        }
        if (p.flag) {
            EXPECT_EQ(total.establishments, licences(p.flag)) << p.name;
        }
        int by_risk = 0;
        for (const QString& hazard : p.hazards)
            by_risk += line(p.name, hazard).establishments.value_or(0);
        if (!p.hazards.isEmpty()) {
            EXPECT_EQ(by_risk, total.establishments) << p.name;
        }
    }

    EXPECT_GT(line("Water supplies, licensed").inspections.value_or(0), 0);

    const Form6a risk_factors = form_6a(db, run);
    // Two forms reach the full food inspections by different ways and must agree; a blank cell in
    // Form 5a would not equal the sum.
    EXPECT_EQ(risk_factors.announced + risk_factors.unannounced, food.full);
    EXPECT_GT(risk_factors.announced, 0);
    EXPECT_GT(risk_factors.unannounced, 0);
    EXPECT_GT(risk_factors.rows.front().announced.notcomply + risk_factors.rows.front().unannounced.notcomply, 0);

    const Forms6bAnd7 forms = forms_6b_and_7(db, run);
    EXPECT_EQ(forms.lodging.front().count, reports(KindId::lodging));
    for (const std::vector<CountLine>* lines : {&forms.coliform, &forms.nitrates}) {
        for (const CountLine& counted : *lines)
            EXPECT_GT(counted.count, 0) << counted.caption;
    }
}

} // namespace korvane::test

/*
 * Runs the builder of combined reports, which picks an establishment and finishes into a report
 * that is already open. The first test checks how far back it carries orders, the second that it
 * can be looked through without a food report but not finished. Finishing fills the same lists in
 * the open report as an ordinary selection.
 */
#include "inspecting.h"
#include "inspection_forms/combination/ui/combination_report.h"
#include "widgets/rows_view.h"

namespace korvane::test {
namespace {

/// Presses "Finish...", and tells whether that closed the builder.
bool finish(CombinationReport& builder)
{
    // The button is on this page, so the page is opened first. A builder that is still visible has
    // refused.
    open_tab(builder, "Select Options");
    click(builder, "Finish...");
    return !builder.isVisible();
}

TEST(CombinationReport, CarriesFromAsManyReportsAsTheSubfacilitiesSpan)
{
    struct Case {
        std::vector<int> subfacilities;
        QString type, message, carried, complied;
    };
    // Without subfacilities one report is the source; with numbers 1 and 3 there are three, so D,
    // the oldest, is left out. A construction inspection carries nothing and gives no message.
    const Case cases[] = {
        {{}, InspectionType::full, "There is 1 outstanding order for this establishment.", "B", "cos-B"},
        {{1, 3}, InspectionType::follow_up, "There are 3 outstanding orders", "B A C", "cos-B cos-A cos-C"},
        {{1, 3}, InspectionType::construction, "", "", ""},
    };
    for (const Case& c : cases) {
        TestInstallation site;
        const Establishment place = site.add_licensed();
        for (const int number : c.subfacilities)
            site.db().insert("subfacility", Values{{"estab", place.estab}, {"facility_id", number}, {"master_id", 4}});
        // B and A share a date. B, with the higher subfacility number, comes first although A is
        // stored after it.
        for (const auto& [name, days_ago, sub_num] : {std::tuple("D", 9, 0), {"C", 8, 3}, {"B", 5, 2}, {"A", 5, 1}}) {
            site.add_report(KindId::food, place, {.sub_num = sub_num, .inspdate = site.today().addDays(-days_ago)},
                            {{.order_num = name}, {.order_num = QString("cos-") + name, .cos = true}});
        }
        // The order X of a construction report must not turn up in any of the cases.
        site.add_report(KindId::food, place, {.insptype = InspectionType::construction}, {{.order_num = "X"}});

        OpenReport open(site, new_start(site, kind(KindId::food), c.type));
        CombinationReport builder(site, nullptr, &open, place);
        show(builder);
        if (!c.message.isEmpty())
            site.user.expect_message(c.message);
        EXPECT_TRUE(finish(builder));
        EXPECT_EQ(open.header().licennum, place.estab);
        EXPECT_EQ(numbers(open.report.past_orders).join(u' '), c.carried);
        EXPECT_EQ(numbers(open.previous_cos).join(u' '), c.complied);
    }
}

TEST(CombinationReport, StepsThroughItsPagesButFinishesOnlyIntoAFoodInspection)
{
    TestInstallation site;
    const Establishment place = site.add_licensed({.name = "Bistro"});
    site.add_report(KindId::food, place);
    OpenReport lodging(site, new_start(site, kind(KindId::lodging)));

    // Neither no report at all nor a lodging one can take the result, yet the pages still turn for
    // both.
    for (OpenReport* open : {static_cast<OpenReport*>(nullptr), &lodging}) {
        CombinationReport builder(site, nullptr, open, place);
        show(builder);
        QTest::mouseClick(find<RowsView>(builder).viewport(), Qt::LeftButton, {}, {10, 10});
        click(builder, "Next >>");
        EXPECT_TRUE(shows(builder, "Step 2") && shows(builder, "Bistro"));
        EXPECT_FALSE(finish(builder));
    }
    // The refused finish must leave the open report without an establishment.
    EXPECT_EQ(lodging.header().licennum, "");
}

} // namespace
} // namespace korvane::test

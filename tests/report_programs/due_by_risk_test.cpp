/*
 * Checks from which day on an establishment is listed as due, by storing inspections a given
 * number of days before the installation's today and reading the names off each previewed list.
 */
#include "report_programs/due_by_risk/ui/insp_status.h"
#include "support/driving.h"
#include "support/test_installation.h"

namespace korvane::test {

TEST(DueByRisk, ListsWhatLiesMoreThanTheRisksDaysBack)
{
    TestInstallation site;
    const auto add = [&](const Establishment& wanted, int days_ago) {
        const Establishment e = site.add_licensed(wanted);
        // The same date goes into the status row and into a food report, so the two records agree.
        site.db().insert("insp_status", {{"estab", e.estab}, {"insp_date", site.today().addDays(-days_ago)}});
        site.add_report(KindId::food, e, {.inspdate = site.today().addDays(-days_ago)});
    };
    // 274 and 275 days lie on either side of the high-risk boundary; Closed is far past it but
    // inactive, and no list below names it.
    add({.name = "Not Yet"}, 274);
    add({.name = "Overdue"}, 275);
    add({.name = "Closed", .inactive = true}, 900);
    add({.name = "Medium", .hazard = "M"}, 457);
    InspStatus screen(site);
    show(screen);

    const auto listed = [&](const std::function<void()>& action) {
        QStringList lines = previewed_text(action).split(u'\n');
        lines.removeIf([](const QString& line) {
            return !QStringList{"Not Yet", "Overdue", "Closed", "Medium"}.contains(line);
        });
        return lines.join(", ");
    };
    EXPECT_EQ(listed([&] { click(screen, "High Risk-12 Month"); }), "Overdue");
    EXPECT_EQ(listed([&] {
                  in_dialog(
                      "tmpstat", [&] { click(screen, "Medium Risk-18 Month"); }, [](QWidget&) {});
              }),
              "Medium");
    type(screen, "Grace Period:", "91");
    EXPECT_EQ(listed([&] { click(screen, "All Risk"); }), "Medium, Overdue");
}

} // namespace korvane::test

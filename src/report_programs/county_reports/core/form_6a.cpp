/*
 * Works out how many full food inspections complied with each risk factor, separately for
 * announced and unannounced visits. Each Visits object runs a single query when constructed and
 * indexes the uncleared orders by number. compliance() then compares those numbers with a factor's
 * prefixes in memory, so the database is read twice in total, however many factors there are.
 */
#include "report_programs/county_reports/core/form_6a.h"

#include <QSet>

namespace korvane {
namespace {

struct RiskFactor {
    QString number;
    QString name;
    QStringList prefixes; ///< An order belongs to the factor when its number begins with one of these.
};

// A short prefix takes in a whole section: "3-201" matches "3-201.11". Factors may overlap:
// "3-701.11" stands under both 1 and 3, so one such order counts against both.
std::vector<RiskFactor> risk_factors()
{
    return {
        {"1",
         "Unsafe source",
         {"3-202.12", "3-201", "3-202.13", "3-202.14", "3-202.15", "3-202.16", "3-202.17", "3-202.19", "3-701.11",
          "5-101", "5-102.11", "5-203.14", "5-205.12"}},
        {"2", "Employee health", {"2-201"}},
        {"3",
         "Personal hygiene and hand washing",
         {"2-301.11", "2-301.12", "2-301.14", "2-401.11", "2-401.12", "2-403.11", "3-301.11", "3-301.12", "3-701.11"}},
        {"4", "Management knowledge", {"2-101.11", "2-102.11"}},
        {"5", "Inadequate cooking", {"3-401", "3-302.13"}},
        {"6a", "Hot holding", {"3-501.16A"}},
        {"6b", "Cold holding", {"3-501.16B"}},
        {"6c", "Cooling", {"3-501.14"}},
        {"6d", "Reheating", {"3-403.11"}},
        {"6e", "Other", {"3-202.11", "3-402.11", "3-501.17", "3-501.18", "3-501.19", "4-204.111"}},
        {"7",
         "Cross contamination",
         {"3-302.11", "3-304.11", "4-502.12", "4-601.11", "4-602.11", "4-603.17", "4-702.11"}},
        {"8", "Certified food manager", {"1-101.02", "1-101.04", "1-101.01"}},
    };
}

/// The inspections of one visit kind, and where each uncleared order number was cited on them.
class Visits {
public:
    Visits(Database& db, const CountyRun& run, bool announced)
    {
        // A State run finds food establishments by category, a local run by the food flag in
        // local_cat.
        const Condition food_scope = run.state_agency
                                         ? holds_category(county_food_categories())
                                         : Condition{"l.estab IN (SELECT estab FROM local_cat WHERE food)"};
        const Condition where = Condition{"h.insptype = '1' AND h.announced_insp = ?", {announced}} &&
                                in_period(run, "h.inspdate") && in_county(run, "l.cnty_code") && food_scope;
        // The LEFT JOIN keeps inspections without uncleared orders, which must still count in the
        // total. For that reason the clrd test sits in the ON clause; in the WHERE clause it would
        // remove those rows.
        Query rows = db.query("SELECT h.rptnumber, h.licennum, d.order_num FROM foodinsp h"
                              " JOIN licenz l ON l.estab = h.licennum"
                              " LEFT JOIN food_det d ON d.rptnumber = h.rptnumber AND NOT d.clrd WHERE " +
                                  where.sql,
                              where.arguments);
        while (rows.next()) {
            const QString rptnumber = rows.text(0);
            reports_ << rptnumber;
            // Sets absorb repeats: an order cited twice on one report gives one report, and the
            // same order on two reports of one establishment gives one occurrence.
            Citations& citations = by_order_[rows.text(2)];
            citations.reports << rptnumber;
            citations.establishments << rows.text(1);
        }
    }

    int total() const { return int(reports_.size()); }

    // A report fails a factor once, however many of its orders match, so the report numbers are
    // merged in a set, while occurrences are added up per order number. Take 8 inspections, where
    // one report has two matching orders and a report at another establishment has one: notcomply
    // is 2, totalcomply 6, percent 75 and occurrences 3.
    FactorCompliance compliance(const RiskFactor& factor) const
    {
        FactorCompliance result;
        QSet<QString> failed;
        for (const auto& [order_num, citations] : by_order_) {
            const auto begins_with = [&number = order_num](const QString& prefix) { return number.startsWith(prefix); };
            if (std::ranges::any_of(factor.prefixes, begins_with)) {
                failed += citations.reports;
                result.occurrences += int(citations.establishments.size());
            }
        }
        result.notcomply = int(failed.size());
        result.totalcomply = total() - result.notcomply;
        result.percent = total() > 0 ? 100.0 * result.totalcomply / total() : 0;
        return result;
    }

private:
    struct Citations {
        QSet<QString> reports;
        QSet<QString> establishments;
    };

    QSet<QString> reports_;
    std::unordered_map<QString, Citations> by_order_;
};

} // namespace

Form6a form_6a(Database& db, const CountyRun& run)
{
    const Visits announced(db, run, true);
    const Visits unannounced(db, run, false);
    Form6a form{announced.total(), unannounced.total()};
    for (const RiskFactor& factor : risk_factors())
        form.rows.push_back({factor.number, factor.name, announced.compliance(factor), unannounced.compliance(factor)});
    return form;
}

} // namespace korvane

/*
 * Gives each sample subject a past of inspections with their orders, readings and forms.
 * plan_visits draws all dates first and sorts them; add_history then walks through them from the
 * oldest, numbers each report and hands it to the KindHistory of its kind. The orders left open by
 * one report are kept per subject and passed to the next, so the visits must be handled in order
 * of date.
 */
#include "cfp_form/core/cfp_calculation.h"
#include "cfp_form/core/cfp_items.h"
#include "new_installation/sample_tools.h"
#include "records/inspection.h"
#include "records/pool_checks.h"
#include "records/report_numbers.h"
#include "records/setup.h"
#include "records/text.h"

#include <deque>

namespace korvane::sample {
namespace {

constexpr const char* order_comments[] = {
    "",
    "Discussed with the person in charge.",
    "Seen in two places during the walk-through.",
    "A work order has been placed.",
    "The operator will send a photo when this is corrected.",
};

// A planned inspection, before it has a number or a header.
struct Visit {
    QDate date;
    // Index into the list of subjects, also used for the open orders in add_history.
    std::size_t subject;
    bool follow_up;
};

/// Full inspections at about the interval of each subject's risk, some with a follow-up; the oldest first.
std::vector<Visit> plan_visits(Dice& dice, const std::vector<Subject>& subjects, QDate today)
{
    std::vector<Visit> visits;
    for (std::size_t index = 0; index < subjects.size(); ++index) {
        const QString& hazard = subjects[index].establishment.hazard;
        // About one year for H, a year and a half for M and two years for the rest.
        const int interval = hazard == u"H" ? 365 : hazard == u"M" ? 548 : 730;
        // The latest full inspection may lie 12 percent further back than the interval, up to 408
        // days for H, so some subjects are overdue today.
        QDate date = today.addDays(-dice.between(0, interval * 112 / 100));
        // Works backwards from the latest inspection. report_count limits all reports together,
        // follow-ups included.
        for (int left = subjects[index].report_count; left > 0; --left) {
            visits.push_back({date, index, false});
            // A follow-up needs a second report left to use and must not lie in the future. At 21
            // days at most it stays well before the next full inspection, which for H comes at
            // least 292 days later.
            if (const QDate again = date.addDays(dice.between(7, 21)); left > 1 && again <= today && dice.chance(35)) {
                visits.push_back({again, index, true});
                --left;
            }
            // Now and then an inspection comes two months or more after it was due.
            date = date.addDays(-dice.between(interval * 80 / 100, interval * 118 / 100));
        }
    }
    // Stable, so visits on the same day keep the order of their subjects and the report numbers
    // come out the same each time.
    std::ranges::stable_sort(visits, {}, &Visit::date);
    return visits;
}

/// Writes the reports of one kind.
class KindHistory {
public:
    // Reads the kind's whole catalogue once. The join adds the category's description and weight,
    // which the orders carry along into the score.
    KindHistory(Database& db, const Kind& kind, Dice& dice)
        : kind_(kind), dice_(dice), headers_(db, kind.header_table), orders_(db, kind.order_table),
          temperatures_(db, "foodtemp"), sanitizers_(db, "food_san"), forms_(db, "fei_report"), pools_(db, "swpldata"),
          operators_(db, "pool_cpo"),
          catalogue_(db.all<Order>(QString("SELECT o.*, o.desc AS ord_desc, c.desc AS categ_desc, c.wt FROM %1 o"
                                           " JOIN %2 c USING (categ) ORDER BY o.rowid")
                                       .arg(kind.catalogue_table, kind.category_table)))
    {
    }

    /// `open` holds the subject's open orders before the report, and after it.
    void add(InspectionHeader header, std::vector<Order>& open)
    {
        // next_orders works on a copy of the open orders, so the list can be emptied and refilled
        // below.
        std::vector<Order> orders = next_orders(header, open);
        open.clear();
        for (Order& order : orders) {
            order.rptnumber = header.rptnumber;
            order.e_num = header.licennum;
            orders_.add({order, header.trans});
            // A cleared order is stored with this report, but adds nothing to its score and is not
            // carried on.
            if (order.clrd)
                continue;
            header.score += order.wt;
            ++(order.tier == u"1" ? header.tier1 : order.tier == u"2" ? header.tier2 : header.tiernon);
            // An order corrected on site counts in the score, but does not stay open for the next
            // visit.
            if (!order.cos)
                open.push_back(order);
        }
        // Stored only after the loop, when score and tier counts are complete.
        headers_.add(header);
        if (kind_.is(KindId::food) && header.insptype == InspectionType::full)
            add_readings(header);
        // Every food report gets a form, follow-ups too, while the readings above belong to full
        // inspections alone.
        if (kind_.is(KindId::food))
            add_cfp_form({.current_insp = header, .current_orders = orders});
        if (kind_.is(KindId::pool))
            add_pool(header, orders);
    }

private:
    // An order as its table holds it, with the header's trans beside it.
    struct StoredOrder {
        Order order;
        bool trans = false;

        // The references point into this object, so they must not outlive it.
        FieldRefs fields()
        {
            FieldRefs all = order.fields();
            all.push_back({"trans", &trans});
            return all;
        }
    };

    // Returns the carried orders, each now cleared or reissued, followed by the newly issued ones.
    std::vector<Order> next_orders(const InspectionHeader& header, std::vector<Order> orders)
    {
        for (Order& carried : orders) {
            carried.clrd = dice_.chance(80);
            carried.clrdate = carried.clrd ? header.inspdate : QDate();
            carried.ord_code = carried.clrd ? OrderCode::cleared : OrderCode::reissued;
        }
        // A full inspection draws one to six new orders, a follow-up at most one.
        const int count = header.insptype == InspectionType::full ? dice_.between(1, 6) : dice_.between(0, 1);
        for (int issued = 0; issued < count && !catalogue_.empty(); ++issued) {
            // A copy, so the catalogue entry stays as it was loaded.
            Order order = dice_.pick(catalogue_);
            order.ord_code = OrderCode::issued;
            order.inspdate = header.inspdate;
            order.cos = dice_.chance(20);
            // An order corrected on site is due the same day, others after one to four whole
            // weeks, such as 7 * 3 = 21 days.
            order.complydate = header.inspdate.addDays(order.cos ? 0 : 7 * dice_.between(1, 4));
            order.comment = dice_.pick(order_comments);
            // An order that is already on the report is dropped and not drawn again, so there may
            // be fewer new orders than count.
            if (std::ranges::find(orders, order.order_num, &Order::order_num) == orders.end())
                orders.push_back(order);
        }
        return orders;
    }

    void add_readings(const InspectionHeader& header)
    {
        // The last value of the cooler's row is true above 41, thus for 42 and 43.
        const int cold = dice_.between(35, 43);
        temperatures_.add(
            {header.rptnumber, header.licennum, "Walk-In Cooler", "Milk", QString::number(cold), {}, {}, cold > 41});
        temperatures_.add(
            {header.rptnumber, header.licennum, "Hot Holding", "Soup", QString::number(dice_.between(140, 175))});
        sanitizers_.add({header.rptnumber, header.licennum, "Chlorine", "Dish machine", "120", "100 ppm", "="});
    }

    void add_cfp_form(const Inspection& report)
    {
        CfpRecord form{.trans = report.current_insp.trans};
        take_header(form, report.current_insp);
        // An item is marked in or gets the last of its own options. All statuses must be set
        // before calculate_cfp runs.
        for (const JudgedItem& item : judged_items())
            form.item(item.number).status = dice_.chance(70) ? CfpStatus::in : item.options.last();
        calculate_cfp(form, report);
        forms_.add(form);
    }

    // Invents the readings of a pool inspection, derives its checks from them and the orders, and
    // adds the operator's row.
    void add_pool(const InspectionHeader& header, const std::vector<Order>& orders)
    {
        PoolData pool{header.rptnumber, header.licennum, header.sub_num, "1", "Indoor", "Swimming Pool", "Chlorine"};
        const double free = dice_.between(10, 40) / 10.0, combined = 0.2;
        pool.free = free;
        pool.comb = combined;
        // Rounded to one decimal, so that the sum carries no binary remainder: 2.3 and 0.2 give 25
        // tenths, stored as 2.5.
        pool.total = qRound(10 * (free + combined)) / 10.0;
        pool.ph = dice_.between(72, 78) / 10.0;
        pool.watertemp = dice_.between(78, 86);
        pool.alk = 10 * dice_.between(6, 12);
        pool.flowrate_min = 80;
        pool.flowrate = dice_.between(80, 110);
        // The checks are stored as the save derives them, so that a reprint agrees with its own orders.
        Inspection report{.kind = &kind_, .current_insp = header};
        // Orders issued now count as current; those carried over, cleared or reissued, count as
        // past. swplordercheck needs both lists filled.
        for (const Order& order : orders)
            (order.ord_code == OrderCode::issued ? report.current_orders : report.past_orders).push_back(order);
        swplordercheck(pool, report);
        pool.insp_date = header.inspdate;
        pool.insp_type = header.insptype;
        pool.time = header.time;
        pools_.add(pool);
        operators_.add({header.rptnumber, header.licennum, header.sub_num, header.inspdate, header.resp_perso,
                        "CPO-" + header.oper_id, header.inspdate.addYears(3), header.inspdate.addYears(-2)});
    }

    const Kind& kind_;
    Dice& dice_;
    Inserter<InspectionHeader> headers_;
    Inserter<StoredOrder> orders_;
    Inserter<Reading> temperatures_;
    Inserter<Reading> sanitizers_;
    Inserter<CfpRecord> forms_;
    Inserter<PoolData> pools_;
    Inserter<PoolOperator> operators_;
    std::vector<Order> catalogue_;
};

// Fills in all that follows from the subject and the visit. The report number and trans are set by
// add_history, the score and tiers by KindHistory::add.
InspectionHeader header_for(Dice& dice, const Subject& subject, const Visit& visit)
{
    InspectionHeader header;
    // A copy that can be changed, because fields() hands out references to the members and the
    // subject is const.
    Establishment e = subject.establishment;
    copy_fields(e.fields(), header.fields());
    // These fields are set by hand because their names differ between the two types, as licennum
    // and estab do.
    header.licennum = e.estab;
    header.certi_num = e.certi_numb;
    header.sub_num = subject.sub_num;
    header.sub_desc = subject.sub_desc;
    header.lic_cat = subject.categories().join(",  ");
    header.exp_date = QDate(visit.date.year(), 12, 31);
    header.inspdate = visit.date;
    // Falls on a quarter of an hour from 8:00 to 16:00, as 32 quarters are eight hours.
    header.time = time_text(QTime(8, 0).addSecs(15 * 60 * dice.between(0, 32)));
    header.insptype = visit.follow_up ? InspectionType::follow_up : InspectionType::full;
    // A follow-up is always announced, a full inspection now and then.
    header.announced_insp = visit.follow_up || visit.date.day() % 5 == 0;
    header.closure = 1;
    header.comment = dice.chance(40) ? "Reviewed this report with " + e.resp_perso + '.' : QString();
    return header;
}

} // namespace

void add_history(Database& db, Dice& dice, const std::vector<Subject>& subjects, QDate today)
{
    // The inspector's id and the download date come from here, so the agency must be set up first.
    const Setup setup = load_setup(db);
    // A deque builds each element in place and does not relocate it, so KindHistory need not be
    // movable. The order is that of kinds(), by which the visits pick their entry below.
    std::deque<KindHistory> histories;
    for (const Kind& kind : kinds())
        histories.emplace_back(db, kind, dice);

    // One inspector can number only 8,999 reports of a kind in a year, so a large sample has colleagues.
    const std::size_t inspectors = 1 + subjects.size() / 1500;
    // One list for each subject, so a sub-facility's orders stay apart from those of its
    // establishment.
    std::vector<std::vector<Order>> open_orders(subjects.size());
    QHash<QString, int> used;
    for (const Visit& visit : plan_visits(dice, subjects, today)) {
        const Subject& subject = subjects[visit.subject];
        // Of 3200 subjects each of three inspectors gets a third, and a subject keeps its
        // inspector for all visits. Number 0 is the inspector of the setup; the others are S101,
        // S102 and so on.
        const std::size_t colleague = visit.subject % inspectors;
        const QString inspector = colleague == 0 ? setup.insp_id : QString("S%1").arg(100 + colleague);
        const QString stem = inspector + visit.date.toString("yy");

        InspectionHeader header = header_for(dice, subject, visit);
        // Counted apart for each kind, inspector and year. The counter starts at 0 and is raised
        // first, so KR14's first report of a kind in year 24 is KR14241001.
        header.rptnumber = stem + QString::number(1000 + ++used[subject.kind->archive_letter + stem]);
        header.trans = visit.date <= setup.download_date;
        // Relies on the kinds being numbered from 1 in the order of kinds().
        histories[subject.kind->number() - 1].add(header, open_orders[visit.subject]);
        // Only the setup's own inspector goes on numbering this year. As the visits run from old
        // to new, the last number stored for a kind is its highest.
        if (colleague == 0 && visit.date.year() == today.year())
            store_report_number(db, *subject.kind, header.rptnumber);
    }
}

} // namespace korvane::sample

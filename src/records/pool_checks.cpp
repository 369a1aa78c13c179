/*
 * Derives a pool's safety flags from the orders of its report. A fixed table links each flag to
 * the order numbers that fail it; swplordercheck() walks the table and writes the flags, while
 * settle_check() marks one as settled so that later walks leave it alone.
 */
#include "records/pool_checks.h"

namespace korvane {
namespace {

bool any_fails(const std::vector<Order>& orders, const PoolCheck& check)
{
    return std::ranges::any_of(orders, [&](const Order& order) {
        const QString number = order.matched_number();
        const auto begins_number = [&](const QString& start) { return number.startsWith(start); };
        // An order with `deleted` or `clrd` set fails nothing. The others match by prefix: "07C"
        // also takes in "07C1".
        return !order.deleted && !order.clrd && std::ranges::any_of(check.orders, begins_number);
    });
}

} // namespace

std::span<const PoolCheck> pool_checks()
{
    // A check's place in this table is also its bit in `settled_checks`, so both functions below
    // rely on the same order.
    static const PoolCheck all[] = {
        {"drain_covers", &PoolData::drain_covers, "Approved Drain Covers In Place", {"30B1", "16B1"}},
        {"pool_access",
         &PoolData::pool_access,
         "Pool Access Door/Gate/Cover Secure",
         {"07A1", "07A2", "07A3", "07B1", "07B2", "07C", "07C1"}},
        {"life_equip",
         &PoolData::life_equip,
         "Proper Life Saving Equipment Available",
         {"06B1", "06B2", "06D1", "06D2"}},
        {"ladders",
         &PoolData::ladders,
         "Steps, Ladders, and Handholds Safe/Secure",
         {"24A1", "24A2", "24B1", "24C1", "24C2", "24D1", "24E1", "24E2"}},
        {"records", &PoolData::records, "Complete Pool Records and Documentation", {"03A1", "03B1"}},
        {"lg_staff", &PoolData::lg_staff, "Required Life Guard Staff or Sign Posted", {"04A1", "04B1", "04B2", "04C1"}},
    };
    return all;
}

void swplordercheck(PoolData& pool, const Inspection& report)
{
    for (std::size_t place = 0; place < pool_checks().size(); ++place) {
        const PoolCheck& check = pool_checks()[place];
        if (!pool.settled_checks[place])
            pool.*check.flag = !any_fails(report.current_orders, check) && !any_fails(report.past_orders, check);
    }
}

void settle_check(PoolData& pool, const QString& field)
{
    // A field that names no check finds nothing and changes nothing, so callers need not sort out
    // the checks first.
    const auto check = std::ranges::find(pool_checks(), field, &PoolCheck::field);
    if (check != pool_checks().end())
        pool.settled_checks.set(check - pool_checks().begin());
}

} // namespace korvane

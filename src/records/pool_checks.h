#pragma once

#include "records/inspection.h"

namespace korvane {

/// One of the six safety checks of a pool.
struct PoolCheck {
    const char* field;
    bool PoolData::*flag;
    const char* caption;
    QStringList orders; ///< An open order whose number begins with one of these fails the check.
};

std::span<const PoolCheck> pool_checks();

/// Derives those of the pool's checks that are not settled from the report's open orders. Every pool of a report is
/// printed and saved with its checks so, and the pool data shows them so for the pool in view.
void swplordercheck(PoolData& pool, const Inspection& report);
/// If `field` is a check's, it keeps its value from now on.
void settle_check(PoolData& pool, const QString& field);

} // namespace korvane

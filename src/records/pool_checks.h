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

/// Derives the checks from the report's open orders, for every pool whose checks are not settled.
void swplordercheck(Inspection& report);

} // namespace korvane

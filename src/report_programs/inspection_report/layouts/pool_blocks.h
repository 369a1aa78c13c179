#pragma once

#include "printing/pager.h"
#include "records/inspection.h"

namespace korvane {

Band pool_operator_band(const PoolOperator& certificate);
/// One pool's chemistry, safety checks, flow, comment and photos.
void add_pool_block(Pager& pager, const PoolData& pool);

} // namespace korvane

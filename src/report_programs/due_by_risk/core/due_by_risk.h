#pragma once

#include "database/rows.h"

namespace korvane {

/// The active licensed establishments of one risk whose date in `insp_status` lies before `before`, by county, city
/// and name.
std::unique_ptr<Rows> due_by_risk(Database& db, const QString& hazard, QDate before);
/// The active licensed establishments of any risk whose latest full inspection of a kind falls due within `grace_days`.
std::unique_ptr<Rows> due_with_grace(Database& db, QDate today, int grace_days);

} // namespace korvane

#pragma once

#include "database/condition.h"
#include "database/database.h"

namespace korvane {

/// What one run of a county form counts.
struct CountyRun {
    QString cnty_code; ///< Empty for every county.
    QString cnty_name;
    std::optional<int> year; ///< Empty for every year.
    bool state_agency = true;
};

Condition in_county(const CountyRun& run, const QString& field);
Condition in_period(const CountyRun& run, const QString& field);
/// The licensed establishment `l` holds a category that begins with one of `codes`.
Condition holds_category(const QStringList& codes);

/// The categories by which a State agency's forms know a food establishment.
QStringList county_food_categories();

} // namespace korvane

#pragma once

#include "database/database.h"

namespace korvane {

/// What one run of a county form counts.
struct CountyRun {
    QString cnty_code; ///< Empty for every county.
    QString cnty_name;
    std::optional<int> year; ///< Empty for every year.
    bool state_agency = true;
};

/// A piece of a WHERE clause with the values of its placeholders.
struct Condition {
    QString sql = "1";
    QVariantList arguments;
};

Condition operator&&(const Condition& first, const Condition& second);

Condition in_county(const CountyRun& run, const QString& field);
Condition in_period(const CountyRun& run, const QString& field);
/// `field` begins with one of `codes`, compared with case.
Condition starts_with_any(const QString& field, const QStringList& codes);
/// The licensed establishment `l` holds a category that begins with one of `codes`.
Condition holds_category(const QStringList& codes);

/// The categories by which a State agency's forms know a food establishment.
QStringList county_food_categories();

} // namespace korvane

#pragma once

#include <QStringList>
#include <QVariantList>

namespace korvane {

/// A piece of a WHERE clause with the values of its placeholders. The default one holds for every row.
struct Condition {
    QString sql = "1";
    QVariantList arguments;

    /// Narrows the condition to the rows that also meet `other`.
    Condition& operator&=(const Condition& other);
};

Condition operator&&(Condition first, const Condition& second);

/// `field` begins with one of `prefixes`, of which there is at least one. Letter case counts.
Condition starts_with_any(const QString& field, const QStringList& prefixes);

} // namespace korvane

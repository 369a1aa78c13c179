/*
 * Joins pieces of SQL and their values in the same order, so that each placeholder still meets its
 * own argument.
 */
#include "database/condition.h"

namespace korvane {

Condition& Condition::operator&=(const Condition& other)
{
    // Without the brackets, an OR inside either side would escape the AND.
    sql = QString("(%1) AND (%2)").arg(sql, other.sql);
    arguments += other.arguments;
    return *this;
}

Condition operator&&(Condition first, const Condition& second)
{
    return first &= second;
}

Condition starts_with_any(const QString& field, const QStringList& prefixes)
{
    // Two prefixes give "(instr(f, ?) = 1 OR instr(f, ?) = 1)".
    return {'(' + QStringList(prefixes.size(), "instr(" + field + ", ?) = 1").join(" OR ") + ')',
            QVariantList(prefixes.begin(), prefixes.end())};
}

} // namespace korvane

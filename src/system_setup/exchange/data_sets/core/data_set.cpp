/*
 * Spells a set's kind for its marker, so directories becomes "1", and builds its files' paths.
 */
#include "system_setup/exchange/data_sets/core/data_set.h"

#include "platform/paths.h"

namespace korvane {

QString exp_type(SetType type)
{
    return QString::number(int(type));
}

QString set_file(const QString& folder, const QString& table)
{
    return path_below(folder, {table + ".dbf"});
}

} // namespace korvane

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

QStringList directory_tables()
{
    return {"licenz", "nonlicenz", "l_type", "subfacility", "local_cat", "address2", "estab_info"};
}

QStringList inspection_tables()
{
    QStringList names;
    for (const Kind& kind : kinds())
        names << kind.header_table << kind.detail_tables();
    return names << cfp_table;
}

} // namespace korvane

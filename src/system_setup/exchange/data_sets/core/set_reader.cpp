/*
 * Reads one DBF file of a set as rows whose values stand in the order of fields(), so that callers
 * can find a value by its field's index.
 */
#include "system_setup/exchange/data_sets/core/set_reader.h"

#include "system_setup/exchange/data_sets/core/data_set.h"

namespace korvane {

SetReader::SetReader(const QString& folder, const QString& table_name, const QStringList& left_out)
    : table_(korvane::table(table_name)), file_(set_file(folder, table_name), table_, {})
{
    for (const Field& field : table_.fields) {
        // An optional field that the file lacks is passed over here; any other missing one still
        // reaches take(), and the file is refused.
        if (field.serial || left_out.contains(field.name) || (is_optional(field.name) && !file_.find_field(field.name)))
            continue;
        file_.take(field.name, field);
        fields_ << field.name;
    }
}

bool SetReader::is_optional(const QString& field) const
{
    static const QHash<QString, QStringList> optional = {
        {"licenz", {"cfm_date"}},
        {"nonlicenz", {"oper_id", "oper_type", "cfm_date"}},
        {"estab_info", {"print", "map", "pict"}},
        {"subfacility", {"isdeleted"}},
        {"foodinsp", {"critical", "noncrit"}},
        {"food_det", {"noncritica"}},
        {"foodtemp", {"deleted"}},
        {"food_san", {"deleted"}},
        {"lodginsp", {"critical", "noncrit"}},
        {"mhrcinsp", {"violat"}},
        {"swplinsp", {"violat"}},
        {"swpldata", {"lg_staff", "sub_num"}},
        {"youthinsp", {"violat"}},
        {"fei_report", {"cnty_code"}},
    };
    // A table without an entry has no optional fields.
    return optional.value(table_.name).contains(field);
}

void SetReader::for_each_row(const Progress& progress, const std::function<bool(const QVariantList&)>& use,
                             std::vector<AlteredText>& noted)
{
    std::vector<AlteredText> texts;
    for (qint64 done = 1; file_.next(); ++done) {
        texts.clear();
        // Notes on a row that `use` did not store are dropped. Thus an overlong text in a report
        // that is already held does not make merge_data_set() refuse the set.
        if (use(file_.fitted_row(&texts)))
            std::ranges::move(texts, std::back_inserter(noted));
        progress(done, count());
    }
}

} // namespace korvane

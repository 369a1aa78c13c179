#include "estab_directory/search/core/search.h"

namespace korvane {

std::unique_ptr<Rows> search_establishments(Database& db, const QString& word)
{
    return std::make_unique<QueryRows>(
        db,
        Selection{"licenz NOT INDEXED",
                  "holds_folded(?, name, addr1, city, estab, oper_id, fone)",
                  {word.trimmed().toCaseFolded()},
                  "name, rowid"},
        std::vector<Column>{sortable("Name", "name", 28), sortable("Address", "addr1", 22),
                            sortable("City", "city", 16), sortable("Estab ID", "estab", 8),
                            sortable("Operator ID", "oper_id", 6), sortable("Phone", "fone", 12)});
}

std::optional<qint64> find_first_licensed(Database& db, SearchBy field, const QString& text)
{
    static constexpr const char* fields[] = {"name", "estab", "oper_id", "fone", "olname"};
    return db.first<qint64>(
        QString("SELECT rowid FROM licenz WHERE instr(fold(trim(%1)), ?) = 1 ORDER BY cnty_code, name")
            .arg(fields[int(field)]),
        {text.trimmed().toCaseFolded()});
}

} // namespace korvane

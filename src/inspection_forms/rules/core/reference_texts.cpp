/*
 * Describes the two tables of long texts and reads them by column, one column for each chapter.
 */
#include "inspection_forms/rules/core/reference_texts.h"

namespace korvane {

QString ReferenceTexts::text(Database& db, const Chapter& chapter) const
{
    // value(0) gives an empty string when the list has no entry.
    return all_texts(db, chapter).value(0);
}

QStringList ReferenceTexts::all_texts(Database& db, const Chapter& chapter) const
{
    // Names of columns and tables cannot be bound as parameters, so they go into the statement
    // itself and must come from constants such as those below.
    return db.texts(QString("SELECT %1 FROM %2 ORDER BY rowid").arg(chapter.field, table));
}

const ReferenceTexts& rules()
{
    // Static, because pages keep references to it and to its chapters. The chapters must stay in
    // the order of the kind numbers, by which the viewer picks its tab.
    static const ReferenceTexts texts{
        .title = "Rules and Regulations",
        .icon = "books",
        .table = "rules",
        .menu_name = "mnurules",
        .chapters = {{"foodcode", "Food & Beverage Rules"},
                     {"lodg", "Lodging Rules"},
                     {"mhrccode", "MHP/RCA Rules"},
                     {"swplcode", "Pool/Spa Rules"},
                     {"youth", "Youth Camps"}},
    };
    return texts;
}

const ReferenceTexts& standard_orders()
{
    static const ReferenceTexts texts{
        .title = "Standard Orders",
        .icon = "law",
        .table = "standard_orders",
        .menu_name = "mnustandardsrch",
        .chapters = {{"food", "Food & Beverage"},
                     {"lodging", "Lodging"},
                     {"mhrc", "MHP/RCA"},
                     {"swpl", "Pool/Spa"},
                     {"youth", "Youth Camps"}},
    };
    return texts;
}

} // namespace korvane

#pragma once

#include "database/database.h"

namespace korvane {

/// A table that holds one long text for each kind of inspection. Nothing in the system writes it.
struct ReferenceTexts {
    struct Chapter {
        QString field;
        QString caption;
    };

    QString title;
    QString icon;
    QString table;
    QString menu_name;
    std::vector<Chapter> chapters; ///< In the order of the kinds.

    /// From the table's first record; empty if it has none.
    QString text(Database& db, const Chapter& chapter) const;
    /// From every record.
    QStringList all_texts(Database& db, const Chapter& chapter) const;
};

const ReferenceTexts& rules();
const ReferenceTexts& standard_orders();

} // namespace korvane

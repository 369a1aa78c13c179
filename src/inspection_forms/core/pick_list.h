#pragma once

#include "records/installation.h"

namespace korvane {

/// The products or items from which a reading's is picked. Changes to it are stored at once.
struct PickList {
    struct Item {
        qint64 rowid = 0;
        QString item_desc;

        KORVANE_FIELDS(rowid, item_desc)
    };

    QString table;
    QString order;
    QString new_item_title;
    QString new_item_default;

    std::vector<Item> items(Database& db) const;
    /// Asks for a new item and stores it. Nothing if the answer names none.
    std::optional<Item> add_item(Installation& site) const;
};

PickList san_items();
PickList temp_items();

} // namespace korvane

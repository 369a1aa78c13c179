#pragma once

#include "estab_directory/row_editing/ui/row_form.h"

namespace korvane {

class RowsView;

using StoreCell = std::function<void(qint64 rowid, const QString& field, const QVariant& value)>;

/// Lets the user edit the columns of `view` from `first_column` on as the fields of `table` that their expressions
/// name. Each edit is stored, by `store` if it is more than the one field, and the list is read anew.
void edit_in_place(const Acting& owner, RowsView* view, const QString& table, int first_column = 0,
                   StoreCell store = {});

} // namespace korvane

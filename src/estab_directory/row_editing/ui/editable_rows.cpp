#include "estab_directory/row_editing/ui/editable_rows.h"

#include "records/table_files.h"
#include "widgets/bound_form.h"
#include "widgets/rows_view.h"

namespace korvane {

void edit_in_place(const Acting& owner, RowsView* view, const QString& table_name, int first_column, StoreCell store)
{
    const std::vector<Column>& columns = view->rows().columns();
    for (int column = first_column; column < int(columns.size()); ++column)
        view->set_editable(column, table(table_name).field(columns[column].expression), travels(table_name));

    if (!store)
        store = std::bind_front(store_field, std::ref(owner.db()), table_name);
    QObject::connect(view, &RowsView::cell_edited, view, [=, &owner](qint64 rowid, int column, const QVariant& value) {
        const QString field = view->rows().columns()[column].expression;
        const bool is_text = value.typeId() == QMetaType::QString;
        const QVariant kept = is_text ? table(table_name).field(field).fitted(value) : value;
        owner.attempt([&] {
            store(rowid, field, kept);
            view->reload();
        });
    });
}

} // namespace korvane

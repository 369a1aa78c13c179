#pragma once

#include "widgets/bound_form.h"
#include "widgets/rows_view.h"

#include <QScopedValueRollback>

namespace korvane {

/// A list of records that are held in memory, with a form for the current one. What is entered in the list's cells or
/// in the form's controls reaches the record at once, and shows in both.
template <Record R>
class RecordList : public RowsView {
public:
    /// Each column's expression is a field. `records` must outlive the list; reload() after changing it from outside.
    RecordList(const QString& name, const QString& table_name, std::vector<R>& records, std::vector<Column> columns)
        : RowsView(name), table_(table(table_name)), records_(records),
          form_(new BoundForm(this, table_name, shown_.fields()))
    {
        connect(this, &RowsView::current_row_changed, this, [this] { show_current(); });
        connect(this, &RowsView::cell_edited, this, [this](qint64 place, int column, const QVariant& value) {
            change(records_.at(place), rows().columns()[column].expression, value);
        });
        connect(form_, &BoundForm::edited, this, [this](const QString& field) {
            const QScopedValueRollback typing(typing_, true);
            if (R* record = current())
                change(*record, field, field_of(shown_.fields(), field).get());
        });
        set_rows(std::make_unique<ValueRows>(columns, [this, columns] { return values(columns); }));
    }

    /// Its controls are disabled while the list is empty, from the next reload() on.
    BoundForm& form() { return *form_; }
    R* current() { return current_row() < 0 ? nullptr : &records_.at(current_row()); }

    /// Lets the user edit these fields' columns. A field that the table lacks is a mark.
    void allow_editing(const QStringList& fields)
    {
        for (const QString& field : fields) {
            const Field* stored = table_.find(field);
            set_editable(rows().column_of(field), stored ? *stored : Field{field, FieldType::logical});
        }
    }

    /// Is told of each change that the user makes, and may change the record further.
    std::function<void(R& record, const QString& field)> after_edit;

private:
    std::vector<QVariantList> values(const std::vector<Column>& columns)
    {
        std::vector<QVariantList> all;
        for (R& record : records_) {
            const FieldRefs fields = record.fields();
            QVariantList& cells = all.emplace_back();
            for (const Column& column : columns)
                cells << field_of(fields, column.expression).get();
        }
        return all;
    }

    void change(R& record, const QString& field, const QVariant& value)
    {
        field_of(record.fields(), field).set(value);
        if (after_edit)
            after_edit(record, field);
        reload();
    }

    void show_current()
    {
        if (typing_)
            return; // showing the text anew would move the cursor
        shown_ = current() ? *current() : R();
        form_->load();
        form_->set_enabled(current() != nullptr);
    }

    const Table& table_;
    std::vector<R>& records_;
    R shown_;
    BoundForm* form_;
    bool typing_ = false;
};

} // namespace korvane

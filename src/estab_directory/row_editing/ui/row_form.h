#pragma once

#include "estab_directory/row_editing/core/stored_row.h"
#include "widgets/bound_form.h"
#include "widgets/screen.h"

namespace korvane {

namespace detail {

/// A base class, so that the record is there before the BoundForm that refers to it.
template <class Row>
struct HeldRow {
    Row row_;
};

} // namespace detail

/// A form over one stored row, which writes each field as the user finishes it. After a write that failed it shows
/// what is stored; while there is no row, its controls are blank and disabled. `Row` has a member `rowid`.
template <Record Row>
class RowForm : private detail::HeldRow<Row>, public BoundForm {
public:
    using Read = std::function<std::optional<Row>()>;
    using Store = std::function<void(const QString& field, const QVariant& value)>;

    /// `owner` is a Page or a Dialog. `store` is for a write that is more than the one field.
    template <class Owner>
    RowForm(Owner* owner, const QString& table, Read read, Store store = {})
        : BoundForm(owner, table, this->row_.fields()), read_(std::move(read))
    {
        if (!store) {
            store = [=, this](const QString& field, const QVariant& value) {
                store_field(owner->db(), table, row().rowid, field, value);
            };
        }
        connect(this, &BoundForm::committed, this, [=, this](const QString& field, const QVariant& value) {
            if (!owner->attempt([&] { store(field, value); }))
                owner->attempt([this] { refresh(); });
        });
    }

    const Row& row() const { return this->row_; }
    bool has_row() const { return row().rowid != 0; }

    /// Stores what is being typed into the row shown so far, and then reads and shows the row that is to be shown now.
    void refresh()
    {
        commit();
        this->row_ = read_().value_or(Row());
        load();
        if (std::exchange(enabled_, has_row()) != has_row())
            set_enabled(enabled_);
    }

private:
    Read read_;
    bool enabled_ = true;
};

} // namespace korvane

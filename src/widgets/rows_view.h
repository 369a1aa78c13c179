#pragma once

#include "database/rows.h"

#include <QTableView>

namespace korvane {

class RowsModel;

/// A list with a current row. It asks its Rows only for what is in sight. A click on the heading of a column that
/// sorts does so ascending, or descending when Ctrl alone is held.
class RowsView : public QTableView {
    Q_OBJECT

public:
    /// Answers a role other than the text for one cell, such as a colour or an icon; invalid for the default.
    using Decorator = std::function<QVariant(int row, int column, int role)>;

    /// `name` is what a screen reader calls the list.
    explicit RowsView(const QString& name, std::unique_ptr<Rows> rows = {}, QWidget* parent = nullptr);

    /// Shows other rows, from the first.
    void set_rows(std::unique_ptr<Rows> rows);
    /// Sort and reload through the view, never through this.
    Rows& rows() const;
    int row_count() const { return rows().size(); }

    /// -1 only while there are no rows.
    int current_row() const { return currentIndex().row(); }
    std::optional<qint64> current_key() const;
    /// The current row's value in the column with this expression.
    QVariant current_value(const QString& expression) const;
    void set_current_row(int row);
    /// False, with the current row unchanged, if no row has the key.
    bool set_current_key(qint64 key);

    /// Reads the rows anew and stays on the current one, or in its place if it is gone.
    void reload();
    /// Sorts and goes to the first row.
    void sort_by(int column, Qt::SortOrder order);

    void set_decorator(Decorator decorator);
    /// Lets the user edit a column's cells as values of `field`. The receiver of cell_edited() stores and reloads.
    /// A text that `travels` keeps to the characters that the files of data sets and of the central office can carry.
    void set_editable(int column, const Field& field, bool travels = false);
    /// Hands on what is being typed into a cell, and ends the editing.
    void commit_cell();
    /// What an empty list says instead of showing nothing.
    void set_empty_text(const QString& text);
    /// Makes a right click anywhere in the list, or the menu key, clear the choice of rows, on the chosen row too.
    void clear_choice_on_right_click();

signals:
    /// Another row is current, or the rows were read anew.
    void current_row_changed();
    void cell_edited(qint64 key, int column, const QVariant& value);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void change_rows(const std::function<void()>& change, const std::function<int()>& row_afterwards);
    void share_width();

    RowsModel* model_;
    QString empty_text_;
    std::optional<std::pair<int, Qt::SortOrder>> sorted_;
    bool changing_ = false;
    bool right_click_clears_ = false;
};

} // namespace korvane

#pragma once

#include "database/record.h"
#include "database/schema.h"
#include "widgets/date_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <functional>

namespace korvane {

/// One entry of a drop-down list, and the value that it stands for.
struct Choice {
    QString text;
    QVariant value;
};

/// Makes controls that show and edit the fields of one record, limited to the widths that the table gives them.
///
/// A text of a table that leaves the installation keeps only what its files can carry: other characters are left out as
/// they are typed or pasted, and the user is told so at the box. What the box held, which may have come with the
/// office's files or a data set, stays until the user removes it.
///
/// Every keystroke reaches the record at once. To show another row, assign it to the record and call load().
/// A screen that stores as the user goes listens to committed(). The caller places the controls; each has its
/// field's name as objectName.
class BoundForm : public QObject {
    Q_OBJECT

public:
    /// `record` must outlive the controls: as a rule it is a member of `parent`.
    BoundForm(QWidget* parent, const QString& table, FieldRefs record);

    QLineEdit* line(const QString& field);
    /// Read-only, for a field of any type, also one that the table does not store.
    QLineEdit* display(const QString& field);
    QPlainTextEdit* memo(const QString& field);
    QCheckBox* check(const QString& field, const QString& caption);
    DateBox* date(const QString& field);
    /// For a field that may be blank, the box can be emptied, and shows empty while the field is blank.
    QDoubleSpinBox* number(const QString& field);
    /// Shows no entry while the field holds none of the values.
    QComboBox* choice(const QString& field, const std::vector<Choice>& choices);
    /// A box that takes one of `texts`, or anything typed.
    QComboBox* suggest(const QString& field, const QStringList& texts);

    /// Binds a control of another sort: `show` displays a value, and the control reports changes through set().
    void bind(QWidget* control, const QString& field, std::function<void(const QVariant&)> show);
    QVariant value(const QString& field) const { return field_of(record_, field).get(); }
    /// Changes a field as the user would have: it is shown and committed.
    void set(const QString& field, const QVariant& value);

    /// Shows the record as it is now. Emits nothing.
    void load();
    /// Disables every control, for when there is no record to show.
    void set_enabled(bool enabled);

    /// Commits what has been typed into a control that the user has not left yet.
    void commit();
    /// The same for every form, and every cell of a list, below `root`.
    static void commit_all(const QWidget* root);

signals:
    /// The record has changed, perhaps by one keystroke.
    void edited(const QString& field);
    /// The user has finished changing a field.
    void committed(const QString& field, const QVariant& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        QWidget* control;
        QString field;
        std::function<void(const QVariant&)> show;
    };

    void edit(const QString& field, const QVariant& value, const QWidget* source);
    void show(const Binding& binding);

    const Table& table_;
    const bool travels_;
    FieldRefs record_;
    std::vector<Binding> bindings_;
    QStringList uncommitted_;
    bool showing_ = false;
};

/// Refuses what is typed or pasted into `box` beyond `length` characters.
void limit_length(QPlainTextEdit* box, int length);
/// Leaves out of what is typed or pasted into `box`, for a text that goes into a data set or to the central office,
/// what their files cannot carry, and tells the user so, as a BoundForm does. What the box holds stays, and so does
/// what there is to undo, but for a paste of which something was left out.
void keep_to_travelling_characters(QLineEdit* box);
void keep_to_travelling_characters(QPlainTextEdit* box);
/// A box for the numbers that `field` can hold, from 0; for a field that may be blank, also the blank.
QDoubleSpinBox* number_box(const Field& field);
/// Makes `lowest` the lowest number that a box of number_box() takes. Use it in place of setMinimum(), which would
/// move the blank of a box that may be blank.
void set_lowest(QDoubleSpinBox* box, double lowest);

} // namespace korvane

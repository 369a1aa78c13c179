#pragma once

#include "records/installation.h"
#include "widgets/bound_form.h"
#include "widgets/time_box.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

// Small controls that several of the inspection screens and dialogs use.

namespace korvane {

/// Hours, minutes and seconds on the 24-hour clock.
TimeBox* time_picker(QTime time);
/// The empty list through which one jumps to a category of orders.
QComboBox* category_drop_down();
/// A memo field's text, to be read only.
QPlainTextEdit* read_only_memo(BoundForm& form, const QString& field);
/// `control` below its caption.
QLayout* captioned(const QString& text, QWidget* control);
/// Makes what is typed on entering `box`, by whatever means, replace its content.
void select_on_entry(QWidget* box);

template <class Control>
Control* with_tip(Control* control, const QString& tooltip)
{
    control->setToolTip(tooltip);
    if (control->accessibleName().isEmpty() && !qobject_cast<QAbstractButton*>(control))
        control->setAccessibleName(tooltip);
    return control;
}

/// The options of "Inspection Type", of which the first is chosen.
class TypeOptions : public QGroupBox {
public:
    explicit TypeOptions(const QStringList& type_codes);

    QString insp_option() const { return QString::number(options_->checkedId()); }

private:
    QButtonGroup* options_;
};

/// A running clock, which "Change Time" replaces by a time picker.
class TimeChoice : public QWidget {
    Q_OBJECT

public:
    explicit TimeChoice(const Clock& clock);

    QTime time() const;

signals:
    void switched();

private:
    void show_clock();

    const Clock& clock_;
    TimeBox* picker_;
    QCheckBox* change_;
};

} // namespace korvane

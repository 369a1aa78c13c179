/*
 * Builds small controls for the inspection screens: a few preset widgets, a group of type options,
 * and a clock that can be switched to a time entered by hand. The clock and the picker share one
 * box, and the check box decides which of them time() reads.
 */
#include "inspection_forms/ui/controls.h"

#include "records/inspection.h"
#include "widgets/layouts.h"

#include <QRadioButton>
#include <QTimer>

namespace korvane {
namespace {

class SelectingOnEntry : public QObject {
public:
    using QObject::QObject;

    // Only entry by mouse is handled; with Tab, Qt's line edits select their content themselves.
    // The call is by name, so the box must have a selectAll() slot. False lets the box handle the
    // event as usual.
    bool eventFilter(QObject* box, QEvent* event) override
    {
        // The click that brings the focus would undo a selection made before it is handled.
        if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            QMetaObject::invokeMethod(box, "selectAll", Qt::QueuedConnection);
        return false;
    }
};

} // namespace

TimeBox* time_picker(QTime time)
{
    auto* picker = new TimeBox(time, "HH:mm:ss");
    picker->setMinimumWidth(104);
    return picker;
}

QComboBox* category_drop_down()
{
    auto* list = new QComboBox;
    list->setToolTip("Standard order quick search.");
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMaxVisibleItems(15);
    return list;
}

QPlainTextEdit* read_only_memo(BoundForm& form, const QString& field)
{
    QPlainTextEdit* box = form.memo(field);
    box->setReadOnly(true);
    return box;
}

QLayout* captioned(const QString& text, QWidget* control)
{
    QVBoxLayout* layout = column({caption(text, control), {control, 1}});
    layout->setSpacing(spacing / 2);
    return layout;
}

void select_on_entry(QWidget* box)
{
    box->installEventFilter(new SelectingOnEntry(box));
}

TypeOptions::TypeOptions(const QStringList& type_codes) : QGroupBox("Inspection Type"), options_(new QButtonGroup(this))
{
    auto* places = new QGridLayout(this);
    for (int place = 0; place < type_codes.size(); ++place) {
        auto* option = new QRadioButton(inspection_type_word(type_codes[place]));
        option->setChecked(place == 0);
        // The code serves as the button's id, and insp_option() turns it back into text, so codes
        // must be plain whole numbers: "07" would come back as "7".
        options_->addButton(option, type_codes[place].toInt());
        // Fills two columns row by row: places 0 to 3 go to (0,0), (0,1), (1,0) and (1,1).
        places->addWidget(option, place / 2, place % 2);
    }
}

TimeChoice::TimeChoice(const Clock& clock)
    : clock_(clock), picker_(time_picker(clock.now().time())), change_(new QCheckBox("Change &Time"))
{
    QLabel* name = caption("Current Time:", picker_);
    setLayout(row({name, {picker_, 1}, change_}));
    picker_->setEnabled(false);
    connect(change_, &QCheckBox::toggled, this, [=, this](bool changed) {
        // Either switch starts from the present time, so unticking discards what was entered. The
        // signal comes last, when time() already gives the new value.
        picker_->set_time(clock_.now().time());
        picker_->setEnabled(changed);
        name->setText(changed ? "New Time:" : "Current Time:");
        picker_->setAccessibleName(name->text());
        emit switched();
    });

    auto* ticking = new QTimer(this);
    connect(ticking, &QTimer::timeout, this, &TimeChoice::show_clock);
    ticking->start(1000);
}

QTime TimeChoice::time() const
{
    // Asks the clock itself, as the picker is refreshed just once a second.
    return change_->isChecked() ? picker_->time() : clock_.now().time();
}

void TimeChoice::show_clock()
{
    // Without this test the next tick would overwrite the time being entered.
    if (!change_->isChecked())
        picker_->set_time(time());
}

} // namespace korvane

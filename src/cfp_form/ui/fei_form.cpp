/*
 * Runs the screen on which the inspector marks the judged items. The record is recalculated first,
 * then each judged item gets a row, and a mark by mouse or number key goes through the same button
 * group into the record. Rows that are out of compliance take no marks and are not kept in rows_.
 * Pointing at the options or moving the focus to a caption picks the help topic, and Print Preview
 * is enabled once the record is complete.
 */
#include "cfp_form/ui/fei_form.h"

#include "cfp_form/core/cfp_calculation.h"
#include "cfp_form/ui/cfp_help.h"
#include "widgets/bound_form.h"
#include "widgets/layouts.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QShortcut>

namespace korvane {
namespace {

constexpr int last_item_on_the_left = 22;
constexpr int usual_width = 1004;
constexpr int row_height = 38;
constexpr int options_width = 164;

// The reference leads into the report, so the report must outlive the screen, and its fei_report
// must not be replaced while the screen is open.
CfpRecord& calculated_record(Inspection& report)
{
    report.fei_report = current_cfp_form(report);
    return *report.fei_report;
}

} // namespace

FeiForm::FeiForm(Installation& site, QWidget* parent, Inspection& report)
    : Dialog(site, parent, "fei_form", "Finalize Report...CFP Options"), record_(calculated_record(report)),
      help_(new CfpHelp(this)), help_left_(judged_items().front().help_left), status_(label({}, Role::muted)),
      print_preview_(primary_button("&Print Preview", "print", [this] { accept(); }))
{
    QVBoxLayout* left = column({});
    QVBoxLayout* right = column({});
    for (const JudgedItem& item : judged_items())
        (item.number <= last_item_on_the_left ? left : right)->addLayout(add_item(item));

    recalls_ = (new BoundForm(this, "fei_report", record_.item_block()))->memo("food_recall");
    recalls_->setMaximumHeight(2 * row_height);
    recalls_->installEventFilter(this);
    left->addStretch();
    right->addStretch();
    right->addLayout(column({caption("&Food Recalls:", recalls_), recalls_}));
    left->setSpacing(0);
    right->setSpacing(0);

    print_preview_->setObjectName("cmdPrintPreview");
    print_preview_->setToolTip("Click to view/print report ");
    print_preview_->setEnabled(is_complete(record_));
    body()->addLayout(row({{card(left), 1}, {card(right), 1}}));
    body()->addLayout(row(
        {{status_, 1}, label("Ctrl+R shows the help, Esc hides it.", Role::muted), print_preview_, close_button()}));

    new QShortcut(QKeySequence("Ctrl+R"), this, this, [this] { show_help(); });
    // As a shortcut, Esc hides the help instead of reaching the dialog as a key press, which would
    // close the screen.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, help_, &QWidget::hide);
    resize(usual_width, 0);
    // Such as an item that an order had put out of compliance, and that is the inspector's again now that it is gone.
    if (QWidget* unmarked = first_unmarked())
        unmarked->setFocus(Qt::OtherFocusReason);
}

void FeiForm::done(int result)
{
    help_->hide();
    Dialog::done(result);
}

// Returning true after a mark keeps the digit from going any further. Other keys, Tab among them,
// are passed on to the base class.
bool FeiForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == recalls_ && type == QEvent::FocusIn)
        status_->setText("Enter applicable food recalls. 75 characters max.");

    for (const ItemRow& row : rows_) {
        if (watched == row.options && type == QEvent::Enter)
            point_at(*row.item, row.item->options_hint);
        else if (watched == row.caption && type == QEvent::FocusIn)
            point_at(*row.item, row.item->caption_hint);
        else if (watched == row.caption && type == QEvent::KeyPress &&
                 mark_by_key(row, static_cast<QKeyEvent*>(event)->key()))
            return true;
    }
    return Dialog::eventFilter(watched, event);
}

QLayout* FeiForm::add_item(const JudgedItem& item)
{
    QLabel* text = paragraph(item.caption);
    text->setObjectName(QString("txt%1").arg(item.number));
    text->setFixedHeight(row_height);
    text->setFocusPolicy(Qt::StrongFocus);

    // This has to be a reference, since the click handler below writes through it for as long as
    // the screen is open.
    int& status = record_.item(item.number).status;
    if (status == CfpStatus::out) {
        text->setEnabled(false);
        QLabel* out = label("Out of Compliance", Role::danger);
        out->setFixedSize(options_width, row_height);
        return row({{text, 1}, out});
    }

    auto* options = new QWidget;
    options->setObjectName(QString("Optiongroup%1").arg(item.number, 2, 10, QChar(u'0')));
    options->setAccessibleName(item.caption);
    options->setFixedSize(options_width, row_height);
    auto* buttons = new QButtonGroup(options);
    auto* places = new QGridLayout(options);
    places->setContentsMargins({});
    places->setSpacing(0);
    int place = 0;
    // The order of the columns is fixed here, whatever the order of the item's options, and their
    // widths of 48 + 58 + 58 fill the 164 of options_width.
    for (const int option : {CfpStatus::in, CfpStatus::not_applicable, CfpStatus::not_observed}) {
        // An option that is not on offer leaves its place empty, so that the others stand in columns.
        places->setColumnMinimumWidth(place, place == 0 ? 48 : 58);
        if (item.options.contains(option)) {
            auto* button = new QRadioButton(cfp_status_text(option));
            button->setFocusPolicy(Qt::NoFocus);
            button->setChecked(option == status);
            // The status doubles as the button's id, which is how idClicked reports it and how a
            // number key finds the button.
            buttons->addButton(button, option);
            places->addWidget(button, 0, place);
        }
        ++place;
    }
    connect(buttons, &QButtonGroup::idClicked, this, [this, &status](int option) {
        status = option;
        print_preview_->setEnabled(is_complete(record_));
    });

    text->installEventFilter(this);
    options->installEventFilter(this);
    rows_.push_back({&item, text, options, buttons});
    return row({{text, 1}, options});
}

// The key is turned into a place in the item's own options, counted from zero: 2 gives place 1.
// Keys outside the list are refused, such as 3 on an item with two options.
bool FeiForm::mark_by_key(const ItemRow& row, int key)
{
    const int place = key - Qt::Key_1;
    if (place < 0 || place >= row.item->options.size())
        return false;
    // click() runs the same handler as the mouse, so the status is stored and Print Preview is
    // brought up to date before the next focus is worked out. A button that was still disabled
    // could not take it.
    row.buttons->button(row.item->options[place])->click();
    after(row)->setFocus(Qt::TabFocusReason);
    return true;
}

// `row` has to be an element of rows_ itself and not a copy, since its address is compared and
// stepped on to reach the next one.
QWidget* FeiForm::after(const ItemRow& row) const
{
    if (&row != &rows_.back())
        return (&row + 1)->caption;
    // Never the recalls, which would take the next key as text and print it.
    QWidget* unmarked = first_unmarked();
    return unmarked ? unmarked : print_preview_;
}

QWidget* FeiForm::first_unmarked() const
{
    const auto unmarked = std::ranges::find_if(rows_, [this](const ItemRow& each) {
        return each.item->required && record_.item(each.item->number).status == CfpStatus::unmarked;
    });
    return unmarked != rows_.end() ? unmarked->caption : nullptr;
}

// A hint without a key, like that of item 9's caption, leaves the last message and topic in place.
void FeiForm::point_at(const JudgedItem& item, const CfpHint& hint)
{
    if (hint.help_key.isEmpty())
        return;
    status_->setText(hint.message);
    help_->show_topic(hint.help_key);
    help_left_ = item.help_left;
    if (help_->isVisible())
        show_help();
}

// The stored position is meant for a width of 1004, so 525 becomes 1050 at a width of 2008. The
// product is taken first, because 525 / 1004 alone would be 0 in whole numbers.
void FeiForm::show_help()
{
    // Measured from this window and in step with its width, so that it stays beside the items at any size.
    help_->move(mapToGlobal(QPoint(help_left_ * width() / usual_width, margin)));
    help_->show();
    help_->raise(); // also when it is shown already, wherever it was put meanwhile
}

} // namespace korvane

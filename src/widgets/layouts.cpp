/*
 * Builds rows, columns, forms, labels and buttons with common spacing, and keeps boxes as wide as
 * their text needs. row() and column() share filled(), form() adds its rows through add_row(), and
 * captions are made by label(). The fitting functions hand a measuring function to keep_fitted(),
 * whose Fitting object lives as a child of the control and runs it again later. New widgets have
 * no parent until their layout is set on one.
 */
#include "widgets/layouts.h"

#include <QEvent>

namespace korvane {
namespace {

/// Sets a control's width again whenever its font or its style changes, since either changes what its text needs.
class Fitting : public QObject {
public:
    static constexpr char name[] = "fitting";

    Fitting(QWidget* control, std::function<void()> fit) : QObject(control), fit_(std::move(fit))
    {
        setObjectName(name);
        control->installEventFilter(this);
        fit_();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            // Once the control itself has seen the change: a spin box measures its text only then.
            QMetaObject::invokeMethod(this, fit_, Qt::QueuedConnection);
            // The width is also set at once, so that a layout done before the queued call does not
            // use the old one.
            fit_();
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> fit_;
};

void keep_fitted(QWidget* control, std::function<void()> fit)
{
    // A control has one fit at a time: a second call replaces the first, which would otherwise go
    // on setting its own width.
    delete control->findChild<QObject*>(Fitting::name, Qt::FindDirectChildrenOnly);
    new Fitting(control, std::move(fit));
}

template <class Box>
Box* filled(std::initializer_list<Item> items)
{
    auto* box = new Box;
    box->setSpacing(spacing);
    box->setContentsMargins({});
    for (const Item& item : items) {
        // The first member that is set decides what the item is: a gap has a room of 3 * 8 = 24,
        // and an item with no widget, layout or room becomes a stretch.
        if (item.widget)
            box->addWidget(item.widget, item.share);
        else if (item.layout)
            box->addLayout(item.layout, item.share);
        else if (item.room > 0)
            box->addSpacing(item.room);
        else
            box->addStretch(item.share);
    }
    return box;
}

} // namespace

QHBoxLayout* row(std::initializer_list<Item> items)
{
    return filled<QHBoxLayout>(items);
}

QVBoxLayout* column(std::initializer_list<Item> items)
{
    return filled<QVBoxLayout>(items);
}

QFormLayout* form(std::initializer_list<std::pair<QString, Item>> rows)
{
    auto* layout = new QFormLayout;
    layout->setContentsMargins({});
    layout->setHorizontalSpacing(spacing);
    layout->setVerticalSpacing(spacing - 2);
    layout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const auto& [text, item] : rows)
        add_row(layout, text, item);
    return layout;
}

void add_row(QFormLayout* form, const QString& text, const Item& item)
{
    // A layout has to hold at least one item here, and the first should be the control that the
    // caption names.
    QWidget* first = item.widget ? item.widget : item.layout->itemAt(0)->widget();
    // An empty text leaves the label cell empty, and align_captions() passes over such a row.
    QLabel* label = text.isEmpty() ? nullptr : caption(text, first);
    if (item.widget)
        form->addRow(label, item.widget);
    else
        form->addRow(label, item.layout);
}

void align_captions(std::initializer_list<QFormLayout*> forms)
{
    // The widest caption is known only when all forms have been read, so the widths are set in a
    // second pass: captions of 60, 85 and 70 all get at least 85.
    std::vector<QLabel*> captions;
    int widest = 0;
    for (const QFormLayout* each : forms) {
        for (int index = 0; index < each->rowCount(); ++index) {
            if (QLayoutItem* item = each->itemAt(index, QFormLayout::LabelRole)) {
                QLabel* text = captions.emplace_back(static_cast<QLabel*>(item->widget()));
                text->setAlignment(each->labelAlignment());
                widest = std::max(widest, text->sizeHint().width());
            }
        }
    }
    for (QLabel* text : captions)
        text->setMinimumWidth(widest);
}

// The caption also becomes the buddy's accessible name, unless the buddy has one or is a label. A
// doubled "&" is parked as a line break while the access key marks are removed: "Name && &Title"
// becomes "Name & Title".
QLabel* caption(const QString& text, QWidget* buddy)
{
    QLabel* result = label(text, Role::muted);
    result->setBuddy(buddy);
    // Qt finds a buddy's name only among its siblings, and only once they have a parent.
    if (buddy && buddy->accessibleName().isEmpty() && !qobject_cast<QLabel*>(buddy))
        buddy->setAccessibleName(QString(text).replace("&&", "\n").remove(u'&').replace(u'\n', u'&'));
    return result;
}

QGroupBox* group(const QString& title, QLayout* content)
{
    auto* box = new QGroupBox(title);
    // Replaces the zero margins that row(), column() and form() give their layouts.
    content->setContentsMargins(spacing + 2, spacing, spacing + 2, spacing);
    box->setLayout(content);
    return box;
}

QWidget* padded(QLayout* content)
{
    auto* widget = new QWidget;
    set_padded_layout(widget, content);
    return widget;
}

void set_padded_layout(QWidget* widget, QLayout* content)
{
    content->setContentsMargins(margin, margin, margin, margin);
    widget->setLayout(content);
}

QWidget* card(QLayout* content)
{
    auto* frame = new QFrame;
    set_role(frame, Role::card);
    set_padded_layout(frame, content);
    return frame;
}

QLabel* label(const QString& text, Role role)
{
    auto* result = new QLabel;
    result->setTextFormat(Qt::PlainText);
    result->setText(text);
    set_role(result, role);
    return result;
}

QLabel* paragraph(const QString& text, Role role)
{
    QLabel* result = label(text, role);
    result->setWordWrap(true);
    return result;
}

QLabel* icon_label(const QString& icon_name, int size, const QColor& color)
{
    auto* result = new QLabel;
    result->setPixmap(icon(icon_name, color).pixmap(size));
    return result;
}

QToolButton* tool_button(const QString& icon_name, const QString& tooltip)
{
    auto* button = new QToolButton;
    button->setIcon(icon(icon_name));
    button->setIconSize({18, 18});
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    return button;
}

QToolButton* worded(const QString& word, QToolButton* button)
{
    button->setText(word);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

void fit_to_text(QLineEdit* box, const QString& sample, bool fixed)
{
    keep_fitted(box, [box, sample, fixed] {
        // The size hint is the width of 17 x's with whatever the style, the text margins and the icons add.
        const QFontMetrics metrics = box->fontMetrics();
        // With a hint of 150 and an x 7 wide, 150 - 119 = 31 goes to what surrounds the text; a
        // sample 80 wide then needs 80 + 31 + 2 = 113.
        const int around = box->sizeHint().width() - 17 * metrics.horizontalAdvance(u'x');
        const int width = metrics.horizontalAdvance(sample) + around + 2; // the cursor after the text
        if (fixed)
            box->setFixedWidth(width);
        else
            box->setMinimumWidth(width);
    });
}

void fit_to_range(QAbstractSpinBox* box)
{
    // The range should be set before this call, since changing it later does not by itself run the
    // fit again.
    keep_fitted(box, [box] { box->setFixedWidth(box->sizeHint().width()); });
}

void fit_to_characters(QLineEdit* box, int characters)
{
    constexpr int code_length = 7;
    constexpr int longest_code = 16; // a phone number, a report number with its prefix
    if (characters <= 0)
        return;
    // A code of 5 characters gets a fixed width of 6 N's, a text of 10 at least 10 zeros, and one
    // of 40 at least 16.
    if (characters <= code_length)
        fit_to_text(box, QString(characters + 1, u'N'), true); // capitals take more room than digits
    else
        fit_to_text(box, QString(std::min(characters, longest_code), u'0'));
}

QWidget* first_control(QWidget* page)
{
    for (QWidget* widget = page->nextInFocusChain(); widget != page; widget = widget->nextInFocusChain()) {
        if (page->isAncestorOf(widget) && widget->focusPolicy() & Qt::TabFocus && widget->isEnabled() &&
            widget->isVisibleTo(page))
            return widget;
    }
    return page;
}

QString literal(QString text)
{
    // "Save & Close" becomes "Save && Close", which Qt shows with a single "&".
    return text.replace(u'&', "&&");
}

} // namespace korvane

#include "widgets/screen.h"

#include "widgets/attempt.h"
#include "widgets/bound_form.h"
#include "widgets/layouts.h"
#include "widgets/theme.h"

#include <QCloseEvent>

namespace korvane {

// The derived class's members are gone by now, and ~QWidget is about to take the focus from the controls and delete
// them one by one. What they would signal meanwhile must reach no slot.
Acting::~Acting()
{
    for (QObject* child : self_.findChildren<QObject*>()) {
        if (child->isWidgetType() || qobject_cast<BoundForm*>(child))
            child->blockSignals(true);
    }
}

bool Acting::attempt(const Action& action) const
{
    return korvane::attempt(prompts(), action);
}

QPushButton* Acting::button(const QString& caption, const QString& icon_name, Action action)
{
    auto* button = new QPushButton(icon(icon_name), caption);
    button->setAutoDefault(false); // Enter in a box must not press whichever button comes first
    connect_click(button, std::move(action));
    return button;
}

QPushButton* Acting::primary_button(const QString& caption, const QString& icon_name, Action action)
{
    QPushButton* primary = button(caption, std::move(action));
    primary->setIcon(icon(icon_name, Qt::white));
    set_role(primary, Role::primary);
    return primary;
}

QToolButton* Acting::icon_button(const QString& icon_name, const QString& tooltip, Action action)
{
    QToolButton* button = tool_button(icon_name, tooltip);
    connect_click(button, std::move(action));
    return button;
}

void Acting::connect_click(QAbstractButton* button, Action action)
{
    // An access key presses a button without taking the focus from the box that is being typed in.
    on(button, &QAbstractButton::clicked, [this, action = std::move(action)] {
        BoundForm::commit_all(self_.window());
        action();
    });
}

Screen::Screen(Installation& site, const QString& name, const QString& title, const QString& icon_name, Size size)
    : Page(site), title_line_(new QHBoxLayout), body_(new QVBoxLayout)
{
    setObjectName(name);
    setWindowTitle(title);

    QLabel* heading = label(title, Role::title);
    heading->setMinimumWidth(1); // a long title must not widen the window
    heading->setWordWrap(size == Size::full);
    connect(this, &QWidget::windowTitleChanged, heading, &QLabel::setText);
    if (!icon_name.isEmpty())
        title_line_->addWidget(icon_label(icon_name, 26));
    title_line_->addWidget(heading, 1);
    body_->setSpacing(spacing);
    body_->addLayout(title_line_);

    if (size == Size::full) {
        body_->setContentsMargins(margin, spacing, margin, margin);
        setLayout(body_);
        return;
    }

    auto* frame = new QFrame;
    set_role(frame, Role::card);
    frame->setMinimumWidth(520);
    frame->setLayout(body_);
    body_->setContentsMargins(2 * margin, 2 * margin, 2 * margin, 2 * margin);
    body_->setSpacing(margin);
    auto* around = column({stretch, row({stretch, frame, stretch}), stretch});
    around->setContentsMargins(margin, margin, margin, margin);
    setLayout(around);
}

QPushButton* Screen::close_button(const QString& caption)
{
    return button(caption, [this] { request_close(); });
}

void Screen::finish()
{
    BoundForm::commit_all(this);
    emit finished();
}

void Screen::hand_over(std::unique_ptr<Screen> next)
{
    emit handed_over(next.release());
}

void Screen::closeEvent(QCloseEvent* event)
{
    event->ignore(); // the window goes when the screen finishes
    BoundForm::commit_all(this);
    attempt([this] { request_close(); });
}

Dialog::Dialog(Installation& site, QWidget* parent, const QString& name, const QString& title)
    : QDialog(parent), Acting(site, *this), body_(new QVBoxLayout(this))
{
    setObjectName(name);
    setWindowTitle(title);
    body_->setContentsMargins(margin, margin, margin, margin);
    body_->setSpacing(spacing);
}

void Dialog::done(int result)
{
    BoundForm::commit_all(this);
    QDialog::done(result);
}

QPushButton* Dialog::close_button(const QString& caption)
{
    return button(caption, [this] { reject(); });
}

} // namespace korvane

#include "widgets/notice.h"

#include "widgets/dialog_prompts.h"
#include "widgets/layouts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

namespace korvane {
namespace {

/// Controls that are wholly in use even where their parts leave room, bars that are not there to be covered, and
/// groups, in which a notice would seem to belong to the group.
bool is_whole(const QWidget& widget)
{
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QAbstractScrollArea*>(&widget) || qobject_cast<const QTabBar*>(&widget) ||
           qobject_cast<const QToolBar*>(&widget) || qobject_cast<const QMenuBar*>(&widget) ||
           qobject_cast<const QStatusBar*>(&widget) || qobject_cast<const QGroupBox*>(&widget);
}

bool has_visible_children(const QWidget& widget)
{
    const auto children = widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(children, [](const QWidget* child) { return !child->isHidden(); });
}

/// What a label shows: its text, which may take only a part of the label, or its picture.
std::optional<QRect> shown_part(const QLabel& label)
{
    if (!label.pixmap().isNull() || label.textFormat() == Qt::RichText ||
        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text())))
        return label.rect();
    if (label.text().isEmpty())
        return std::nullopt;
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return label.fontMetrics().boundingRect(label.contentsRect(), flags, label.text());
}

/// Where `window` shows something, in its own coordinates.
std::vector<QRect> taken_parts(const QWidget& window, const QWidget* except)
{
    std::vector<QRect> taken;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget == except || widget->isWindow() || !widget->isVisibleTo(&window))
            continue;

        std::optional<QRect> part;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            part = shown_part(*label);
        else if (is_whole(*widget) || !has_visible_children(*widget))
            part = widget->rect();
        if (part)
            taken.emplace_back(widget->mapTo(&window, part->topLeft()), part->size());
    }
    return taken;
}

} // namespace

std::optional<QPoint> free_place(const QWidget& window, QSize size, const QWidget* except)
{
    constexpr int clearance = 2; // between the notice and whatever it stands beside
    constexpr int step = 2;
    const QRect bounds = window.rect().adjusted(spacing, spacing / 2, -spacing, -spacing / 2);
    if (size.width() > bounds.width() || size.height() > bounds.height())
        return std::nullopt;

    const std::vector<QRect> taken = taken_parts(window, except);
    const QPoint anchor(bounds.right() + 1 - size.width(), bounds.top());
    std::optional<QPoint> best;
    int best_distance = 0;
    for (int y = bounds.top(); y + size.height() <= bounds.bottom() + 1; y += step) {
        if (best && y - anchor.y() >= best_distance)
            break; // no lower row comes nearer
        const QRect band(bounds.left(), y - clearance, bounds.width(), size.height() + 2 * clearance);
        // The left edges at which the notice would touch something of this band.
        std::vector<std::pair<int, int>> blocked;
        for (const QRect& rect : taken) {
            if (rect.intersects(band))
                blocked.emplace_back(rect.left() - clearance - size.width() + 1, rect.right() + clearance);
        }
        int x = anchor.x();
        for (bool moved = true; moved && x >= bounds.left();) {
            moved = false;
            for (const auto& [low, high] : blocked) {
                if (low <= x && x <= high) {
                    x = low - 1;
                    moved = true;
                }
            }
        }
        if (x < bounds.left())
            continue;
        const int distance = (anchor.x() - x) + (y - anchor.y());
        if (!best || distance < best_distance) {
            best = QPoint(x, y);
            best_distance = distance;
        }
    }
    return best;
}

std::optional<QPoint> unhiding_place(const QWidget& window, QSize size, const QWidget* except, bool inside)
{
    if (const auto room = inside ? free_place(window, size, except) : std::nullopt)
        return window.mapToGlobal(*room);

    const QRect frame = window.frameGeometry();
    const QRect screen_room = window.screen()->availableGeometry();
    const int x = std::clamp(frame.center().x() - size.width() / 2, screen_room.left(),
                             std::max(screen_room.left(), screen_room.right() + 1 - size.width()));
    if (frame.bottom() + spacing + size.height() <= screen_room.bottom())
        return QPoint(x, frame.bottom() + spacing);
    if (frame.top() - spacing - size.height() >= screen_room.top())
        return QPoint(x, frame.top() - spacing - size.height());
    return std::nullopt;
}

Notice::Notice(const QString& text) : QLabel(text)
{
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    set_role(this, Role::notice);
    place();

    // A notice often announces work that keeps the event loop waiting.
    if (window_)
        repaint();
    else
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    place_soon(); // the screen that it speaks for may not be shown yet
}

void Notice::go_after(std::chrono::milliseconds lasting)
{
    auto* patience = new QTimer(this);
    patience->setSingleShot(true);
    patience->callOnTimeout(this, &Notice::dismiss);
    patience->start(lasting);
}

void Notice::dismiss()
{
    dismissed_ = true;
    hide();
    deleteLater();
}

bool Notice::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::LayoutRequest:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowBlocked: // a dialog has come in front
        if (watched == window_)
            place_soon();
        break;
    default:
        break;
    }
    return false;
}

void Notice::place_soon()
{
    if (placing_)
        return;
    placing_ = true;
    QTimer::singleShot(0, this, [this] {
        placing_ = false;
        if (!dismissed_)
            place();
    });
}

void Notice::place()
{
    QWidget* window = front_window();
    if (window != window_) {
        if (window_)
            window_->removeEventFilter(this);
        window_ = window;
        if (window)
            window->installEventFilter(this);
    }
    adjustSize();

    // Before the program has a window, the notice is one.
    if (!window) {
        const QRect screen_room = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
        return show_as(nullptr, Qt::ToolTip,
                       {screen_room.center().x() - width() / 2, screen_room.bottom() - height() - 80});
    }
    // Inside a message box, a notice would read as a part of the message.
    const bool is_prompt = qobject_cast<QMessageBox*>(window) || qobject_cast<QInputDialog*>(window);
    if (const auto place = unhiding_place(*window, size(), this, !is_prompt)) {
        if (window->rect().contains(QRect(window->mapFromGlobal(*place), size())))
            return show_as(window, Qt::Widget, window->mapFromGlobal(*place));
        return show_as(window, Qt::ToolTip, *place);
    }
    // There is no room anywhere: the foot of the window is what a notice there hides least.
    show_as(window, Qt::Widget, {window->width() / 2 - width() / 2, window->height() - height() - korvane::margin});
}

void Notice::show_as(QWidget* window, Qt::WindowFlags flags, QPoint at)
{
    if (parentWidget() != window || windowType() != (flags & Qt::WindowType_Mask))
        setParent(window, flags);
    move(at);
    show();
    raise();
}

} // namespace korvane

/*
 * Draws a row of dots that light up with a percentage, and sets it with a line of text in a small
 * window that stays on top. Work calls the function that progress() returns; it hands a percentage
 * to set_curval(), whose signal rewrites the text. The bar alone holds the percentage, and both
 * dots and text follow from it.
 */
#include "widgets/xpprogressbar.h"

#include "widgets/dialog_prompts.h"
#include "widgets/layouts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace korvane {
namespace {

// At this width the 25 dots are 7 pixels apart and 5 wide: 5 + 24 * 7 + 5 = 178, which leaves 5 on
// the right as on the left.
constexpr int least_width = 183;

} // namespace

XpProgressBar::XpProgressBar(QWidget* parent) : QWidget(parent)
{
    setAccessibleName("Progress");
    setMinimumWidth(least_width);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void XpProgressBar::set_curval(double curval)
{
    // With a maximum of 3, a count of 2 floors to 66, which lights 16 dots. Without a maximum the
    // value keeps its fraction.
    const double percent = std::clamp(maxval_ > 0 ? std::floor(curval * 100 / maxval_) : curval, 0.0, 100.0);
    if (std::exchange(npercent_, percent) != percent) {
        update();
        emit progress_updated(percent);
    }
}

QSize XpProgressBar::sizeHint() const
{
    return {least_width + 6 * dot_count, 22};
}

void XpProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colors::edge);
    painter.setBrush(colors::shade);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);

    const double step = 7 + double(width() - least_width) / dot_count;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors::accent);
    for (int dot = 0; dot < lit_dots(); ++dot)
        painter.drawRoundedRect(QRectF(5 + dot * step, 4, step - 2, height() - 8), 2, 2);
}

ProgressWindow::ProgressWindow()
    : QFrame(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      bar_(new XpProgressBar)
{
    setObjectName("xpprogressbar");
    set_role(this, Role::card);

    QLabel* text = label();
    const auto show_percent = [text](double percent) {
        text->setText(QString("Current progress: %1%").arg(qRound(percent)));
    };
    connect(bar_, &XpProgressBar::progress_updated, text, show_percent);
    // The bar starts at 0 and signals only changes, so the first text is set by hand.
    show_percent(0);

    set_padded_layout(this, column({text, bar_}));
    adjustSize();
    // Beside what the window says about the work, rather than over it.
    const QWidget* window = front_window();
    const auto place = window ? unhiding_place(*window, size(), this) : std::nullopt;
    move(place.value_or(screen()->geometry().center() - rect().center()));
    show();
    repainter_.repaint();
}

bool ProgressWindow::event(QEvent* event)
{
    // It would cover a message that the work has to give. The next progress shows it again.
    if (event->type() == QEvent::WindowBlocked && qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        hide();
    return QFrame::event(event);
}

// The returned function points at this window and must not be called after it is gone.
Progress ProgressWindow::progress()
{
    return [this](qint64 done, qint64 total) {
        // The last report is drawn however soon it follows another; else the bar could stop short
        // of 100.
        if (!repainter_.is_due() && done < total)
            return;
        bar_->set_curval(total > 0 ? 100.0 * double(done) / double(total) : 100);
        show();
        repainter_.repaint();
    };
}

} // namespace korvane

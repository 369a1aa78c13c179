/*
 * Builds the frame that maintenance programs share and gives them a status line and a database.
 * Work handed to `work_under` runs beneath a wait message, which is cleared whether the work
 * returns or throws. As `db()` opens the database only when first called, a failure to open it can
 * surface inside that work and be told like any other.
 */
#include "system_setup/maintenance/ui/utility_window.h"

#include "records/installation.h"
#include "widgets/attempt.h"
#include "widgets/layouts.h"

#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

namespace korvane {

UtilityWindow::UtilityWindow(const QString& folder, Prompts& prompts, const QString& box_title,
                             const QString& icon_name, const QString& heading, const QString& text)
    : folder_(folder), prompts_(prompts), box_title_(box_title), status_(label({}, Role::heading)),
      body_(column(
          {row({icon_label(icon_name, 32), {label(heading, Role::title), 1}}), paragraph(text), status_, stretch}))
{
    setWindowIcon(icon(icon_name, colors::accent));
    body_->setContentsMargins(2 * margin, 2 * margin, 2 * margin, 2 * margin);
    body_->setSpacing(margin);
    setLayout(body_);
    resize(540, 230);
    // Must follow the resize, since it uses half the window's size. In an available area of 1920
    // by 1080 at the origin, 959 - 269 puts the left edge at 690.
    move(screen()->availableGeometry().center() - rect().center());
}

Database& UtilityWindow::db()
{
    if (!db_)
        db_.emplace(Installation::tables_folder_of(folder_), Access::exclusive);
    return *db_;
}

bool UtilityWindow::work_under(const QString& wait_message, const std::function<void()>& work)
{
    const auto attempted = [&] {
        set_status(wait_message);
        const auto clear = qScopeGuard([this] { set_status({}); });
        // Draws the message at once; a mere update would wait for the event loop, which the work
        // holds up.
        repaint();
        work();
    };
    return attempt(prompts_, attempted, box_title_);
}

void UtilityWindow::set_status(const QString& text, std::chrono::milliseconds lasting)
{
    status_->setText(text);
    if (lasting.count() > 0) {
        // Clears the label only if it still shows this text, so a newer message survives. With the
        // label as context, the timer does nothing once the label is gone.
        QTimer::singleShot(lasting, status_, [this, text] {
            if (status_->text() == text)
                status_->clear();
        });
    }
}

} // namespace korvane

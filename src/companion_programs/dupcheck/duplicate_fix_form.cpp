#include "companion_programs/dupcheck/duplicate_fix_form.h"

#include "system_setup/maintenance/core/duplicate_order_fix.h"
#include "widgets/layouts.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>

namespace korvane {
namespace {

constexpr char title[] = "Record Duplication Check";
constexpr int repaint_interval_ms = 40;

/// Shows no count; only lets the window repaint, with input held.
Progress repainting()
{
    QElapsedTimer since_repaint;
    since_repaint.start();
    return [since_repaint](qint64, qint64) mutable {
        if (since_repaint.hasExpired(repaint_interval_ms)) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            since_repaint.restart();
        }
    };
}

} // namespace

DuplicateFixForm::DuplicateFixForm(const QString& folder, Prompts& prompts)
    : UtilityWindow(
          folder, prompts, "cards", "Duplicate Record Check",
          "This automated utility will check your Korvane database for duplicate or orphan records and remove them.")
{
    setObjectName("duplicate_fix_form");
    setWindowTitle("Duplicate Record Check - v.1.0.17");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);

    auto* start = new QPushButton("Check and &Remove Duplicate Records Now");
    auto* leave = new QPushButton("&Close");
    set_role(start, Role::primary);
    connect(start, &QPushButton::clicked, this, &DuplicateFixForm::check);
    connect(leave, &QPushButton::clicked, this, &DuplicateFixForm::clean_up_and_close);
    body()->addLayout(row({start, stretch, leave}));
}

void DuplicateFixForm::closeEvent(QCloseEvent* event)
{
    event->setAccepted(!event->spontaneous() || qGuiApp->isSavingSession());
}

void DuplicateFixForm::check()
{
    if (!prompts().confirm({"Do you want to check and remove duplicate inspection records in your database?", title,
                            Buttons::ok_cancel}))
        return;
    if (work_under("Scanning data and repairing...", [this] { duplicate_order_fix(db(), repainting()); }))
        prompts().message("Duplicate utility check completed.", title);
}

void DuplicateFixForm::clean_up_and_close()
{
    work_under("Packing the database...", [this] { db().pack(); });
    close(); // also after a failure, since there is no other way out
}

} // namespace korvane

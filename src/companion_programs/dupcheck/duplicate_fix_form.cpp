#include "companion_programs/dupcheck/duplicate_fix_form.h"

#include "platform/repainter.h"
#include "system_setup/maintenance/core/duplicate_order_fix.h"
#include "widgets/layouts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScopeGuard>

namespace korvane {
namespace {

constexpr char title[] = "Record Duplication Check";

} // namespace

DuplicateFixForm::DuplicateFixForm(const QString& folder, Prompts& prompts)
    : UtilityWindow(
          folder, prompts, title, "cards", "Duplicate Record Check",
          "This automated utility will check your Korvane database for duplicate or orphan records and remove them.")
{
    setObjectName("duplicate_fix_form");
    setWindowTitle("Duplicate Record Check - v.1.0.17");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFixedSize(size()); // nothing here grows, and a window that can be resized gets a grip along its foot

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
    // A box of this window brings the window up with it, over what other programs showed meanwhile, such as their
    // refusal to start while this one holds the database. Once the check is over it goes back beneath those; it still
    // stays above ordinary windows.
    const auto give_way = qScopeGuard([this] { lower(); });
    if (!prompts().confirm({"Do you want to check and remove duplicate inspection records in your database?", title,
                            Buttons::ok_cancel}))
        return;
    const auto fix = [this] {
        Repainter repainter;
        duplicate_order_fix(db(), [&](qint64, qint64) { repainter.repaint_if_due(); });
    };
    if (work_under("Scanning data and repairing...", fix))
        prompts().message("Duplicate utility check completed.", title);
}

void DuplicateFixForm::clean_up_and_close()
{
    work_under("Packing the database...", [this] { db().pack(); });
    close(); // also after a failure, since there is no other way out
}

} // namespace korvane

/*
 * Keeps one copy of the setup record in step with its controls and the database. Showing the owner
 * rereads the record and hiding it commits; each commit goes through the store, and followers then
 * run on the result.
 */
#include "system_setup/controls/ui/setup_form.h"

#include "system_setup/controls/core/setup_rules.h"
#include "widgets/attempt.h"

namespace korvane {

SetupForm::SetupForm(Installation& site, QWidget* owner)
    : SetupHolder{site.setup()}, BoundForm(owner, "setup", setup_.fields()), site_(site)
{
    connect(this, &BoundForm::committed, this, &SetupForm::store);
    owner->installEventFilter(this);
}

void SetupForm::reload()
{
    // If the read fails, the copy held so far stays, and the controls and followers are refreshed
    // from it.
    attempt(site_.prompts(), [this] { setup_ = site_.setup(); });
    load();
    update_followers();
}

void SetupForm::follow(std::function<void(const Setup&)> apply)
{
    followers_.emplace_back(std::move(apply))(setup_);
}

bool SetupForm::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous events come from the window system, as when a window is minimized, and neither
    // reread nor commit.
    if (watched == parent() && !event->spontaneous() && !signalsBlocked()) {
        if (event->type() == QEvent::Show)
            reload();
        else if (event->type() == QEvent::Hide)
            commit();
    }
    return BoundForm::eventFilter(watched, event);
}

void SetupForm::store(const QString& field, const QVariant& value)
{
    // Either branch runs the followers once, since a reload does so itself.
    if (attempt(site_.prompts(), [&] { store_setup_field(site_.db(), field, value); }))
        update_followers();
    else
        reload();
}

void SetupForm::update_followers()
{
    for (const auto& apply : followers_)
        apply(setup_);
}

} // namespace korvane

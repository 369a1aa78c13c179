#include "system_setup/controls/ui/inspector_sign.h"

#include "formats/gif.h"
#include "widgets/ink_pad.h"
#include "widgets/layouts.h"

namespace korvane {

InspectorSign::InspectorSign(Installation& site, QWidget* parent, const QString& name)
    : Dialog(site, parent, name, "Inspector Signature"), pad_(new InkPad)
{
    body()->addWidget(label(windowTitle(), Role::title));
    body()->addWidget(pad_, 1);
    QPushButton* retry = button("&Re-Try", "undo", [this] { withdraw(); });
    body()->addLayout(row({retry, stretch, primary_button("&Accept", "check", [this] { store(); })}));
}

void InspectorSign::withdraw()
{
    pad_->clear();
    // An inspector who starts again has taken the earlier signature back, whether or not a new one follows.
    update_setup(db(), {{"insp_sign", QByteArray()}});
}

void InspectorSign::store()
{
    if (pad_->is_empty())
        return;
    update_setup(db(), {{"insp_sign", to_gif(pad_->image())}});
    accept();
    prompts().notice("Signature Accepted...Saving...");
}

} // namespace korvane

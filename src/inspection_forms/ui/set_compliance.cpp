/*
 * Lets the user set the comply-by date, the COS and CBO marks and their locks for one order. The
 * caller's ComplianceChoices is the only state: a click changes it first, and then the check boxes
 * are set anew from it. The dialog keeps a reference to it, so it must outlive the dialog.
 */
#include "inspection_forms/ui/set_compliance.h"

#include "inspection_forms/ui/controls.h"
#include "widgets/layouts.h"

namespace korvane {

SetCompliance::SetCompliance(Installation& site, QWidget* parent, ComplianceChoices& compliance, bool offers_cbo)
    : Dialog(site, parent, "set_compliance", "Set Compliance")
{
    // Must come before the date box is made, which takes its first value from complydate.
    compliance.begin_order(site.today());
    DateBox* date = required_date_box("Comply By Date:", compliance.complydate);
    auto* lock_date = with_tip(new QCheckBox("&Lock Date"), "Check box to lock selected value for the comply date");
    auto* cos = with_tip(new QCheckBox("CO&S Order"), "Complied on Site Order");
    auto* lock_cos = with_tip(new QCheckBox("Lock COS \"On\""), "Check box to lock \"ON\" the COS value");
    auto* cbo = with_tip(new QCheckBox("C&BO Order"), "Comply Before Opening Order");
    auto* lock_cbo = with_tip(new QCheckBox("Lock CBO \"On\""), "Check box to lock \"ON\" the CBO value");

    // Shows the state as it is in `compliance`. A lock can be changed only while its mark is on:
    // with cos false, the box for locking COS is disabled.
    const auto show_choices = [=, &compliance] {
        lock_date->setChecked(compliance.locked);
        cos->setChecked(compliance.cos);
        lock_cos->setChecked(compliance.cos_locked);
        lock_cos->setEnabled(compliance.cos);
        cbo->setChecked(compliance.cbo);
        lock_cbo->setChecked(compliance.cbo_locked);
        lock_cbo->setEnabled(compliance.cbo);
    };
    // Refreshes the whole set of boxes after a click, because a choice can affect more than its
    // own box; a COS click also decides whether its lock is enabled. The boxes listen to clicked,
    // which setChecked() does not send, so the refresh cannot start another round. The inner
    // lambda copies `choose` and show_choices, as both are gone once the constructor returns.
    const auto on_click = [&](QCheckBox* box, auto choose) {
        connect(box, &QCheckBox::clicked, this, [=](bool ticked) {
            choose(ticked);
            show_choices();
        });
    };
    connect(date, &DateBox::date_edited, this, [&compliance](QDate picked) { compliance.complydate = picked; });
    on_click(lock_date, [&compliance](bool ticked) { compliance.locked = ticked; });
    on_click(cos, [&compliance](bool ticked) { compliance.mark_cos(ticked); });
    on_click(lock_cos, [&compliance](bool ticked) { compliance.cos_locked = ticked; });
    on_click(cbo, [&compliance](bool ticked) { compliance.mark_cbo(ticked); });
    on_click(lock_cbo, [&compliance](bool ticked) { compliance.cbo_locked = ticked; });
    // Fills the boxes for the first time, with what begin_order() left in place.
    show_choices();

    auto* choices = new QGridLayout;
    choices->setSpacing(margin);
    choices->addLayout(row({caption("Comply By &Date:", date), date, stretch}), 0, 0);
    choices->addWidget(lock_date, 0, 1);
    choices->addWidget(cos, 1, 0);
    choices->addWidget(lock_cos, 1, 1);
    choices->addWidget(cbo, 2, 0);
    choices->addWidget(lock_cbo, 2, 1);
    QPushButton* ok = primary_button("&OK", [this] { accept(); });

    body()->addWidget(label("Set Compliance Options", Role::heading));
    body()->addWidget(
        paragraph("Use the calendar control to select a compliance date.  Check the \"COS Order\" box for "
                  "a complied on site order.  Check the \"CBO Order\" box for a comply before opening "
                  "order.",
                  Role::muted));
    body()->addWidget(card(choices));
    body()->addLayout(row({stretch, ok, close_button("&Cancel")}));
    ok->setDefault(true);
    date->selectAll(); // it has the focus, and is too full to take a digit
    cbo->setVisible(offers_cbo);
    lock_cbo->setVisible(offers_cbo);
    setMinimumWidth(480);
}

} // namespace korvane

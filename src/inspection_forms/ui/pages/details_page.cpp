/*
 * Lays out the inspection's date, time, options, delivery, certificate and signature, choosing the
 * parts by the kind of form when the page is built. Most fields are bound by column name to the
 * report's header through `header_`, and those of a pool's operator through `pool_operator_`;
 * refresh() loads both again. The time controls all write through set_time(), while a captured
 * signature goes straight to the report.
 */
#include "inspection_forms/ui/pages/details_page.h"

#include "inspection_forms/ui/controls.h"
#include "records/signature_capture.h"
#include "records/text.h"
#include "widgets/layouts.h"
#include "widgets/picture_slot.h"

#include <QRadioButton>

namespace korvane {

// Both forms are bound for every kind, although only a pool shows the operator's fields; refresh()
// can therefore load both without asking.
DetailsPage::DetailsPage(OpenReport& open)
    : ReportPage(open), header_(new BoundForm(this, open.form.kind.header_table, open.header().fields())),
      pool_operator_(new BoundForm(this, "pool_cpo", open.report.pool_cpo.fields()))
{
    const bool plan_review = open_.form.is_plan_review();
    QVBoxLayout* left =
        column({group("Inspection Date/Time", date_and_time()), group("Inspection Options", inspection_options())});
    if (plan_review)
        left->addWidget(group("Acknowledge Receipt", column({responsible_person(), stretch})), 1);
    else
        left->addWidget(group("Report Deliver&y", report_delivery()), 1);

    QVBoxLayout* right = column({{group("Digital Signature", signature()), 1}});
    if (open_.form.has_manager || open_.form.is_pool()) {
        QFormLayout* certified = certificate();
        // signature(), called above, has set person_ by now, so the certificate must not be built
        // before it. On a plan review the person's fields stand in the left column, with nothing
        // beside them to align.
        if (!plan_review)
            align_captions({certified, person_});
        // Goes in at the top, above the signature, although it is built later.
        right->insertWidget(0, group(open_.form.is_pool() ? "Certified Operator" : "Certified Manager", certified));
    }
    set_padded_layout(this, row({{left, 3}, {right, 4}}));
}

void DetailsPage::refresh()
{
    header_->load();
    pool_operator_->load();
    pool_operator_->set_enabled(!open_.header().licennum.isEmpty()); // the selection brings the certificate
}

void DetailsPage::establishment_selected()
{
    // Only a plan review creates plan_time_. Other kinds keep their time when an establishment is
    // selected.
    if (plan_time_)
        set_time(plan_time_->time());
}

QLayout* DetailsPage::date_and_time()
{
    DateBox* date = header_->date("inspdate");
    date->set_required(true);
    if (!open_.form.is_plan_review()) {
        QLineEdit* time = header_->display("time");
        time->setFixedWidth(date->sizeHint().width()); // a column with the date, not a line across the group
        return form({{"&Date:", date}, {"Time:", time}, {"", new_time_controls()}});
    }

    plan_time_ = new TimeChoice(site().clock());
    on(plan_time_, &TimeChoice::switched, [this] {
        // Set first, because the message reads the time back from the header.
        set_time(plan_time_->time());
        prompts().message(open_.header().time, {}, Severity::none);
    });
    return column({form({{"&Date:", date}}), plan_time_});
}

QLayout* DetailsPage::new_time_controls()
{
    // An empty time, or one not in this format, is invalid, and the picker then starts at the
    // site's clock.
    const QTime of_report = QTime::fromString(open_.header().time, "HH:mm:ss");
    TimeBox* picker = time_picker(of_report.isValid() ? of_report : site().clock().now().time());
    picker->setAccessibleName("New Time");
    // The hidden picker keeps its space, so ticking the box does not shift the layout.
    QSizePolicy keeps_room = picker->sizePolicy();
    keeps_room.setRetainSizeWhenHidden(true);
    picker->setSizePolicy(keeps_room);
    picker->hide();

    auto* use = new QCheckBox("Use &New Time");
    on(use, &QCheckBox::toggled, [=, this](bool ticked) {
        picker->setVisible(ticked);
        // Unticking puts the present time on the report; it does not bring back the time from
        // before.
        set_time(ticked ? picker->time() : site().clock().now().time());
    });
    on(picker, &TimeBox::time_edited, [this](QTime time) { set_time(time); });
    return row({use, picker, stretch});
}

QLayout* DetailsPage::inspection_options()
{
    QVBoxLayout* options = column({header_->check("announced_insp", "&Announced Inspection")});
    if (!open_.form.is_plan_review())
        options->addWidget(header_->check("review", "Report under supervisory re&view"));
    if (open_.form.has_plans_box)
        options->addWidget(header_->check("archve", "Plans"));
    if (open_.form.has_manager)
        options->addWidget(cfp_switch("Enable CFP"));
    return options;
}

QFormLayout* DetailsPage::certificate()
{
    if (open_.form.is_pool()) {
        return form({{"CTO Name/ID #:", row({{pool_operator_->line("cpo_name"), 3},
                                             {with_tip(pool_operator_->line("cpo_id"), "CTO ID "), 2}})},
                     {"CTO Renewal Date:", pool_operator_->date("cpo_exp")},
                     {"CTO Since:", pool_operator_->date("since_date")}});
    }
    const bool plan_review = open_.form.is_plan_review();
    return form({{plan_review ? "CFM Name:" : "CFPM Name:", header_->line("certi_person")},
                 {plan_review ? "CFM #/Exp Date:" : "CFPM #/Exp Date:",
                  row({header_->line("certi_num"), with_tip(header_->date("cfm_date"), "Expiry Date")})}});
}

QLayout* DetailsPage::report_delivery()
{
    auto* choices = new QWidget;
    auto* options = new QButtonGroup(choices);
    choices->setLayout(column({}));
    // The ids run from 1 to 6 in the order of these texts and are what `closure` holds, so "Copy
    // emailed" is 4. Changing the order would change what saved reports say.
    int closure = 0;
    for (const char* text : {"Copy left on site", "Copy mailed", "Copy mailed (certified)", "Copy emailed",
                             "Copy faxed", "Copy delivered on return visit"}) {
        auto* option = new QRadioButton(text);
        options->addButton(option, ++closure);
        choices->layout()->addWidget(option);
    }
    // idClicked answers the user's clicks and not setChecked(), so loading a report does not write
    // the choice back.
    on(options, &QButtonGroup::idClicked, [this](int chosen) { header_->set("closure", chosen); });
    header_->bind(choices, "closure", [options](const QVariant& chosen) {
        options->setExclusive(false); // or the last one could not be taken back
        // No button has the id 0, so that value unticks all of them; this is what the clear button
        // relies on.
        for (QAbstractButton* option : options->buttons())
            option->setChecked(options->id(option) == chosen.toInt());
        options->setExclusive(true);
    });
    QPushButton* clear = with_tip(button("Cl", [this] { header_->set("closure", 0); }), "Clear Options");
    return row({{column({choices, stretch}), 1}, column({clear, stretch})});
}

QLayout* DetailsPage::signature()
{
    auto* picture = new Picture;
    picture->setAccessibleName("Digital Signature");
    const auto sign = [=, this] {
        // If no picture comes back, the report and the display both keep the signature they had.
        if (const auto signed_picture = capture_signature(site())) {
            open_.report.signature = *signed_picture;
            picture->set_bytes(*signed_picture);
        }
    };
    QVBoxLayout* parts = column({{picture, 1}, row({stretch, primary_button("&Sign Here", "pen", sign)})});
    // A plan review has these fields in its receipt group instead, so responsible_person() runs
    // once for each page and person_ is set once.
    if (!open_.form.is_plan_review())
        parts->insertLayout(0, responsible_person());
    return parts;
}

QFormLayout* DetailsPage::responsible_person()
{
    QLineEdit* name = header_->line("resp_perso");
    QLineEdit* title = header_->line("person_tit");
    if (open_.form.is_plan_review())
        title->setMaxLength(15);
    person_ = form({{"R&esponsible Person:", name}, {"Tit&le:", title}});
    return person_;
}

void DetailsPage::set_time(QTime time)
{
    header_->set("time", time_text(time));
}

} // namespace korvane

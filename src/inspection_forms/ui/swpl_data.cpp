/*
 * Edits the pools of a report one at a time. The form is bound to shown_, a copy of the current
 * pool; show_pool() fills that copy, and take_edit() writes it back to the report after an edit.
 * place_ is the pool's index in the report, or empty when there is none to show. The navigation
 * buttons count only reachable pools, so their positions must be translated into places by
 * reachable().
 */
#include "inspection_forms/ui/swpl_data.h"

#include "inspection_forms/core/pools.h"
#include "inspection_forms/ui/controls.h"
#include "records/pool_checks.h"
#include "widgets/layouts.h"
#include "widgets/navigation_buttons.h"
#include "widgets/photo_resize.h"

#include <QTabWidget>

namespace korvane {

SwplData::SwplData(Installation& site, QWidget* parent, Inspection& report)
    : Dialog(site, parent, "swpl_data", "Pool Data and Calculations"), report_(report),
      form_(new BoundForm(this, "swpldata", shown_.fields())), navigation_(new NavigationButtons("Pool")),
      photos_(padded(column({new PhotoSlots(site, *form_)})))
{
    // CustomizeWindowHint leaves only the hints named here, so the title bar has no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* pages = new QTabWidget;
    pages->addTab(data_page(), "Pool Data");
    pages->addTab(photos_, "Photos");

    auto* remove = new QPushButton(icon("delete"), "&Delete Pool Data");
    remove->setCheckable(true);
    // Keeps the Enter key from pressing this button.
    remove->setAutoDefault(false);
    form_->bind(remove, "deleted", [remove](const QVariant& value) { remove->setChecked(value.toBool()); });
    QLabel* warning = label("This pool will be deleted.", Role::danger);
    warning->hide();
    // The warning follows toggled, which is also sent when a loaded pool sets the button. The
    // field is written only on clicked, which comes from a press.
    connect(remove, &QPushButton::toggled, warning, &QWidget::setVisible);
    on(remove, &QPushButton::clicked, [this](bool pressed) { form_->set("deleted", pressed); });
    const auto add = [this] {
        add_pool(report_);
        // Expects add_pool() to put the new pool at the end.
        show_pool(int(report_.temp_pool_data.size()) - 1);
        findChild<QWidget*>("location")->setFocus();
    };
    on(form_, &BoundForm::edited, [this](const QString& field) { take_edit(field); });
    on(navigation_, &NavigationButtons::move_requested, [this](int index) { show_pool(reachable().at(index)); });

    body()->addLayout(identity_line());
    body()->addWidget(pages, 1);
    body()->addLayout(row({navigation_, stretch, warning,
                           with_tip(primary_button("&Add New", "add", add),
                                    "Click to add a new pool/spa chemical record for this facility"),
                           remove, with_tip(close_button(), "Click to return to standard orders")}));
    resize(900, 600);

    const std::vector<int> places = reachable();
    // With no reachable pool the dialog opens on a blank record and a disabled form, until a pool
    // is added.
    show_pool(places.empty() ? std::nullopt : std::optional(places.front()));
}

bool SwplData::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        prompts().message("help me", {}, Severity::none);
    return Dialog::eventFilter(watched, event);
}

QLayout* SwplData::identity_line()
{
    QLineEdit* location = form_->line("location");
    QComboBox* type = form_->suggest(
        "pool_type", {"Swimming Pool", "Wading Pool", "Spa", "Plunge Pool", "Zero Entry", "Therapy", "Spray Deck"});
    return row({caption("Pool &Location/Num:", location),
                {location, 2},
                with_tip(form_->line("pool_num"), "Pool Number"),
                help_caption("Pool &Type:", type),
                {type, 1}});
}

QWidget* SwplData::data_page()
{
    QPlainTextEdit* comment = form_->memo("comment");
    comment->setAccessibleName("Pool Comment");
    auto* groups = new QGridLayout;
    groups->setSpacing(spacing);
    groups->addWidget(group("Pool Chemistry", chemistry()), 0, 0);
    groups->addWidget(group("Pool Safety and Security Checks", safety_checks()), 0, 1);
    groups->addWidget(group("Pool Comment", column({comment})), 1, 0);
    groups->addWidget(group("Filter Flow", filter_flow()), 1, 1);
    groups->setColumnStretch(0, 4);
    groups->setColumnStretch(1, 3);
    groups->setRowStretch(1, 1);
    return padded(groups);
}

QLayout* SwplData::chemistry()
{
    QComboBox* chemical =
        form_->suggest("disinfect", {"Solid - Calcium Hypochlorite", "Solid - Dichlor", "Solid - Trichlor",
                                     "Liquid - Sodium Hypochlorite", "Gas Chlorine",
                                     "Salt - In-Line Electrolytic Chlorinator", "Bromine - Solid", "Other"});
    // The cast is unchecked, so the form must supply a QDoubleSpinBox for this field.
    auto* combined = static_cast<QDoubleSpinBox*>(number("comb"));
    set_lowest(combined, lowest_comb);
    const auto calculate = [this] {
        if (!place_)
            return;
        calculate_combined(prompts(), shown_);
        // The calculation changes shown_ behind the form's back. Setting the field to its own
        // value passes the result through the form.
        form_->set("comb", form_->value("comb"));
    };
    return column({
        form({{"C&hemical:", chemical}}),
        row({form({{"Total Cl2/Br:", number("total")},
                   {"Free Cl2/Br:", number("free")},
                   {"Combined Cl2/Br:", combined},
                   {"", with_tip(button("Calc&ulate", calculate), "Click to calculate Combined Chlorine ")}}),
             stretch,
             form({{"pH:", number("ph")},
                   {"Water Temp (F.):", number("watertemp")},
                   {"Alkalinity:", number("alk")},
                   {"Cyanuric:", number("cyanuric")}})}),
        form_->check("no_reading", "&No Reading"),
    });
}

QLayout* SwplData::safety_checks()
{
    QVBoxLayout* checks = column({label("Checked Items are in compliance", Role::muted)});
    // A check added to pool_checks() gets its box here without further change.
    for (const PoolCheck& check : pool_checks())
        checks->addWidget(form_->check(check.field, check.caption));
    checks->addStretch();
    return checks;
}

QLayout* SwplData::filter_flow()
{
    QFormLayout* flows = form({});
    for (const auto& [text, field] :
         {std::pair("Mininum Required Flow (GPM):", "flowrate_min"), {"Current Flow (GPM):", "flowrate"}}) {
        QWidget* box = number(field);
        flows->addRow(help_caption(text, box), box);
    }
    return flows;
}

QWidget* SwplData::number(const QString& field)
{
    QWidget* box = form_->number(field);
    select_on_entry(box);
    return box;
}

QWidget* SwplData::help_caption(const QString& text, QWidget* buddy)
{
    QLabel* result = caption(text, buddy);
    result->installEventFilter(this);
    return result;
}

// Leaves out deleted pools, except the current one, so that a pool just marked can still be
// unmarked until the user moves on. With pool 1 of 0 to 2 deleted, the result is {0, 2} while 0 is
// shown, but {0, 1, 2} while 1 is shown.
std::vector<int> SwplData::reachable() const
{
    std::vector<int> places;
    for (int place = 0; place < std::ssize(report_.temp_pool_data); ++place) {
        if (!report_.temp_pool_data[place].deleted || place == place_)
            places.push_back(place);
    }
    return places;
}

void SwplData::show_pool(std::optional<int> place)
{
    // Set first, because reachable() below depends on it.
    place_ = place;
    // Works on the report's pool, so it must run before that pool is copied to shown_.
    if (place)
        swplordercheck(report_.temp_pool_data[*place], report_); // as it will be printed
    shown_ = place ? report_.temp_pool_data[*place] : PoolData();
    form_->load();
    form_->set_enabled(place.has_value());
    photos_->setEnabled(!shown_.estab.isEmpty());

    const std::vector<int> places = reachable();
    // Gives the position among the reachable pools: with places {0, 2} and pool 2 shown, it is 1
    // of 2. Without a pool the list is empty, which gives 0 of 0.
    navigation_->set_position(int(std::ranges::find(places, place.value_or(0)) - places.begin()), int(places.size()));
}

void SwplData::take_edit(const QString& field)
{
    // Runs before the copy, so that whatever it changes in shown_ reaches the report too.
    settle_check(shown_, field);
    if (place_)
        report_.temp_pool_data[*place_] = shown_;
}

} // namespace korvane

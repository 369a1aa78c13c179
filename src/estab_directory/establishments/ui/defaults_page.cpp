/*
 * Builds the page of data-entry defaults on one RowForm, which loads its row with
 * load_data_defaults and stores a changed value with store_data_default, one field at a time. The
 * three settings methods ask that form for their controls and lay them out in groups. The page
 * fills no establishment itself: its two fill buttons only emit signals for the owner to act on,
 * and the owner reports the current establishment back through show_current_record.
 */
#include "estab_directory/establishments/ui/defaults_page.h"

#include "estab_directory/establishments/core/directory.h"
#include "records/text.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

/// Each default beside the box that switches it on.
QLayout* switched(std::initializer_list<std::pair<QCheckBox*, QWidget*>> defaults)
{
    // The line number advances only after both cells of a pair are placed, so the first pair
    // stands in row 0 and the second in row 1.
    auto* grid = new QGridLayout;
    grid->setSpacing(spacing);
    int line = 0;
    for (const auto& [box, value] : defaults) {
        // The value takes its accessible name from the box beside it: "Use Default City" gives
        // "Default City". QString::remove takes out each "Use " it finds, so a caption may hold
        // these characters only at its start.
        value->setAccessibleName(box->text().remove("Use "));
        grid->addWidget(box, line, 0);
        grid->addWidget(value, line++, 1);
    }
    // The values get four fifths of the spare width and an empty third column gets the rest, which
    // keeps the fields from running to the edge of the group.
    grid->setColumnStretch(1, 4);
    grid->setColumnStretch(2, 1);
    return column({grid, stretch});
}

} // namespace

// Both members have to be set before the body runs: the settings methods take their controls from
// defaults_, and category_settings puts current_record_ beside the fill buttons.
DefaultsPage::DefaultsPage(Installation& site, Directory directory)
    : Page(site), defaults_(new RowForm<DataDefaults>(
                      this, "data_defaults", [this] { return load_data_defaults(db()); },
                      [this](const QString& field, const QVariant& value) { store_data_default(db(), field, value); })),
      current_record_(label({}, Role::muted))
{
    set_padded_layout(this, column({category_settings(directory),
                                    row({{address_settings(), 1}, {establishment_settings(), 1}}), stretch}));
}

void DefaultsPage::show_current_record(const Establishment& establishment)
{
    current_record_->setText("Current record: " + join_filled({establishment.estab, establishment.name}));
}

void DefaultsPage::showEvent(QShowEvent*)
{
    attempt([this] { defaults_->refresh(); }); // the other directory's page may have changed them
}

// The directory changes only the wording of the tooltips. The fields, and the record behind them,
// are the same for both.
QWidget* DefaultsPage::category_settings(Directory directory)
{
    const bool licensed = directory == Directory::licensed;
    // The click handlers below copy these pointers when they are connected, so both buttons have
    // to exist by then.
    QPushButton* fill_current = button("Fill Current Record", [this] { emit fill_current_requested(); });
    QPushButton* fill_all = button("Fill All Records", [this] { emit fill_all_requested(); });
    fill_current->setToolTip(licensed
                                 ? "Click to auto-replace current date and/or unit value for selected establishment"
                                 : "Click to auto-replace current date and/or unit values for selected establishment");
    fill_all->setToolTip(licensed
                             ? "Click to auto-replace current date and/or unit values for all licensed establishments"
                             : "Click to auto-replace current date and/or unit values for all establishments");

    QCheckBox* auto_dates = defaults_->check("auto_dates", "Use Default Dates");
    auto_dates->setToolTip("Check this box to automatically add the dates displayed below ");
    connect(auto_dates, &QCheckBox::clicked, this, [=](bool ticked) {
        fill_current->setEnabled(ticked);
        fill_all->setEnabled(ticked);
    });

    QDoubleSpinBox* units = defaults_->number("units");
    units->setAccessibleName("Default Units");
    QCheckBox* auto_units = defaults_->check("auto_units", "Use Default Units");
    auto_units->setToolTip("Check this box to automatically fill the units displayed below");
    connect(auto_units, &QCheckBox::clicked, this, [=](bool ticked) {
        fill_current->setEnabled(ticked);
        fill_all->setEnabled(true);
        units->setEnabled(ticked);
    });

    DateBox* eff_date = defaults_->date("eff_date");
    DateBox* exp_date = defaults_->date("exp_date");
    // The dates take columns 0 to 2 and the units column 4, with tick boxes in row 0, captions in
    // row 1 and values in row 2. Column 3 stays empty; its minimum width sets the two parts apart.
    auto* grid = new QGridLayout;
    grid->setSpacing(spacing);
    grid->addWidget(auto_dates, 0, 0, 1, 3);
    grid->addWidget(caption("License Effective Date", eff_date), 1, 0);
    grid->addWidget(eff_date, 2, 0);
    grid->addWidget(label("-thru-", Role::muted), 2, 1);
    grid->addWidget(caption("License Expire Date", exp_date), 1, 2);
    grid->addWidget(exp_date, 2, 2);
    grid->addWidget(auto_units, 0, 4);
    grid->addWidget(caption("Units", units), 1, 4);
    grid->addWidget(units, 2, 4);
    grid->setColumnMinimumWidth(3, 4 * margin);
    return group("Default License Category Settings",
                 column({row({grid, stretch}), row({fill_current, fill_all, {current_record_, 1}})}));
}

QWidget* DefaultsPage::address_settings()
{
    // A city is shown and stored as the same text, whereas a county is shown by name and stored by
    // code, which is why its field is `cnty_code`. Both lists are read once, when the page is
    // built.
    std::vector<Choice> cities;
    for (const QString& city : city_names(db()))
        cities.push_back({city, city});
    std::vector<Choice> counties;
    for (const County& county : counties_by_code(db()))
        counties.push_back({county.cnty_name, county.cnty_code});

    return group(
        "Default Physical and Mailing Address Settings",
        switched({{defaults_->check("auto_city", "Use Default City"), defaults_->choice("city", cities)},
                  {defaults_->check("auto_state", "Use Default State"), defaults_->line("state")},
                  {defaults_->check("auto_zip", "Use Default Zip"), defaults_->line("zip")},
                  {defaults_->check("auto_county", "Use Default County"), defaults_->choice("cnty_code", counties)}}));
}

QWidget* DefaultsPage::establishment_settings()
{
    return group("Default Establishment Settings",
                 switched({{defaults_->check("auto_water", "Use Default Water System"), defaults_->line("water")},
                           {defaults_->check("auto_sewer", "Use Default Sewer System"), defaults_->line("sewer")},
                           {defaults_->check("auto_hazard", "Use Default Hazard"), defaults_->line("hazard")}}));
}

} // namespace korvane

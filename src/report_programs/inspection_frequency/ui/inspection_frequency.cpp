/*
 * Lets the user choose a kind of inspection, a period and a county, and then previews the
 * frequency report or exports its figures. Both actions gather the controls into a
 * FrequencyChoice, run the calculation and warn if the data are thin. Preview then picks the
 * summary or the full layout, whereas export turns the figures into spreadsheet rows.
 */
#include "report_programs/inspection_frequency/ui/inspection_frequency.h"

#include "printing/my_preview.h"
#include "records/spreadsheet_export.h"
#include "records/text.h"
#include "report_programs/inspection_frequency/layouts/inspection_freq_report.h"
#include "widgets/date_box.h"
#include "widgets/layouts.h"
#include "widgets/option_group.h"
#include "widgets/xpprogressbar.h"

#include <QCheckBox>
#include <QComboBox>

namespace korvane {
namespace {

// Ties a control to its check box. The signal comes only when the box changes, so the control is
// disabled here to match a box that starts unchecked.
void enable_with(const QCheckBox* box, QWidget* control)
{
    control->setEnabled(false);
    QObject::connect(box, &QCheckBox::toggled, control, &QWidget::setEnabled);
}

} // namespace

InspectionFrequency::InspectionFrequency(Installation& site)
    : Screen(site, "inspection_frequency", "Inspection Frequency", "chart", Size::compact), counties_(counties(db())),
      kind_(new OptionGroup("What records would you like to print?",
                            {"Food && Beverage", "Lodging", "Mobile Home Park/Recreational Camping",
                             "Swimming Pool/Spa", "Youth Camps"})),
      profile_only_(new QCheckBox("Profile Records &Only")), use_timeline_(new QCheckBox("Use &Timeline")),
      zdate1_(required_date_box("Start date", site.today())), zdate2_(required_date_box("End date", site.today())),
      use_county_(new QCheckBox("Use Cou&nty Selection")), county_(new QComboBox),
      summary_only_(new QCheckBox("&Statistical Summary Report Only"))
{
    profile_only_->setChecked(true);
    county_->setAccessibleName("County");
    // The items are added in the order of counties_, because choice() uses the index in the box to
    // find the county in that vector.
    for (const County& county : counties_)
        county_->addItem(proper_case(county.cnty_name) + "  " + county.cnty_code);
    county_->setCurrentIndex(-1);

    enable_with(use_timeline_, zdate1_);
    enable_with(use_timeline_, zdate2_);
    enable_with(use_county_, county_);
    // Ticking the box selects the first county if none is chosen yet: max(-1, 0) is 0. An earlier
    // choice stays, as max(4, 0) is 4.
    connect(use_county_, &QCheckBox::toggled, this,
            [this] { county_->setCurrentIndex(std::max(county_->currentIndex(), 0)); });

    auto* options = new QGridLayout;
    options->addWidget(profile_only_, 0, 0);
    options->addWidget(use_timeline_, 1, 0);
    options->addLayout(row({zdate1_, label("-Thru-"), zdate2_}), 1, 1);
    options->addWidget(use_county_, 2, 0);
    options->addWidget(county_, 2, 1);
    options->addWidget(summary_only_, 3, 0, 1, 2);

    QPushButton* print_preview = primary_button("Print Pre&view", "print", [this] { preview_report(); });
    print_preview->setToolTip("Report Print Preview");
    body()->addWidget(kind_);
    body()->addWidget(group("Print Options", options));
    body()->addLayout(row({print_preview, icon_button("spreadsheet", "Export to Excel", [this] { export_figures(); }),
                           stretch, close_button()}));
}

FrequencyChoice InspectionFrequency::choice() const
{
    // The chosen option is used as an index into kinds(), so the captions given to the option
    // group must keep the order of that list.
    FrequencyChoice choice{kinds()[kind_->chosen()].id, profile_only_->isChecked()};
    // With an empty county list the index stays at -1 even when the box is ticked, and the report
    // then covers all counties.
    if (use_county_->isChecked() && county_->currentIndex() >= 0)
        choice.county = counties_[county_->currentIndex()];
    if (use_timeline_->isChecked())
        choice.timeline = {zdate1_->date(), zdate2_->date()};
    return choice;
}

// The warning doesn't stop anything: the figures are returned and used after the message as they
// are.
Frequency InspectionFrequency::calculate()
{
    Frequency frequency = inspection_freq(db(), choice());
    if (frequency.has_little_data()) {
        prompts().message("Record counts do not appear complete for accurate median calculations. Try extending your "
                          "timeline selection to include more data.",
                          "Report Data");
    }
    return frequency;
}

void InspectionFrequency::preview_report()
{
    // The controls are read once for the calculation and again for the heading, so the two agree
    // only if nothing changes the controls in between.
    const Frequency frequency = calculate();
    // The progress window is a temporary that lives until the whole statement ends, which covers
    // the building of the full report. The summary creates none.
    Document report = summary_only_->isChecked()
                          ? inspection_freq_report_sum(site(), choice(), frequency)
                          : inspection_freq_report(site(), choice(), frequency, ProgressWindow().progress());
    preview(site(), this, std::move(report));
}

void InspectionFrequency::export_figures()
{
    // The export goes through the same calculation and warning as the preview, but ignores the
    // summary check box, since it holds only the overall figures.
    ValueRows rows = excel_freq_data(calculate());
    export_and_open(site(), "excel_freq_data", rows);
}

} // namespace korvane

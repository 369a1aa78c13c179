/*
 * Finds the PDF reports of the licences that meet the chosen criteria. run_query() makes a licence
 * selection from the tabs, joins it to the archive and keeps both outcomes, licences_ and result_.
 * The list and the spreadsheet work from what the last run left, so changed criteria do not reach
 * them before the next run. The print preview starts a run of its own.
 */
#include "companion_programs/docstow/ui/query_page.h"

#include "companion_programs/docstow/ui/pdf_list.h"
#include "records/spreadsheet_export.h"
#include "report_programs/license_query/ui/criteria_tabs.h"
#include "report_programs/listings/ui/preview_listing.h"
#include "widgets/layouts.h"

#include <QCheckBox>
#include <QComboBox>

namespace korvane {

QueryPage::QueryPage(Installation& site, const PdfArchive& archive)
    : Page(site), archive_(archive), tabs_(new CriteriaTabs(license_choices(db(), site.setup()))),
      year_filter_(new QCheckBox("&Year Filter On")), year_(new QComboBox), ztally_text_(label({}, Role::heading)),
      spreadsheet_(
          icon_button("spreadsheet", "Export the query results to an Excel file", [this] { export_licences(); })),
      select_all_(new QCheckBox("Select &All")),
      list_(new PdfList(site, archive, "Reports that a query finds\nare listed here.", select_all_))
{
    QHBoxLayout* halves = row({{query_side(), 2}, {result_side(), 1}});
    halves->setSpacing(2 * spacing);
    set_padded_layout(
        this, column({paragraph("To build your query, choose items from the Source List and move them to the Selected "
                                "List.",
                                Role::muted),
                      {halves, 1}}));
}

QLayout* QueryPage::query_side()
{
    for (int year = 2007; year <= 2018; ++year)
        year_->addItem(QString::number(year));
    // A year outside the list can be typed as well. NoInsert keeps it from joining the choices,
    // and index -1 leaves the box blank at first.
    year_->setEditable(true);
    year_->setInsertPolicy(QComboBox::NoInsert);
    year_->setCurrentIndex(-1);
    year_->setAccessibleName("Year");
    // Until the first run there is no licence selection to export; run_query() enables the button.
    spreadsheet_->setEnabled(false);

    QPushButton* run = primary_button("&Run Query", "search", [this] { run_query(); });
    run->setToolTip("Run Query");
    return column({{tabs_, 1},
                   row({year_filter_, year_, stretch, ztally_text_, stretch, run, spreadsheet_,
                        icon_button("print", " Report Print Preview", [this] { preview_result(); })})});
}

QLayout* QueryPage::result_side()
{
    // clicked comes only from the user. clear_marks() unticks this box with setChecked(), which
    // would set off toggled but not clicked, so it does not call itself again.
    on(select_all_, &QCheckBox::clicked, [this](bool ticked) { ticked ? list_->mark_all_shown() : clear_marks(); });
    return column(
        {{list_, 1},
         row({button("&Open", [this] { list_->open_marked(); }), button("&Export", [this] { list_->export_marked(); }),
              button("C&lear", [this] { clear_marks(); })})});
}

QString QueryPage::year() const
{
    // With the filter on but no year entered, the text is blank and counts as all years, just as
    // with the filter off.
    return year_filter_->isChecked() ? year_->currentText().trimmed() : QString();
}

void QueryPage::run_query()
{
    prompts().notice("Selecting Records... Please Wait.");
    licences_ = license_query(site().setup(), tabs_->criteria());
    result_ = all_pdf_files_query(db(), archive_, licences_, year());
    list_->show_files(result_.files);
    // show_files() keeps the marks, so without this call files marked under the previous query
    // could be opened or exported while out of view.
    clear_marks();
    // Counts files and not licences: three establishments with two reports each give 6.
    ztally_text_->setText(QString("Total:  %1").arg(result_.files.size()));
    spreadsheet_->setEnabled(true);
    prompts().notice("Finished.");
}

void QueryPage::clear_marks()
{
    list_->clear_marks();
    select_all_->setChecked(false);
}

void QueryPage::export_licences()
{
    if (result_.files.empty())
        return;
    // The sheet is filled from the stored licence selection, not from the PDF files or their
    // marks.
    QueryRows rows(db(), licences_, license_query_fields());
    export_and_open(site(), "curLicense_Query", rows);
}

void QueryPage::preview_result()
{
    // Runs the query afresh, so that the rows agree with the criteria and the year printed in the
    // heading. This also clears the marks in the list.
    run_query();
    ValueRows rows = pdf_report(archive_, result_);
    // The last line of the heading reads "Year: 2015" for a chosen year and "Year: All" without
    // one.
    const QStringList choices = describe(tabs_->criteria()) << "Year: " + (year().isEmpty() ? "All" : year());
    preview_listing(*this, {"PDF Inspection Reports", choices, letter_portrait, place_columns}, rows,
                    "Total: ", {.hint = "Press Esc key to close report."});
}

} // namespace korvane

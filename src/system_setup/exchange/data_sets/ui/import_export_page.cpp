/*
 * Builds a page of three tabs, two for exporting data sets and one for importing them, and leaves
 * the work itself to the functions of the core, whose results go through conclude(). The
 * constructor makes the county table and the button below it before the tabs that lay them out.
 * Once the page is built, show_counties() is the one place that changes which counties are listed,
 * so the rows, shown_ and the button's text agree. Showing the page, or coming back to the first
 * tab, starts again from all counties.
 */
#include "system_setup/exchange/data_sets/ui/import_export_page.h"

#include "widgets/layouts.h"
#include "widgets/rows_view.h"

#include <QMouseEvent>

namespace korvane {
namespace {

// The button's two texts: each names the list that a press brings, not the one on view.
constexpr char show_selected[] = "Show Selected";
constexpr char show_all[] = "Show All";

QWidget* instructions(const QStringList& texts)
{
    QVBoxLayout* lines = column({});
    for (const QString& text : texts)
        lines->addWidget(paragraph(text));
    return group("Instructions", lines);
}

} // namespace

ImportExportPage::ImportExportPage(Installation& site)
    : Page(site), tabs_(new QTabWidget),
      counties_(new RowsView("Counties to export", export_county_rows(db(), ShownCounties::all))),
      toggle_(button(show_selected, [this] {
          // Only the marked counties lead back to all; from the working counties, as from all, a
          // press goes to the marked ones.
          show_counties(shown_ == ShownCounties::marked ? ShownCounties::all : ShownCounties::marked);
      }))
{
    // The order of these calls gives the tabs their indexes, which have to match the enum Tab.
    tabs_->addTab(county_export_tab(), "Export Directories and Inspections");
    tabs_->addTab(directory_export_tab(), "Export Directories Only");
    tabs_->addTab(import_tab(), "Import Records");
    // Connected after the tabs are added, since QTabWidget already reports a change of tab when it
    // gets its first one.
    on(tabs_, &QTabWidget::currentChanged, [this](int tab) {
        if (tab == county_export)
            show_counties(ShownCounties::all);
    });
    setLayout(column({tabs_}));
}

QWidget* ImportExportPage::county_export_tab()
{
    // The column is found by its name, so the order of columns in export_county_rows() is free to
    // change.
    counties_->set_editable(counties_->rows().column_of("sel_exp"), table("fblcnty").field("sel_exp"));
    counties_->set_empty_text(QString("No county is selected. Press \"%1\" to choose.").arg(show_all));
    on(counties_, &RowsView::cell_edited, [this](qint64 key, int, const QVariant& marked) {
        // The mark is stored with each edit, so the export has nothing to collect from the table
        // when its button is pressed.
        set_export_mark(db(), key, marked.toBool());
        counties_->reload();
    });
    // Measured while the button carries "Show Selected", the longer of its texts, so that it does
    // not shrink when it turns to "Show All".
    toggle_->setMinimumWidth(toggle_->sizeHint().width());
    QPushButton* start =
        primary_button("&Export records to disk for...", "save", [this] { conclude(export_county_records(site())); });

    return padded(column({instructions({"Select the desired county to export using the check box below.  Click on the "
                                        "\"Export records to disk for...\" button to begin export."}),
                          {counties_, 1},
                          row({toggle_, stretch, start})}));
}

QWidget* ImportExportPage::directory_export_tab()
{
    QPushButton* start =
        primary_button("&Export Directories To Disk", "save", [this] { conclude(export_directories(site())); });
    start->setToolTip("Export all Licensed and Non-Licensed establishments to disk");

    return padded(column({instructions({"The button below will transfer the License and Non-License directories to "
                                        "disk.  Click on the \"Export Directories to Disk\" button to begin."}),
                          row({start, stretch}), stretch}));
}

QWidget* ImportExportPage::import_tab()
{
    // The handler takes a copy of scope, since it runs long after this call has returned.
    const auto start = [this](ImportScope scope, const QString& caption, const QString& icon, const QString& tip) {
        QPushButton* made = button(caption, icon, [this, scope] { conclude(import_records(site(), scope)); });
        made->setToolTip(tip);
        return made;
    };
    QVBoxLayout* buttons = column({
        start(ImportScope::all, "Import &All Directories and Inspection Records", "database",
              "Import ALL Licensed and Non-Licensed information plus related inspection records from an available "
              "directory"),
        start(ImportScope::directories, "Import &Directories Only", "cards",
              "Import only Licensed and Non-Licensed information from an available directory"),
        start(ImportScope::inspections, "Import I&nspection Records Only", "clipboard",
              "Import only inspection records from an available directory"),
    });

    return padded(column({instructions({"The following procedures will transfer all inspection records or directory "
                                        "information from a location available on your computer into this database.",
                                        "You can only import files that have previously been EXPORTED from Korvane "
                                        "2019."}),
                          row({buttons, stretch}), stretch}));
}

void ImportExportPage::showEvent(QShowEvent* event)
{
    // A spontaneous event comes from the window system, such as when a minimized window is
    // restored; the list then stays as the user left it.
    if (!event->spontaneous())
        attempt([this] { show_counties(ShownCounties::all); });
}

void ImportExportPage::mousePressEvent(QMouseEvent* event)
{
    // Presses that the tabs' contents ignore arrive here too. The page's own surface is what lies beside the tabs.
    const QWidget* pressed = childAt(event->position().toPoint());
    // childAt() gives null where no child lies, and tabs_ itself where the point is on the tab
    // widget but on none of its own children.
    if (event->button() == Qt::LeftButton && (!pressed || pressed == tabs_))
        attempt([this] { restrict_to_working_counties(); });
}

void ImportExportPage::show_counties(ShownCounties shown)
{
    counties_->set_rows(export_county_rows(db(), shown));
    // Set after the rows are in, so that a failure in reading them leaves both the state and the
    // text matching the list on view.
    shown_ = shown;
    toggle_->setText(shown == ShownCounties::marked ? show_all : show_selected);
}

void ImportExportPage::restrict_to_working_counties()
{
    // If this gives false, both export tabs are switched off and the import remains. Nothing on
    // this page switches them on again.
    if (unmark_working_counties(db()))
        return show_counties(ShownCounties::working);
    for (const Tab tab : {county_export, directory_export})
        tabs_->setTabEnabled(tab, false);
}

void ImportExportPage::conclude(Afterwards afterwards)
{
    // After any other result the page stays open for another exchange.
    if (afterwards == Afterwards::close)
        emit finished();
}

} // namespace korvane

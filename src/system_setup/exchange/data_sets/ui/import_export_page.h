/*
 * Declares the page of export and import tabs; the widgets that several handlers change are kept
 * as members, next to the state that says which counties are listed.
 */
#pragma once

#include "system_setup/exchange/data_sets/core/export_marks.h"
#include "system_setup/exchange/data_sets/core/import_export.h"
#include "widgets/screen.h"

#include <QTabWidget>

namespace korvane {

class RowsView;

/// The page of System Setup on which data sets are written and read.
class ImportExportPage : public Page {
    Q_OBJECT

public:
    explicit ImportExportPage(Installation& site);

signals:
    void finished();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The indexes of the tabs, in the order in which the constructor adds them. The import tab
    // comes third and needs no name, as no code goes by its index.
    enum Tab { county_export, directory_export };

    QWidget* county_export_tab();
    QWidget* directory_export_tab();
    QWidget* import_tab();

    void show_counties(ShownCounties shown);
    void restrict_to_working_counties();
    void conclude(Afterwards afterwards);

    QTabWidget* tabs_;
    RowsView* counties_;
    QPushButton* toggle_;
    ShownCounties shown_ = ShownCounties::all;
};

} // namespace korvane

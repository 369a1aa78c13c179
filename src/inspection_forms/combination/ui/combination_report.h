#pragma once

#include "records/establishment.h"
#include "widgets/screen.h"

class QLabel;
class QTabWidget;

namespace korvane {

class OpenReport;

/// The Combination Report Builder. It is unfinished, and no menu leads here: its choices are read by nothing, and
/// "Finish..." merges no reports but puts an establishment on the open food inspection.
class CombinationReport : public Dialog {
public:
    /// `selected_license` is the establishment on which the licensed directory stands. The dialog is accepted once
    /// that is on the report, and the inspection's screen must then show the report anew.
    CombinationReport(Installation& site, QWidget* parent, OpenReport* open = nullptr,
                      Establishment selected_license = {});

private:
    QWidget* select_establishment();
    QWidget* select_inspections();
    QWidget* select_options();
    QPushButton* step_button(const QString& caption, int step);
    void finish();

    OpenReport* open_;
    Establishment selected_license_;
    QTabWidget* steps_;
    QLabel* name_line_;
};

} // namespace korvane

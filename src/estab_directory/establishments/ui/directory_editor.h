#pragma once

#include "records/establishment.h"
#include "widgets/screen.h"

class QTabWidget;

namespace korvane {

class DefaultsPage;
class RecordPage;
class RowsView;

/// One of the two directories: its record, defaults and browse pages, which share one order and one current
/// establishment, above the buttons that move through them and act on that establishment.
class DirectoryEditor : public Page {
public:
    /// The page gives `close` its place.
    DirectoryEditor(Installation& site, Directory directory, QPushButton* close);

private:
    void connect_fill_buttons();
    QWidget* browse_page();
    QLayout* action_buttons();

    void show_current();
    void add();
    void remove();
    void edit_information();

    Directory directory_;
    QTabWidget* pages_;
    RecordPage* record_;
    DefaultsPage* defaults_;
    RowsView* browse_;
    QToolButton* add_ = nullptr;
    QList<QToolButton*> needing_an_establishment_;
};

} // namespace korvane

#pragma once

#include "widgets/screen.h"

class QLineEdit;
class QPlainTextEdit;

namespace korvane {

/// The product's name and version, and a panel that tells the version of any program file.
class About : public Dialog {
public:
    About(Installation& site, QWidget* parent);

private:
    QWidget* version_panel();
    void show_details(bool shown);
    void refresh();

    QLineEdit* file_;
    QPlainTextEdit* information_;
    QWidget* panel_;
    QPushButton* details_;
};

} // namespace korvane

#pragma once

#include "widgets/screen.h"

#include <QLineEdit>

namespace korvane {

class SetupForm;

/// The agency's type and numbers, the folders, the printer and the reset of the report numbers.
class SystemProfilePage : public Page {
public:
    explicit SystemProfilePage(Installation& site);

private:
    QWidget* identity();
    QWidget* directories();
    QWidget* output();
    QWidget* report_numbers();

    void choose_printer();
    void test_password();
    void reset_numbers();

    SetupForm* fields_;
    QLineEdit* password_;
    QPushButton* reset_;
};

} // namespace korvane

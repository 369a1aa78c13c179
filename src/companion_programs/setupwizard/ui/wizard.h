#pragma once

#include "widgets/screen.h"
class QLabel;
class QStackedWidget;

namespace korvane {

class WizardPage;

/// The ten pages in their frame. Each opening starts on the first, with every question unanswered. It hands over to
/// the conversion screen when the user has old data to bring along.
class Wizard : public Screen {
public:
    explicit Wizard(Installation& site);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WizardPage* page() const;
    void go_on();
    void turn_to(int index);
    void show_place();

    QStackedWidget* pages_;
    QLabel* header_;
    QLabel* step_;
    QPushButton* back_;
    QPushButton* next_;
    QPushButton* finished_;
};

} // namespace korvane

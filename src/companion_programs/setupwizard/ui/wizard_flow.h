#pragma once

#include "widgets/screen.h"

namespace korvane {

/// Shows the wizard, and after each visit to the conversion screen a fresh one.
class WizardFlow : public QObject {
    Q_OBJECT

public:
    explicit WizardFlow(Installation& site);
    ~WizardFlow() override;

    /// The window that is open.
    Screen& screen() const { return *screen_; }

signals:
    void ended();

private:
    void open_wizard();
    void open_conversion(Screen* conversion);
    void replace_screen(Screen* next);

    Installation& site_;
    Screen* screen_ = nullptr;
};

} // namespace korvane

#pragma once

#include "widgets/screen.h"

#include <QLabel>

namespace korvane {

/// Starts the conversion and shows how it stands: `conversion` in dataconvert, `conversion_wiz` in the setup wizard.
class ConversionScreen : public Screen {
public:
    ConversionScreen(Installation& site, const QString& name);

    void request_close() override;

private:
    void convert();

    QLabel* picture_;
    QLabel* status_;
    QPushButton* start_;
    bool running_ = false;
};

} // namespace korvane

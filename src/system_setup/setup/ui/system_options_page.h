#pragma once

#include "widgets/screen.h"

#include <QCheckBox>

namespace korvane {

class SetupForm;

/// The option switches, the two logos and the inspector's signature.
class SystemOptionsPage : public Page {
public:
    explicit SystemOptionsPage(Installation& site);

private:
    QCheckBox* option(const QString& field, const QString& caption, const QString& tip);
    QWidget* inspection_options();
    QWidget* system_options();
    QWidget* signature();

    SetupForm* fields_;
};

} // namespace korvane

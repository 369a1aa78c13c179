#pragma once

#include "widgets/screen.h"

namespace korvane {

/// The county annual reports: a county, a year and a button for each form.
class ChsForm : public Screen {
public:
    explicit ChsForm(Installation& site);

    bool keeps_menu_bar() const override { return true; }
};

} // namespace korvane

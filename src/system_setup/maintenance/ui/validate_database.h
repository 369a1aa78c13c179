/*
 * A screen that runs its private validation step from a button.
 */
#pragma once

#include "widgets/screen.h"

namespace korvane {

class ValidateDatabase : public Screen {
public:
    explicit ValidateDatabase(Installation& site);

    bool keeps_menu_bar() const override { return true; }

private:
    void validate();
};

} // namespace korvane

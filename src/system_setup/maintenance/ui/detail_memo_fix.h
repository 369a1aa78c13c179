/*
 * A screen that runs its private repair step from a button.
 */
#pragma once

#include "widgets/screen.h"

#include <QLabel>

namespace korvane {

/// The Database Repair screen.
class DetailMemoFix : public Screen {
public:
    explicit DetailMemoFix(Installation& site);

    bool keeps_menu_bar() const override { return true; }

private:
    void repair();

    // Empty until a repair starts, and again after one fails.
    QLabel* status_;
};

} // namespace korvane

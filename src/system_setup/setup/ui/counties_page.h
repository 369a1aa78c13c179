#pragma once

#include "widgets/screen.h"

namespace korvane {

class CountyPicker;

/// Where the agency's working counties are chosen.
class CountiesPage : public Page {
public:
    explicit CountiesPage(Installation& site);

protected:
    void showEvent(QShowEvent* event) override;

private:
    CountyPicker* picker_;
};

} // namespace korvane

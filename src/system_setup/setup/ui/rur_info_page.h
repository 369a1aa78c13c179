#pragma once

#include "widgets/screen.h"

namespace korvane {

/// Shows the stored letterhead. Nothing on it can be changed.
class RurInfoPage : public Page {
public:
    explicit RurInfoPage(Installation& site);
};

} // namespace korvane

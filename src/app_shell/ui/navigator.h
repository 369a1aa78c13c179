#pragma once

#include "app_shell/ui/destinations.h"

namespace korvane {

/// All that menus, trees and lists know of the main window.
class Navigator {
public:
    /// Reports its own failures. The caller's widget may be on its way out when this returns.
    virtual void go(Place place) = 0;

protected:
    ~Navigator() = default;
};

} // namespace korvane

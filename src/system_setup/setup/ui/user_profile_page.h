#pragma once

#include "widgets/screen.h"

namespace korvane {

/// Who the agency and the inspector are, and the establishments that the inspector works with.
class UserProfilePage : public Page {
public:
    explicit UserProfilePage(Installation& site);
};

} // namespace korvane

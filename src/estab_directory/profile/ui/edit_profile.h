#pragma once

#include "widgets/screen.h"

namespace korvane {

/// The profile tree over an open inspection. Every tick is stored at once; the caller rebuilds its lists afterwards.
class EditProfile : public Dialog {
public:
    EditProfile(Installation& site, QWidget* parent);
};

} // namespace korvane

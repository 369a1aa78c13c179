#pragma once

#include "widgets/screen.h"

namespace korvane {

class BoundForm;

/// Shows the photo of slot `zpicture_num` in a window of its own, which stays until it or `parent` is closed.
void photo_resize(QWidget* parent, int zpicture_num, const QByteArray& photo, const QString& description);

/// The three photos of a record side by side, each with its buttons and description: the fields `photo_1` to `photo_3`
/// and `desc_1` to `desc_3` of `form`. The page has no margins.
class PhotoSlots : public Page {
public:
    PhotoSlots(Installation& site, BoundForm& form);
};

} // namespace korvane

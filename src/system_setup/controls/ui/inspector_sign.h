#pragma once

#include "widgets/screen.h"

namespace korvane {

class InkPad;

/// Takes the inspector's signature with a pen. "Accept" replaces the stored one with a GIF of the ink; "Re-Try" wipes
/// the pad and removes the stored one at once; the close box changes nothing more.
class InspectorSign : public Dialog {
public:
    InspectorSign(Installation& site, QWidget* parent, const QString& name = "inspector_sign");

private:
    void withdraw();
    void store();

    InkPad* pad_;
};

} // namespace korvane

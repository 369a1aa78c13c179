#pragma once

#include "widgets/screen.h"

namespace korvane {

class InkPad;

/// Takes the inspector's signature with a pen. Only "Accept" touches the stored one, and replaces it with a GIF.
class InspectorSign : public Dialog {
public:
    InspectorSign(Installation& site, QWidget* parent, const QString& name = "inspector_sign");

private:
    void store();

    InkPad* pad_;
};

} // namespace korvane

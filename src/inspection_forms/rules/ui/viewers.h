#pragma once

#include "inspection_forms/rules/core/reference_texts.h"
#include "records/kind.h"
#include "widgets/screen.h"

namespace korvane {

/// The rules or the standard orders, in place of the main screen.
class TextScreen : public Screen {
public:
    TextScreen(Installation& site, const QString& name, const ReferenceTexts& texts);
};

/// The rules over an open inspection, on the page of its kind.
class RulesFromToolbar : public Dialog {
public:
    RulesFromToolbar(Installation& site, QWidget* parent, const Kind& kind);
};

} // namespace korvane

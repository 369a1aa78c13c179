#pragma once

#include "inspection_forms/rules/core/reference_texts.h"
#include "printing/document.h"
#include "records/installation.h"

namespace korvane {

/// The texts of all five kinds, each from a new page on and with its caption above every page.
Document reference_document(Installation& site, const ReferenceTexts& texts);

} // namespace korvane

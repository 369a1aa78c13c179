#pragma once

#include "records/catalogue.h"
#include "records/installation.h"

#include <QMenuBar>

namespace korvane {

/// Adds a menu of a catalogue's bookmarks, by their captions, to `bar`. Choosing one calls `show_order`.
QMenu* onbookmark(Installation& site, QMenuBar& bar, const Kind& kind,
                  const std::function<void(const CatalogueOrder&)>& show_order);

} // namespace korvane

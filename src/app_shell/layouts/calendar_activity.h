#pragma once

#include "printing/document.h"
#include "records/installation.h"

namespace korvane {

/// The inspections of the days from `first` to `last`, each day with its note. `reply` selects the inspector.
Document calendar_activity(Installation& site, QDate first, QDate last, const QString& reply);

} // namespace korvane

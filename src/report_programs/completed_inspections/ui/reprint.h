#pragma once

#include "records/installation.h"
#include "records/kind.h"

class QWidget;

namespace korvane {

/// Previews the stored report whose header has this rowid, and offers to print it. Nothing is stored or archived.
void reprint(Installation& site, QWidget* parent, const Kind& kind, qint64 rowid);

} // namespace korvane

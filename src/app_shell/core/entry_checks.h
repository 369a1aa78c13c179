#pragma once

#include "records/installation.h"

// What must hold before a menu entry goes ahead. Each tells the user why not.

namespace korvane {

bool may_transfer_files(Installation& site);

} // namespace korvane

#pragma once

#include "inspection_forms/core/subfacilities.h"
#include "records/establishment.h"
#include "records/kind.h"
#include "widgets/screen.h"

namespace korvane {

/// Lets the inspector pick one of `found`. A blank one stands for the whole establishment, and nothing for Cancel.
std::optional<Subfacility> subfacilityfound(Installation& site, QWidget* parent, const Establishment& establishment,
                                            std::vector<Subfacility> found);

/// Lists, renames, deletes and adds an establishment's sub-facilities. Every change is stored at once.
void subfacilityadd(Installation& site, QWidget* parent, const Establishment& establishment, const Kind& kind);

} // namespace korvane

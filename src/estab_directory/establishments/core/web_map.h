#pragma once

#include "records/establishment.h"
#include "records/installation.h"

namespace korvane {

inline constexpr char web_map_tooltip[] = "Use Google Maps to locate the establishment";

/// Has the web browser search the map for the establishment's address, and tells the user if there is no browser.
void show_on_map(Installation& site, const Establishment& establishment);

} // namespace korvane

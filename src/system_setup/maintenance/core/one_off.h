#pragma once

#include "records/installation.h"

// Programs for technical support, which no menu offers.

namespace korvane {

/// Packs the database, and then shows its checkpoints. Throws Failure if another program has the database open.
void clean_up_food(Installation& site);

/// Adds the rows of `food_ord1.dbf`, in the tables folder, to the food catalogue in the order of their numbers.
/// Throws Failure, and adds nothing, if the catalogue already holds one of the numbers.
void ord(Database& db);

} // namespace korvane

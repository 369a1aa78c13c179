#pragma once

#include <QString>

namespace korvane::test {

/// The root of the source tree.
QString source_folder();
/// The folder that holds the built programs.
QString bin_folder();

} // namespace korvane::test

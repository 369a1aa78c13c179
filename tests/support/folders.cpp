#include "support/folders.h"

namespace korvane::test {

QString source_folder()
{
    return KORVANE_SOURCE_DIR;
}

QString bin_folder()
{
    return KORVANE_BIN_DIR;
}

} // namespace korvane::test

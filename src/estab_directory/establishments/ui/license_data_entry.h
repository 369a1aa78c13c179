#pragma once

#include "widgets/screen.h"

namespace korvane {

/// The Establishment Directory: the licensed and the non-licensed establishments. Closing it packs the tables.
class LicenseDataEntry : public Screen {
public:
    explicit LicenseDataEntry(Installation& site);

    void request_close() override;
};

} // namespace korvane

#pragma once

#include "database/rows.h"
#include "widgets/screen.h"

namespace korvane {

/// The due inspections report by risk.
class InspStatus : public Screen {
public:
    explicit InspStatus(Installation& site);

private:
    void preview_list(Rows& rows, const QString& ztype, const QString& rule);
};

} // namespace korvane

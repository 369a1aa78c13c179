#pragma once

#include "widgets/screen.h"

namespace korvane {

/// Finds the first licensed establishment by the beginning of one field, and is accepted when it has.
class SearchDirectory : public Dialog {
public:
    SearchDirectory(Installation& site, QWidget* parent);

    /// The rowid in `licenz`.
    std::optional<qint64> found() const { return found_; }

private:
    std::optional<qint64> found_;
};

} // namespace korvane

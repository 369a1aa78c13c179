#pragma once

#include "widgets/screen.h"

namespace korvane {

class RowsView;

/// The list in which the agency's working counties are ticked, with its two buttons. Each tick is stored at once.
class CountyPicker : public Page {
public:
    /// `select_all` is the select-all button's caption until it is first pressed.
    explicit CountyPicker(Installation& site, const QString& select_all = "Select All");

    /// Switches between all counties and the working ones.
    void toggle_shown();
    bool is_on_working_county() const;

private:
    void toggle_all();

    RowsView* list_;
    QPushButton* toggle_;
    QPushButton* select_all_;
    bool working_only_ = false;
    bool all_selected_ = false;
};

} // namespace korvane

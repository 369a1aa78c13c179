#pragma once

#include "estab_directory/rolodex/core/rolodex.h"
#include "widgets/screen.h"

class QTabBar;

namespace korvane {

class RowsView;

/// A card index of the licensed establishments, by the initial letters of their names. It only reads.
class Rolodex : public Screen {
public:
    explicit Rolodex(Installation& site);

private:
    void set_page_count(int pages);
    void fill_list();

    QTabBar* tabs_;
    RowsView* list_;
    std::vector<LetterRange> ranges_;
};

} // namespace korvane

#pragma once

#include "records/kind.h"
#include "widgets/screen.h"

class QButtonGroup;
class QStackedWidget;

namespace korvane {

class BookmarkPage;

/// Where the inspector keeps the bookmarks of the five catalogues, and prints them.
class EditBookmark : public Screen {
public:
    explicit EditBookmark(Installation& site);

    void request_close() override;

private:
    BookmarkPage& page() const;
    void show_kind(const Kind& wanted);
    void print_bookmarks();

    QButtonGroup* kind_buttons_;
    QStackedWidget* pages_;
};

} // namespace korvane

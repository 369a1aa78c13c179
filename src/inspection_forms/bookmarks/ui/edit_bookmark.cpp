/*
 * Keeps a bookmark page for each kind in a stack, with a row of buttons to choose between them.
 * Switching to another kind, closing and printing first ask the current page whether it may be
 * left, which also commits a pending edit. Kind numbers count from 1 and tie the parts together:
 * the number is the button's id, and one less is the index of the page and of its texts.
 */
#include "inspection_forms/bookmarks/ui/edit_bookmark.h"

#include "inspection_forms/bookmarks/layouts/bookmark_listing.h"
#include "inspection_forms/bookmarks/ui/bookmark_page.h"
#include "printing/my_preview.h"
#include "widgets/layouts.h"

#include <QButtonGroup>
#include <QStackedWidget>

namespace korvane {
namespace {

struct KindTexts {
    const char* button;
    const char* title;
};

/// In the order of the kinds.
constexpr KindTexts kind_texts[] = {
    {"Food  & Beverage", "Edit Bookmarks: Food & Beverage Orders"},
    {"Lodging", "Edit Bookmarks: Lodging Orders"},
    {"MHP/RCA", "Edit Bookmarks: Mobile Home Parks/RCA Orders"},
    {"Pools & Spas", "Edit Bookmarks: Swimming Pool/Spa Orders"},
    {"Youth Camps", "Edit Bookmarks: Youth Camp Orders"},
};

} // namespace

EditBookmark::EditBookmark(Installation& site)
    : Screen(site, "edit_bookmark", {}, "bookmark"), kind_buttons_(new QButtonGroup(this)), pages_(new QStackedWidget)
{
    QHBoxLayout* choice = row({});
    for (const Kind& kind : kinds()) {
        // The click handler keeps a reference to the kind, so the objects from kinds() must
        // outlive this screen. show_kind also compares kinds by address.
        QPushButton* kind_button =
            button(literal(kind_texts[kind.number() - 1].button), kind.icon, [this, &kind] { show_kind(kind); });
        kind_button->setCheckable(true);
        kind_buttons_->addButton(kind_button, kind.number());
        choice->addWidget(kind_button);
        pages_->addWidget(new BookmarkPage(site, kind));
    }
    set_role(pages_, Role::card);
    body()->addLayout(choice);
    body()->addWidget(pages_, 1);
    body()->addLayout(
        row({button("&Print Bookmarks", "print", [this] { print_bookmarks(); }), stretch, close_button()}));
    show_kind(kind(KindId::food));
}

void EditBookmark::request_close()
{
    if (page().may_leave())
        finish();
}

BookmarkPage& EditBookmark::page() const
{
    return *static_cast<BookmarkPage*>(pages_->currentWidget());
}

void EditBookmark::show_kind(const Kind& wanted)
{
    if (&wanted != &page().kind() && page().may_leave()) {
        // Taken before the index changes, because page() then returns the new page and the search
        // to be ended is on the old one.
        BookmarkPage& left = page();
        pages_->setCurrentIndex(wanted.number() - 1);
        left.end_search();
    }
    // The page is asked again because the switch may have been refused. A click on button 3 while
    // page 1 holds a refused caption checks button 1 again.
    const int shown = page().kind().number();
    kind_buttons_->button(shown)->setChecked(true);
    setWindowTitle(kind_texts[shown - 1].title);
}

void EditBookmark::print_bookmarks()
{
    if (page().may_leave())
        preview(site(), this, bookmark_listing(site(), page().kind()));
}

} // namespace korvane

/*
 * Builds every page at the start and keeps them in a stack, each with a checkable button in the
 * column beside it. A button's id in the group is its page's index in the stack, so a toggled
 * button selects its page without any further lookup.
 */
#include "system_setup/setup/ui/setup_screen.h"

#include "system_setup/exchange/data_sets/ui/import_export_page.h"
#include "system_setup/exchange/transfer/ui/file_transfer_page.h"
#include "system_setup/setup/ui/counties_page.h"
#include "system_setup/setup/ui/rur_info_page.h"
#include "system_setup/setup/ui/system_options_page.h"
#include "system_setup/setup/ui/system_profile_page.h"
#include "system_setup/setup/ui/user_profile_page.h"
#include "widgets/layouts.h"

namespace korvane {

SetupScreen::SetupScreen(Installation& site)
    : Screen(site, "setup", "System Setup", "settings"), page_buttons_(column({})), chosen_(new QButtonGroup(this)),
      pages_(new QStackedWidget)
{
    add_page<UserProfilePage>("&User Profile", "person");
    add_page<SystemOptionsPage>("System &Options", "settings");
    add_page<CountiesPage>("Count&ies", "map");
    add_page<ImportExportPage>("Import/E&xport", "database");
    add_page<FileTransferPage>("&File Transfer", "transfer");
    add_page<SystemProfilePage>("System &Profile", "folder");
    add_page<RurInfoPage>("&RUR Info", "document", "RUR Info:");

    page_buttons_->setSpacing(spacing / 2);
    body()->addLayout(row({column({page_buttons_, stretch, close_button()}), {pages_, 1}}), 1);
    // The first page added has id 0, and a stack shows its first widget by itself. Checking the
    // button before the signal is connected therefore loses nothing.
    chosen_->button(0)->setChecked(true);
    connect(chosen_, &QButtonGroup::idToggled, pages_, [this](int index, bool checked) {
        // An exclusive group signals twice per change, once for the button that goes off. Only the
        // one that goes on may choose the page.
        if (checked)
            pages_->setCurrentIndex(index);
    });
}

void SetupScreen::place_page(QWidget* page, const QString& caption, const QString& icon_name, const QString& heading)
{
    auto* opener = new QPushButton(icon(icon_name), caption);
    opener->setCheckable(true);
    opener->setFlat(true);
    page_buttons_->addWidget(opener);

    // Without a heading the caption serves, minus its shortcut mark: "Count&ies" becomes
    // "Counties". The copy is needed because `remove` changes the string it is called on.
    QLabel* title = label(heading.isEmpty() ? QString(caption).remove(u'&') : heading, Role::heading);
    chosen_->addButton(opener, pages_->addWidget(card(column({title, {page, 1}}))));
}

} // namespace korvane

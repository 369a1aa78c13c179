/*
 * Holds the two directory editors on a stack of pages that a tab bar in the title line switches,
 * and cleans up the data before it closes.
 */
#include "estab_directory/establishments/ui/license_data_entry.h"

#include "estab_directory/establishments/ui/directory_editor.h"
#include "records/clean_up.h"
#include "widgets/bound_form.h"

#include <QStackedWidget>
#include <QTabBar>

namespace korvane {

LicenseDataEntry::LicenseDataEntry(Installation& site)
    : Screen(site, "license_data_entry", "Establishment Directory", "books")
{
    auto* tabs = new QTabBar;
    tabs->setAccessibleName("Directory");
    tabs->setDrawBase(false);
    tabs->setUsesScrollButtons(false);
    tabs->addTab("Licensed Establishments");
    tabs->addTab("Non-Licensed Establishments");
    title_line()->addWidget(tabs);

    // The non-licensed directory is built when it is first wanted, which halves the time the screen takes to open.
    auto* pages = new QStackedWidget;
    // Each editor gets a Close button of its own, since a widget can stand in only one layout.
    const auto editor = [&site, this](Directory directory) {
        QPushButton* close = close_button();
        close->setToolTip("Clean up data and close directory");
        return new DirectoryEditor(site, directory, close);
    };
    pages->addWidget(editor(Directory::licensed));
    body()->addWidget(pages, 1);

    connect(tabs, &QTabBar::currentChanged, this, [=, this](int index) {
        BoundForm::commit_all(this);
        // With one page built, index 1 is not below count() and the second editor is made; after
        // that count() is 2 and the page is reused. If building it fails, the tab bar returns to
        // the first tab.
        if (index >= pages->count() && !attempt([&] { pages->addWidget(editor(Directory::non_licensed)); }))
            return tabs->setCurrentIndex(0);
        pages->setCurrentIndex(index);
        setWindowTitle(index == 0 ? "Licensed Establishment Data Entry" : "Non-Licensed Establishment Data Entry");
    });
}

void LicenseDataEntry::request_close()
{
    prompts().notice("Cleaning Up Data...");
    if (clean_up(site()))
        prompts().notice("Finished.");
    // The screen closes even if the clean-up fails; only the "Finished." notice depends on its
    // result.
    finish();
}

} // namespace korvane

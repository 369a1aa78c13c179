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

    auto* pages = new QStackedWidget;
    for (const Directory directory : {Directory::licensed, Directory::non_licensed}) {
        QPushButton* close = close_button();
        close->setToolTip("Clean up data and close directory");
        pages->addWidget(new DirectoryEditor(site, directory, close));
    }
    body()->addWidget(pages, 1);

    connect(tabs, &QTabBar::currentChanged, this, [=, this](int index) {
        BoundForm::commit_all(this);
        pages->setCurrentIndex(index);
        setWindowTitle(index == 0 ? "Licensed Establishment Data Entry" : "Non-Licensed Establishment Data Entry");
    });
}

void LicenseDataEntry::request_close()
{
    prompts().notice("Cleaning Up Data...");
    if (clean_up(site()))
        prompts().notice("Finished.");
    finish();
}

} // namespace korvane

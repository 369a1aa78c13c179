#include "estab_directory/search/ui/search_directory.h"

#include "estab_directory/search/core/search.h"
#include "widgets/layouts.h"

#include <QComboBox>
#include <QLineEdit>

namespace korvane {

SearchDirectory::SearchDirectory(Installation& site, QWidget* parent)
    : Dialog(site, parent, "search_directory", "Search Directory")
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* search_by = new QComboBox;
    search_by->addItems({"Name", "Estab ID", "Operator ID", "Phone", "Operator Last Name"}); // as in SearchBy
    auto* text = new QLineEdit;

    QPushButton* go = primary_button("Go...", [=, this] {
        found_ = find_first_licensed(db(), SearchBy(search_by->currentIndex()), text->text());
        if (found_)
            return accept();
        prompts().message("Search Item Not Found", "Search Results");
        text->setFocus();
        text->selectAll();
    });
    go->setDefault(true);
    body()->addLayout(form({{"Search By:", search_by}, {"Equals...", text}}));
    body()->addLayout(row({stretch, go, close_button()}));
}

} // namespace korvane

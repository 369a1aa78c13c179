#include "estab_directory/rolodex/ui/rolodex.h"

#include "widgets/layouts.h"
#include "widgets/rows_view.h"

#include <QSpinBox>
#include <QTabBar>

namespace korvane {

Rolodex::Rolodex(Installation& site)
    : Screen(site, "rolodex", "Rolodex", "cards"), tabs_(new QTabBar), list_(new RowsView("Establishments"))
{
    tabs_->setAccessibleName("Initial letters");
    tabs_->setDrawBase(false);
    auto* pages = new QSpinBox;
    pages->setRange(1, most_rolodex_pages);
    pages->setValue(3);

    QVBoxLayout* cards = column({tabs_, {list_, 1}});
    cards->setSpacing(0);
    body()->addLayout(cards, 1);
    body()->addWidget(group(" Instructions:",
                            row({paragraph("Click on the page tabs to display the desired information.  Use the arrow "
                                           "buttons at the bottom of this form to change the number of pages "
                                           "available.")})));
    body()->addLayout(row({caption("&Number of pages:", pages), pages, stretch, close_button()}));

    set_page_count(pages->value());
    on(tabs_, &QTabBar::currentChanged, [this] { fill_list(); });
    on(pages, &QSpinBox::valueChanged, [this](int count) { set_page_count(count); });
    // Selected, the one digit is replaced by the next that is typed; beside it that would be out of range.
    connect(pages, &QSpinBox::valueChanged, pages, &QSpinBox::selectAll, Qt::QueuedConnection);
}

void Rolodex::set_page_count(int pages)
{
    const QSignalBlocker filled_once_below(tabs_);
    const int active = std::clamp(tabs_->currentIndex(), 0, pages - 1);
    ranges_ = rolodex_ranges(pages);
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    for (const LetterRange& range : ranges_)
        tabs_->addTab(range.caption());
    tabs_->setCurrentIndex(active);
    fill_list();
}

void Rolodex::fill_list()
{
    list_->set_rows(rolodex_rows(db(), ranges_.at(tabs_->currentIndex())));
}

} // namespace korvane

/*
 * Gives each kind of inspection a tab whose content is built when it is first opened. A change of
 * tab sets the title and calls activate(), which finds or makes the KindTab and has the shared
 * navigation buttons follow its reports. The tabs, kinds() and `tab_texts` must keep one order,
 * since an index from one is used in the others; kind number 1 stands at index 0.
 */
#include "report_programs/completed_inspections/ui/data_activity.h"

#include "report_programs/completed_inspections/ui/kind_tab.h"
#include "widgets/layouts.h"
#include "widgets/navigation_buttons.h"

#include <QTabWidget>

namespace korvane {
namespace {

// `caption` stands on the tab itself, `title` above the tabs once the tab is chosen.
struct TabTexts {
    const char* caption;
    const char* title;
};

/// In the order of the kinds.
constexpr TabTexts tab_texts[] = {
    {"Food & Beverage", "Food & Beverage"},    {"Lodging", "Lodging Inspections"},
    {"MHP/RCA", "MHP/RCA Inspections"},        {"Swimming Pool/Spa", "Swimming Pool/Spa Inspections"},
    {"Youth Camps", "Youth Camp Inspections"},
};

} // namespace

DataActivity::DataActivity(Installation& site)
    : Screen(site, "data_activity", "Completed Inspections", "clipboard"),
      kind_title_(label("Food & Beverage Inspections", Role::heading)), navigation_(new NavigationButtons),
      tabs_(new QTabWidget)
{
    tabs_->setAccessibleName("Kind of Inspection");
    for (const Kind& kind : kinds()) {
        auto* holder = new QWidget;
        holder->setLayout(column({}));
        // Qt reads a single & in a tab's caption as the mark of a shortcut key, hence literal()
        // for "Food & Beverage".
        tabs_->addTab(holder, icon(kind.icon, colors::muted), literal(tab_texts[kind.number() - 1].caption));
    }
    title_line()->addWidget(label("Database Activity", Role::muted));
    body()->addLayout(row({kind_title_, stretch, navigation_}));
    body()->addWidget(tabs_, 1);

    // The first tab became current before the connection below, so its content is made by hand.
    activate(kind(KindId::food));
    on(tabs_, &QTabWidget::currentChanged, [this](int index) {
        kind_title_->setText(tab_texts[index].title);
        activate(kinds()[index]);
    });
    tabs_->setFocus();
}

void DataActivity::activate(const Kind& kind)
{
    QWidget* holder = tabs_->widget(kind.number() - 1);
    // A KindTab from an earlier visit is used again, and with it the state that the user left it
    // in.
    auto* tab = holder->findChild<KindTab*>();
    if (!tab) {
        tab = new KindTab(site(), kind);
        holder->layout()->addWidget(tab);
        // A child added to a window that is already on screen has to be shown explicitly.
        tab->show();
        // The lambda keeps a reference to the Kind itself, which must therefore outlive the tab.
        on(tab, &KindTab::close_requested, [this, &kind] { close_from(kind); });
    }
    navigation_->follow(tab->reports());
}

void DataActivity::close_from(const Kind& kind)
{
    if (kind.is(KindId::food)) {
        prompts().notice("Cleaning Up Data...");
        // "Finished." appears only after a success, but finish() below closes the screen either
        // way.
        if (attempt([this] { db().pack(); })) // a failure must not shut the user in
            prompts().notice("Finished.");
    }
    finish();
}

} // namespace korvane

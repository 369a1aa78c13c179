/*
 * Runs the inspection screen: a toolbar, tabs over a stack of pages, and a side panel with the
 * catalogue trees and the current orders. The pages and several dialogs work on one OpenReport,
 * `open_`, and refresh() brings the title, the orders list and the pages back in line with it.
 * Pages are turned through the tab bar, whose change of index switches the stack and activates the
 * page; turn_to() commits pending input first. Printing ends in inspection_report(), and
 * request_close() lets the report decide whether the screen may go.
 */
#include "inspection_forms/ui/orderform.h"

#include "cfp_form/ui/fei_form.h"
#include "estab_directory/establishments/ui/edit_license.h"
#include "estab_directory/establishments/ui/estab_info_dialog.h"
#include "estab_directory/profile/ui/edit_profile.h"
#include "estab_directory/search/ui/search_results.h"
#include "inspection_forms/core/captions.h"
#include "inspection_forms/rules/ui/viewers.h"
#include "inspection_forms/ui/options.h"
#include "inspection_forms/ui/order_trees.h"
#include "inspection_forms/ui/pages/details_page.h"
#include "inspection_forms/ui/pages/license_information_page.h"
#include "inspection_forms/ui/pages/order_pages.h"
#include "inspection_forms/ui/pages/selection_page.h"
#include "inspection_forms/ui/pages/standard_orders_page.h"
#include "inspection_forms/ui/sanitizer_temp_form.h"
#include "inspection_forms/ui/subfacility_dialogs.h"
#include "inspection_forms/ui/swpl_data.h"
#include "report_programs/inspection_report/ui/report_preview.h"
#include "widgets/dialog_prompts.h"
#include "widgets/layouts.h"

#include <QListWidget>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>

namespace korvane {

OrderForm::OrderForm(Installation& site, const InspectionStart& start)
    : Screen(site, form_kind(*start.kind).screen_name, {}, start.kind->icon), open_(site, start), tabs_(new QTabBar),
      pages_(new QStackedWidget)
{
    layout()->setMenuBar(toolbar());
    title_line()->addWidget(label("Report " + start.lcrptnum, Role::muted));
    title_line()->addWidget(close_button());
    tabs_->setObjectName("Pageframe1");
    tabs_->setAccessibleName("Pages");
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    set_role(pages_, Role::card);
    body()->addWidget(tabs_);
    // Must come before side_panel(), which reads the catalogue of standard_orders_, and before
    // connect_page_turning(), which counts the tabs.
    add_pages();
    body()->addLayout(row({{pages_, 3}, {side_panel(), 1}}), 1);
    // Connected only now, when the first tab is already current, so that adding it activates no
    // page.
    connect_page_turning();

    if (!start.modifying)
        prompts().notice({}); // the loading is over
    if (!start.quick_start_licenz.isEmpty())
        start_quickly(start.quick_start_licenz, start.quick_start_sub_num);
    // A saved report already has its establishment, so the directory page is only moved to it;
    // nothing is selected anew.
    if (start.modifying)
        page_showing(open_.header().licennum);
    refresh();
    // Stays on the page that a quick start or a saved report has brought to the front, and gives
    // it the focus.
    turn_to(page_at(tabs_->currentIndex()));
}

void OrderForm::request_close()
{
    // close() is handed a way to run the CFP form and to learn whether it was completed and
    // printed.
    const OpenReport::Closing closing = open_.close([this] { return open_cfp_form(); });
    if (closing == OpenReport::Closing::stays_open)
        return;
    // A report that closes without being saved, and any plan review, goes straight on to finish().
    if (closing == OpenReport::Closing::saved && !open_.form.is_plan_review()) {
        attempt([this] {
            if (site().setup().option1)
                Options(site(), this, open_.form.kind, open_.header()).exec();
        });
    }
    finish();
}

QWidget* OrderForm::toolbar()
{
    auto* bar = new QToolBar("Inspection Toolbar");
    bar->setObjectName("oapptoolbar");
    bar->setIconSize({18, 18});
    const auto add = [&](const QString& caption, const QString& icon, Action command) {
        QToolButton* tool = icon_button(icon, {}, std::move(command));
        tool->setText(caption);
        tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar->addWidget(tool);
        return tool;
    };

    add("&Print Report", "print", [this] { print_report(); });
    if (open_.form.is_food()) {
        add("CFP For&m", "clipboard", [this] { open_cfp_form(); });
        add("&Temperatures and Sanitizers", "thermometer", [this] {
            SanitizerTempForm(site(), this, open_.report).exec();
            turn_to(standard_orders_);
        });
    }
    if (open_.form.is_pool())
        add("Pool Data", "ring", [this] { SwplData(site(), this, open_.report).exec(); });
    add("Establishment Info", "info", [this] {
        const InspectionHeader& header = open_.header();
        EstabInfoDialog(site(), this, EstabInfoDialog::Over::inspection,
                        {header.licennum, header.cnty_code, header.name})
            .exec();
        turn_to(standard_orders_);
    });
    add("Edit Profile", "person", [this] {
        EditProfile(site(), this).exec();
        // Comes before refresh(), which reaches this page too and so finds the directory rebuilt.
        licensed_->rebuild();
        refresh();
    });
    add("Rules", "law", [this] { RulesFromToolbar(site(), this, open_.form.kind).exec(); });

    auto* word = new QLineEdit;
    word->setObjectName("txtsearchword");
    word->setAccessibleName("Search");
    word->setPlaceholderText("Search");
    word->setToolTip("Find a licensed establishment by name, address, number, operator ID or phone (Ctrl+F)");
    // A shortcut works throughout its window by default, so Ctrl+F reaches the field from any
    // page.
    new QShortcut(QKeySequence::Find, word, word, [word] { word->setFocus(Qt::ShortcutFocusReason); });
    word->addAction(icon("search", colors::muted), QLineEdit::LeadingPosition);
    word->setMaximumWidth(260);
    on(word, &QLineEdit::returnPressed, [=, this] { search(word->text()); });
    auto* end = new QWidget;
    end->setLayout(row({stretch, {word, 9}}));
    // Takes the bar's spare width, which puts the search field at the right end.
    end->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(end);
    return bar;
}

void OrderForm::add_pages()
{
    licensed_ = new SelectionPage(open_, Directory::licensed);
    non_licensed_ = new SelectionPage(open_, Directory::non_licensed);
    details_ = new DetailsPage(open_);
    standard_orders_ = new StandardOrdersPage(open_);
    browse_edit_ = new BrowseEditPage(open_);
    add_page(licensed_, "License Directory");
    add_page(non_licensed_, "Non-License Directory");
    // Takes what the licensed page shows, so that page must have been created by now.
    add_page(new LicenseInformationPage(open_, licensed_->shown()), "License Information");
    add_page(details_, "Inspection Details");
    add_page(standard_orders_, "Standard Orders");
    add_page(new GeneralCommentPage(open_), "General Comment");
    add_page(new PreviousCosPage(open_), "Previous COS");
    add_page(browse_edit_, "Browse/Edit");
    add_page(new ClearOrdersPage(open_), "Clear Orders");

    for (SelectionPage* page : {licensed_, non_licensed_}) {
        // `page` is captured by value, so each handler keeps the page of its own turn of the loop.
        on(page, &SelectionPage::select_requested, [=, this] { select_record(*page); });
        on(page, &SelectionPage::edit_requested, [=, this] { edit_record(*page); });
    }
    on(standard_orders_, &StandardOrdersPage::print_requested, [this] { print_report(); });
}

void OrderForm::add_page(ReportPage* page, const QString& caption)
{
    // The page and its tab are added together so that one index serves both. page_at() and
    // bring_to_front() rely on this, and page_at() also on the stack holding nothing but
    // ReportPages.
    pages_->addWidget(page);
    tabs_->addTab(caption);
    on(page, &ReportPage::orders_changed, [this] { refresh_orders_list(); });
}

void OrderForm::connect_page_turning()
{
    on(tabs_, &QTabBar::currentChanged, [this](int index) {
        pages_->setCurrentIndex(index);
        page_at(index)->activate();
    });
    // A click on the current tab changes no index, yet should commit the input and move the focus.
    // The index is -1 when the click hits no tab.
    on(tabs_, &QTabBar::tabBarClicked, [this](int index) {
        if (index >= 0)
            turn_to(page_at(index));
    });
    // Going back is a step of one less than the number of tabs, which keeps the sum from turning
    // negative. With 9 tabs, tab 0 leads to 8 % 9 = 8, and tab 3 to 11 % 9 = 2.
    for (const auto& [keys, step] :
         {std::pair("Ctrl+Tab; Ctrl+PgDown", 1), {"Ctrl+Shift+Tab; Ctrl+PgUp", tabs_->count() - 1}}) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(QKeySequence::listFromString(keys));
        on(shortcut, &QShortcut::activated,
           [this, step = step] { turn_to(page_at((tabs_->currentIndex() + step) % tabs_->count())); });
    }
}

QLayout* OrderForm::side_panel()
{
    const bool flat_bookmarks = site().setup().showsplash && !open_.form.is_plan_review();
    auto* trees = new OrderTrees(open_.form, standard_orders_->catalogue(), flat_bookmarks);
    // The page and the trees keep each other in step: an order shown there clears a stale mark
    // here, and a node chosen here shows its order there.
    connect(standard_orders_, &StandardOrdersPage::order_shown, trees, &OrderTrees::follow);
    on(trees, &OrderTrees::node_chosen, [this](int place) {
        if (place >= 0)
            standard_orders_->show_order(place);
        // A category, at -1, brings up the page without changing its order. The focus is not
        // moved, so the arrow keys go on working in the tree.
        bring_to_front(standard_orders_);
    });
    return column({{trees, 2}, label("Current Orders", Role::heading), {orders_list(), 1}});
}

QWidget* OrderForm::orders_list()
{
    orders_list_ = new QListWidget;
    orders_list_->setObjectName("lstOrders");
    orders_list_->setAccessibleName("Order Number");
    orders_list_->setIconSize({16, 16});
    // Here the list is for reading only, so it returns before any handler is connected.
    if (!open_.form.orders_list_takes_input) {
        orders_list_->setSelectionMode(QAbstractItemView::NoSelection);
        orders_list_->setFocusPolicy(Qt::NoFocus);
        return orders_list_;
    }
    // The list has one row for each current order, in the same sequence, so a row number is also
    // an index into the report's orders.
    const auto follow = [this] { browse_edit_->show_order(orders_list_->currentRow()); };
    on(orders_list_, &QListWidget::currentRowChanged, follow);
    on(orders_list_, &QListWidget::itemClicked, follow); // the page may have moved on from the list's current order
    const auto explain = [this] {
        const Order& order = open_.report.current_orders.at(orders_list_->currentRow());
        const QString severity = open_.form.is_weighted() ? "  Severity Level: " + QString::number(order.wt) : "";
        prompts().message(order.comment.trimmed() + "\n\n" + order.ord_desc.trimmed(),
                          "Order Number: " + order.order_num.trimmed() + severity);
    };
    on(orders_list_, &QListWidget::itemActivated, explain);
    return orders_list_;
}

// Puts a given establishment on the report and then restricts further selecting. If neither
// directory has it, the report and the buttons stay as they are.
void OrderForm::start_quickly(const QString& estab, int sub_num)
{
    SelectionPage* page = page_showing(estab);
    if (!page)
        return;

    quick_start_licenz_ = estab;
    const std::vector<Subfacility> found = subfacilities(db(), estab, open_.form.kind.number());
    const auto due = std::ranges::find(found, sub_num, &Subfacility::facility_id);
    // A number above 0 that matches a subfacility is selected without asking. Any other goes
    // through select_record(), which asks if the establishment has subfacilities.
    if (sub_num > 0 && due != found.end())
        select({page->shown(), page->directory(), *due});
    else if (!select_record(*page))
        return; // the chooser was cancelled, so the buttons are still needed

    // Repeated here because select_record() does this only without a subfacility, and the direct
    // selection above not at all.
    page->allow_editing();
    if (open_.form.is_plan_review())
        return;
    licensed_->forbid_selecting();
    if (open_.form.quick_start_locks_both_pages)
        non_licensed_->forbid_selecting();
}

// The licensed directory is tried first, so it wins if both have the number. Returns null when
// neither has it, after emptying the licensed page and telling the user.
SelectionPage* OrderForm::page_showing(const QString& estab)
{
    for (SelectionPage* page : {licensed_, non_licensed_}) {
        if (page->go_to(estab)) {
            bring_to_front(page);
            return page;
        }
    }
    licensed_->show_nothing();
    prompts().message("Report establishment not found in database. Establishment data locked on report.",
                      "Data Locked...");
    return nullptr;
}

// Asks for a subfacility where there are any, except on a plan review, then selects. Cancelling
// the choice returns before the report is touched.
bool OrderForm::select_record(SelectionPage& page)
{
    if (page.shown().estab.isEmpty())
        return false;

    Facility facility{page.shown(), page.directory()};
    auto found = subfacilities(db(), facility.establishment.estab, open_.form.kind.number());
    if (!found.empty() && !open_.form.is_plan_review()) {
        // A quick start asks while this screen is not yet shown.
        facility.subfacility =
            subfacilityfound(site(), isVisible() ? this : front_window(), facility.establishment, std::move(found));
        if (!facility.subfacility)
            return false;
    }
    // Done before select(), whose refresh() reaches the licensed page as well.
    if (&page == non_licensed_ && !facility.subfacility && !quick_start_licenz_.isEmpty())
        licensed_->go_to(quick_start_licenz_);
    select(facility);
    if (!facility.subfacility)
        page.allow_editing();
    return true;
}

// The order matters: the report takes the establishment, the details page may then set a new time,
// and refresh() shows the outcome of both.
void OrderForm::select(const Facility& facility)
{
    open_.select(facility);
    details_->establishment_selected();
    refresh();
}

void OrderForm::edit_record(SelectionPage& page)
{
    edit_license(site(), this, page.directory(), page.shown().estab, open_.report);
    prompts().notice("Building tree control...Please wait.");
    page.rebuild();
    prompts().notice({});
    // The caption is made from the edited report, and has to be set before refresh() copies it
    // into the window title.
    open_.zcaption = edited_caption(open_.report, open_.modifying);
    refresh();
}

void OrderForm::print_report()
{
    if (!open_.may_print())
        return;
    // open_cfp_form() prints the report itself once the form is accepted, so nothing more is
    // printed here; cancelling the form prints nothing.
    if (open_.form.is_food() && site().setup().fei_form)
        open_cfp_form();
    else
        inspection_report();
}

bool OrderForm::open_cfp_form()
{
    // The toolbar and request_close() come here without print_report()'s check, so may_print() is
    // asked here too, once the form has been accepted.
    if (FeiForm(site(), this, open_.report).exec() != QDialog::Accepted || !open_.may_print())
        return false;
    inspection_report();
    return true;
}

void OrderForm::inspection_report()
{
    // One report and one document serve both the preview and printed(), so what is recorded
    // matches what was shown.
    const FinalReport report = open_.final_for_printing();
    const Document document = report_document(site(), report);
    preview_report(site(), this, document);
    open_.printed(report, document);
}

void OrderForm::search(const QString& word)
{
    if (word.trimmed().isEmpty())
        return;
    // Lives only for this call, so its handler runs, if at all, before exec() returns.
    SearchResults results(site(), this, word);
    on(&results, &SearchResults::picked, [this](const QString& estab) {
        licensed_->go_to(estab);
        turn_to(licensed_);
    });
    results.exec();
}

// Gives null for an index outside the stack, which turn_to() cannot take; hence the check in the
// click handler.
ReportPage* OrderForm::page_at(int index) const
{
    return static_cast<ReportPage*>(pages_->widget(index));
}

void OrderForm::turn_to(ReportPage* page)
{
    // Commits while the old page is still in front, so that its input is in before the next page
    // is activated. The focus comes last, when the new page is in sight.
    BoundForm::commit_all(this);
    bring_to_front(page);
    page->entry()->setFocus();
}

void OrderForm::bring_to_front(ReportPage* page)
{
    // The tab bar's signal does the rest. For the page already in front no signal comes, so it is
    // not activated again.
    tabs_->setCurrentIndex(pages_->indexOf(page));
}

void OrderForm::refresh()
{
    setWindowTitle(open_.zcaption);
    refresh_orders_list();
    for (int index = 0; index < pages_->count(); ++index)
        page_at(index)->refresh();
}

void OrderForm::refresh_orders_list()
{
    // Clearing and refilling would otherwise emit currentRowChanged and move the Browse/Edit page
    // along.
    const QSignalBlocker quiet(orders_list_);
    const int current = orders_list_->currentRow();
    const int count_before = orders_list_->count();
    orders_list_->clear();
    // Every order has the mark's room, so that the numbers stand in one column whichever are marked.
    QPixmap no_mark(orders_list_->iconSize() * devicePixelRatio());
    no_mark.setDevicePixelRatio(devicePixelRatio());
    no_mark.fill(Qt::transparent);
    for (const Order& order : open_.report.current_orders) {
        auto* item = new QListWidgetItem(order.order_num, orders_list_);
        if (!order.comment.isEmpty())
            item->setToolTip("<p>" + order.comment.toHtmlEscaped() + "</p>");
        item->setIcon(order.deleted ? icon("delete", colors::danger) : QIcon(no_mark));
    }
    // Restored by number, not by order; if the list is now too short for it, no row is current.
    orders_list_->setCurrentRow(current);
    // Going from 3 orders to 4 scrolls to the new one at the end, while marking an order as
    // deleted leaves the count, and so causes no jump.
    if (orders_list_->count() > count_before && isVisible())
        orders_list_->scrollToBottom();
}

} // namespace korvane

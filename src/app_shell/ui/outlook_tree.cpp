/*
 * Builds the navigation trees of the main screen from nested tables of nodes. Each public function
 * fills its table and passes it to outlook_tree(), which sets up the widget, lets add_nodes() copy
 * the table into tree items and connects clicks and activation to the navigator. A node's place
 * travels as an integer in the item's user data, and a node without one is a heading that leads
 * nowhere. The navigator is held by reference and must outlive the tree.
 */
#include "app_shell/ui/outlook_tree.h"

#include "app_shell/ui/navigator.h"
#include "widgets/theme.h"

#include <QTreeWidget>

namespace korvane {
namespace {

// A node has a place, or children, or could have both; without a place it is drawn as a heading.
struct Node {
    QString text;
    std::optional<Place> place;
    QString icon;
    std::vector<Node> children;
};

// Calls itself for the children and ends at nodes that have none. Each item is owned by its
// parent, and nothing refers to the table afterwards, so the table may be a local variable.
void add_nodes(QTreeWidgetItem* parent, const std::vector<Node>& nodes)
{
    for (const Node& node : nodes) {
        auto* item = new QTreeWidgetItem(parent, {node.text});
        item->setIcon(0, icon(node.icon, colors::accent));
        // Only the height matters here: 46 leaves room around the 24-pixel icon, and 36 is enough
        // for text alone.
        item->setSizeHint(0, {0, node.icon.isEmpty() ? 36 : 46});
        if (node.place) {
            item->setData(0, Qt::UserRole, int(*node.place));
        } else {
            QFont heading;
            heading.setWeight(QFont::DemiBold);
            item->setFont(0, heading);
        }
        add_nodes(item, node.children);
    }
}

// The tree is returned without a parent, so the caller must place it in a widget or layout that
// takes it over.
QTreeWidget* outlook_tree(const QString& name, Navigator& navigator, const std::vector<Node>& nodes)
{
    auto* tree = new QTreeWidget;
    tree->setAccessibleName(name);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    tree->setSelectionMode(QAbstractItemView::NoSelection);
    tree->setIconSize({24, 24});
    tree->setIndentation(16);
    tree->viewport()->setCursor(Qt::PointingHandCursor);
    add_nodes(tree->invisibleRootItem(), nodes);
    // The user cannot expand anything in this tree, so children would stay out of reach without
    // this. It acts on the items that exist, and so comes after add_nodes().
    tree->expandAll();

    // Validity is tested, not the number, so that a place whose value is 0 still counts. Nothing
    // may touch the item or the tree after go(), which can replace the screen that they are on.
    const auto go = [&navigator](const QTreeWidgetItem* item) {
        if (const QVariant place = item->data(0, Qt::UserRole); place.isValid())
            navigator.go(Place(place.toInt()));
    };
    QObject::connect(tree, &QTreeWidget::itemClicked, tree, go);
    QObject::connect(tree, &QTreeWidget::itemActivated, tree, go);
    return tree;
}

} // namespace

QTreeWidget* inspection_tree(Navigator& navigator)
{
    // Tree items have no access keys, so a single & is shown as it is, unlike in the menu
    // captions.
    const std::vector<Node> nodes = {
        {"Food & Beverage", Place::food_inspection, "chef"},
        {"Lodging", Place::lodging_inspection, "lodging"},
        {"Mobile Home Park/RCA", Place::mhrc_inspection, "trailer"},
        {"Swimming Pool/Spa", Place::pool_inspection, "ring"},
        {"Youth Camp", Place::youth_inspection, "youth"},
        {"Establishment Directory", Place::license_data_entry, "books"},
    };
    return outlook_tree("Inspection", navigator, nodes);
}

QTreeWidget* reports_tree(Navigator& navigator, bool more_screens)
{
    std::vector<Node> nodes = {
        {"Completed Inspections", Place::data_activity},
        {"CFP Reports", Place::cfp_reports},
        {"Query Wizard", Place::licenz_query},
        {"Database Statistics", Place::statistics},
        {"CFP Statistics", Place::cfp_stats},
        {"License Directory Report", Place::licenz_print},
        {"Non-License Directory Report", Place::nonlicenz_print},
        {"Inspection Frequency Report", Place::inspection_freq},
    };
    const std::vector<Node> more = {
        {"Rules", Place::rules},
        {"Standard Orders", Place::standardsrch},
        {"Licensed Inspections", Place::inspections_report_lic},
        {"Non-Licensed Inspections", Place::inspections_report_nlic},
        {"Due Inspections Report", Place::insp_status},
        {"County Annual Reports", Place::chsform},
    };
    // Naming the members skips the place, which makes this node a heading with the further reports
    // below it.
    if (more_screens)
        nodes.push_back({.text = "More", .children = more});
    return outlook_tree("Reports", navigator, nodes);
}

QTreeWidget* utilities_tree(Navigator& navigator)
{
    const std::vector<Node> database = {
        {"Validate Database", Place::validate_database},
        {"Backup Database", Place::backup},
        {"Repair Database", Place::detail_memo_fix},
    };
    const std::vector<Node> nodes = {
        {"Manage Bookmarks", Place::edit_bookmark},
        {"System Setup", Place::setup},
        {.text = "Database Utilities", .children = database},
        {"Rolodex", Place::rolodex},
        {"Agency Contact Directory", Place::agency},
        {"Current Report Numbers", Place::cur_rpt_num},
        {"File Transfer", Place::file_transfer},
    };
    return outlook_tree("Utilities", navigator, nodes);
}

} // namespace korvane

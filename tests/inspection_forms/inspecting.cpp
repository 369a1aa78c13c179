/*
 * Takes tests through an inspection, either on an OpenReport directly or by clicks and edits on
 * the screen's widgets. The direct route runs through print and close, the screen route through
 * add_order, print_through_cfp_form and save. The closing steps announce their question to
 * site.user before the action that raises it, and dialogs are worked by callbacks handed to
 * in_dialog. The archive readers look at what printing leaves on disk.
 */
#include "inspecting.h"

#include "cfp_form/core/cfp_calculation.h"
#include "cfp_form/core/cfp_items.h"
#include "report_programs/inspection_report/ui/report_preview.h"
#include "support/peers.h"
#include "widgets/rows_view.h"

#include <QDirIterator>

namespace korvane::test {

// The time is fixed at 10:30, so the hour at which the tests run doesn't enter the report.
InspectionStart new_start(TestInstallation& site, const Kind& kind, const QString& type)
{
    return new_report(site, kind, type, site.today(), {10, 30}).value();
}

QStringList numbers(const std::vector<Order>& orders)
{
    QStringList all;
    for (const Order& order : orders)
        all << order.order_num;
    return all;
}

QStringList archived(TestInstallation& site)
{
    const QDir archive(site.setup().pdf_dir);
    QStringList files;
    // Without QDir::Hidden, a leftover hidden file would go unnoticed. The iterator promises no
    // order, so compare more than one file only after sorting.
    for (QDirIterator file(archive.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();)
        files << archive.relativeFilePath(file.next());
    return files;
}

QStringList archive_entries(TestInstallation& site)
{
    const QDir archive(site.setup().pdf_dir);
    QStringList entries;
    for (QDirIterator entry(archive.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                            QDirIterator::Subdirectories);
         entry.hasNext();)
        entries << archive.relativeFilePath(entry.next());
    entries.sort();
    return entries;
}

QString archived_text(TestInstallation& site)
{
    // Reads the first file found, so it suits a test that archives one PDF. On an empty archive
    // value(0) gives an empty name instead of failing on the index.
    return pdf_text(QDir(site.setup().pdf_dir).filePath(archived(site).value(0)));
}

void fill_in_cfp_form(Inspection& report)
{
    // current_cfp_form runs before emplace replaces the stored form, so it still sees the earlier
    // one.
    CfpRecord& form = report.fei_report.emplace(current_cfp_form(report));
    for (const JudgedItem& item : judged_items()) {
        if (item.required && form.item(item.number).status == CfpStatus::unmarked)
            form.item(item.number).status = CfpStatus::in;
    }
}

void print(OpenReport& open)
{
    if (open.form.is_food() && open.site.setup().fei_form)
        fill_in_cfp_form(open.report);
    // The CFP form must be in the report by now, because the final report is drawn from it. The
    // same final report then goes to both the document and printed().
    const FinalReport report = open.final_for_printing();
    open.printed(report, report_document(open.site, report));
}

OpenReport::Closing close(TestInstallation& site, OpenReport& open, Answer save,
                          const std::function<bool()>& complete_cfp_form)
{
    site.user.expect_question("Do you want to save this report?", save);
    if (complete_cfp_form)
        site.user.expect_message("The CFP form has items without a status.");
    // ADD_FAILURE records the failure and goes on, so the callback can still return a value to
    // close().
    const std::function<bool()> unexpected = [] {
        ADD_FAILURE() << "The CFP form was asked for.";
        return false;
    };
    return open.close(complete_cfp_form ? complete_cfp_form : unexpected);
}

void click_node(const QWidget& root, const QString& name, const QString& text)
{
    auto& tree = find<QTreeWidget>(root, name);
    // Takes the first match at any depth: "2-10" would also find "2-101.11", so pass enough of the
    // text to be unambiguous.
    QTreeWidgetItem* node = tree.findItems(text, Qt::MatchStartsWith | Qt::MatchRecursive).value(0);
    if (!node)
        throw std::runtime_error("Not in the tree: " + text.toStdString());
    // The click goes to a point in the viewport, so the node has to be scrolled into it before its
    // rectangle is taken.
    tree.scrollToItem(node);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
}

void set_cell(const QWidget& root, const QString& list, int row, const QString& heading, const QVariant& value)
{
    auto& view = find<RowsView>(root, list);
    const auto& columns = view.rows().columns();
    const int column = int(std::ranges::find(columns, heading, &Column::heading) - columns.begin());
    const QModelIndex cell = view.model()->index(row, column);
    // setData on the model bypasses the view's own check for editing, so a cell that a user
    // couldn't change has to be caught here.
    EXPECT_TRUE(cell.flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)) << heading;
    view.set_current_row(row);
    // A tick is stored under the check state role; other values go in under the default edit role.
    if (value.typeId() == QMetaType::Bool)
        view.model()->setData(cell, value.toBool() ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    else
        view.model()->setData(cell, value);
}

void add_order(QWidget& screen, const QString& order_num, const std::function<void(QWidget&)>& choose)
{
    click_node(screen, "Order Tree", order_num);
    in_dialog(
        "set_compliance", [&] { click(screen, "Next"); },
        [&](QWidget& dialog) {
            // Calling an empty std::function would throw, so without a choice the dialog is
            // accepted as it opens.
            if (choose)
                choose(dialog);
            click(dialog, "OK");
        });
}

QString print_through_cfp_form(QWidget& screen)
{
    return previewed_text([&] {
        in_dialog(
            "fei_form", [&] { click(screen, "Print Report"); },
            [](QWidget& form) {
                // Clicks IN on every item, also on one that already has another status, unlike
                // fill_in_cfp_form.
                for (QRadioButton* option : form.findChildren<QRadioButton*>()) {
                    if (option->text() == "IN")
                        option->click();
                }
                click(form, "Print Preview");
            });
    });
}

void save(TestInstallation& site, QWidget& screen)
{
    site.user.expect_question("Do you want to save this report?", Answer::yes);
    click(screen, "Close");
}

} // namespace korvane::test

/*
 * Drives inspections of several kinds from start to archive in a fresh TestInstallation and checks
 * what is printed, stored and archived. Some tests work the real screen through OrderForm with
 * clicks and typed text; others use OpenReport and change the report's data directly. Both end in
 * a print and a save, after which the tables or the archived text are read back. Messages and
 * questions are announced to site.user before the step that raises them, so those lines must stay
 * ahead of it. A report added first takes number KR14261001, which is why the inspection under
 * test is mostly KR14261002.
 */
#include "inspecting.h"
#include "inspection_forms/core/save_report.h"
#include "inspection_forms/ui/inspections.h"
#include "platform/paths.h"
#include "printing/output.h"
#include "records/pool_checks.h"
#include "records/report_numbers.h"
#include "records/stored_report.h"
#include "report_programs/completed_inspections/ui/data_activity.h"
#include "report_programs/inspection_report/layouts/inspection_report.h"
#include "support/peers.h"
#include "widgets/rows_view.h"

namespace korvane::test {
namespace {

// References to the shared kinds, not copies, so that &lodging and &pools can be put straight into
// an InspectionStart.
const Kind& lodging = kind(KindId::lodging);
const Kind& pools = kind(KindId::pool);

// The click runs inside previewed_text, which hands back the text of the preview it brings up.
// Callers that split the text into lines compare whole lines, so 01A is not taken for part of
// 01A1.
QString print_report(QWidget& screen)
{
    return previewed_text([&] { click(screen, "Print Report"); });
}

// The click that opens the dialog is passed along with the work to do in it, since `drive` has to
// run while the dialog is up. What `drive` types is in the report once this returns, ready for a
// print.
void in_pool_data(QWidget& screen, const std::function<void(QWidget&)>& drive)
{
    in_dialog(
        "swpl_data", [&] { click(screen, "Pool Data"); }, drive);
}

/// What a report's text, laid out in lines, shows under each of `headings`: in the next line that has text there.
QStringList printed_under(const QString& text, const QStringList& headings)
{
    const QStringList lines = text.split(u'\n');
    QStringList values;
    for (const QString& heading : headings) {
        // The same text is both the result for a heading that is not found and the sign to go on
        // searching. A heading with nothing printed below it therefore also stays "(missing)",
        // unless a later line repeats it with a value.
        QString value = "(missing)";
        for (qsizetype line = 0; line < lines.size() && value == "(missing)"; ++line) {
            // The heading must stand between two spaces or the ends of the line, so "pH" is not
            // found inside a longer text. \Q and \E make the brackets and dots of "Water Temp
            // (F.)" count as plain characters.
            const qsizetype column = lines[line].indexOf(QRegularExpression("(^|  )\\Q" + heading + "\\E(  |$)"));
            if (column < 0)
                continue;
            // Away from the start of a line the match includes the two spaces before the heading.
            // With a match at column 8 the heading itself begins at 10, and that is where its
            // values are looked for.
            const qsizetype start = column + (lines[line][column] == u' ' ? 2 : 0);
            for (qsizetype below = line + 1; below < lines.size(); ++below) {
                // Just the width of the heading decides whether there is something below it, so
                // that text of the neighbouring column is not taken for a value.
                const QString cell = lines[below].mid(start, heading.size()).trimmed();
                if (!cell.isEmpty()) {
                    // The value is read on to the next gap of two spaces, because it may be wider
                    // than its heading: under "pH", two characters wide, "No Reading" would
                    // otherwise come out as "No".
                    value = lines[below].mid(start).section("  ", 0, 0).trimmed();
                    break;
                }
            }
        }
        values << value;
    }
    return values;
}

} // namespace

// Takes each listed kind through two rounds on one installation: an inspection that carries two
// earlier orders, clears one and adds a third, and then a modification of that same report which
// deletes the added order and takes back the clearing.
TEST(EveryKind, IsRecordedPrintedArchivedSavedAndModified)
{
    // The first three are order numbers from the kind's own catalogue, named for what the first
    // round does with them. `caption` opens the window title and `pdf` is the letter before the
    // report number in the archived file's name.
    struct Case {
        KindId kind;
        const char *cleared, *open, *added, *caption, *pdf;
        const char* added_day; ///< As stored; the report's date is typed after the order was added.
    };
    // For food the added order is expected under the typed date, 14 June; the other four are
    // expected to keep 15 June although the same date is typed.
    for (const Case& c :
         {Case{KindId::food, "2-101.11", "2-501.11", "3-501.16A1", "Food & Beverage", "F", "2026-06-14"},
          {KindId::lodging, "01A", "03A", "05A", "Lodging", "L", "2026-06-15"},
          {KindId::mhrc, "01A", "03A", "05A", "MHP/RCA", "M", "2026-06-15"},
          {KindId::pool, "01A1", "03A1", "10A1", "Swimming Pool/Spa", "S", "2026-06-15"},
          {KindId::youth, "01A", "03A", "05A", "Youth Camp", "Y", "2026-06-15"}}) {
        SCOPED_TRACE(c.caption);
        const Kind& of = kind(c.kind);
        TestInstallation site;
        update_setup(site.db(), {{"fei_form", false}});
        const Establishment place = site.add_licensed({.name = "Lakeside", .oper_type = "C"}, c.kind);
        // The order of the two matters: the one to be cleared is stored first and so stands in row
        // 0 of the carried orders, where the test ticks "Clrd".
        site.add_report(c.kind, place, {.inspdate = {2026, 1, 5}},
                        {site.order(c.kind, c.cleared), site.order(c.kind, c.open)});
        // Queries anew at each call, as it is used after both saves. Each row reads as number,
        // code and date, where code 1 is issued, 2 reissued and 3 cleared; rowid keeps the rows in
        // the order they were stored.
        const auto stored_orders = [&] {
            return site.db().texts("SELECT order_num || ' ' || ord_code || ' ' || inspdate FROM " + of.order_table +
                                   " WHERE rptnumber = 'KR14261002' ORDER BY rowid");
        };

        OrderForm screen(site, new_start(site, of));
        show(screen);
        site.user.expect_message("There are 2 outstanding orders for this establishment.");
        click(screen, "Select Record");
        EXPECT_EQ(screen.windowTitle(), QString(c.caption) + " Full Inspection: Lakeside");
        add_order(screen, c.added);
        open_tab(screen, "Clear Orders");
        set_cell(screen, "Carried Orders", 0, "Clrd", true);
        open_tab(screen, "Inspection Details");
        // Typed after the order was added, which is what makes the date of the added order worth
        // checking below.
        type(screen, "Date:", "6/14/2026");
        const QStringList printed = print_report(screen).split(u'\n');
        // The cleared order is left off the printed page but still gets its row with code 3, as
        // the stored orders show.
        EXPECT_TRUE(printed.contains(c.open) && printed.contains(c.added) && !printed.contains(c.cleared));
        save(site, screen);

        EXPECT_EQ(archived(site), QStringList{QString("Aldermoor/Ashgrove/%1KR14261002_0000001.pdf").arg(c.pdf)});
        // Carried orders keep the date of the report that first issued them, 2026-01-05, and come
        // before the added one.
        EXPECT_EQ(stored_orders(), (QStringList{QString(c.cleared) + " 3 2026-01-05", QString(c.open) + " 2 2026-01-05",
                                                QString(c.added) + " 1 " + c.added_day}));
        // Kinds are numbered from 1 and the list starts at 0, so the new report number must stand
        // at the kind's number less one. Found elsewhere, it would have been counted for another
        // kind.
        EXPECT_EQ(current_report_numbers(site.db()).indexOf("KR14261002"), of.number() - 1);

        // Opening a report for modification raises this message by itself, so it is announced
        // before the form is built. Its counts are those of the first save: one carried order
        // reissued, one cleared.
        site.user.expect_message("There is 1 reissued and 1 cleared order for this establishment.");
        OrderForm again(site, {&of, "KR14261002", true});
        show(again);
        open_tab(again, "Browse/Edit");
        // Row 0 is the order added in the first round; carried orders are in a table of their own.
        set_cell(again, "Current Orders", 0, "Delete", true);
        open_tab(again, "Clear Orders");
        // The report opens with one of its two carried orders cleared. After the second click
        // neither is, so both are stored below with code 2.
        click(again, "Clear All");
        click(again, "Clear All");
        print_report(again);
        save(site, again);

        EXPECT_EQ(stored_orders(),
                  (QStringList{QString(c.cleared) + " 2 2026-01-05", QString(c.open) + " 2 2026-01-05"}));
        // A modification replaces the header under the same number. A second row here would mean
        // that it had been added as another report.
        EXPECT_EQ(site.count(of.header_table, "rptnumber = 'KR14261002' AND oper_type = 'C'"), 1);
        // The archived page has to be replaced as well, or it would still show the order that was
        // deleted.
        EXPECT_FALSE(archived_text(site).contains(c.added));
    }
}

// Changes the report between print and save, once by adding an order and once by deleting it. The
// archive must follow the saved report and not the page that was printed.
TEST(EveryKind, ArchivesWhatItSavesWhenThatChangedAfterThePrint)
{
    // Plan review is put in by hand, ahead of those that kinds() gives. Pointers are used because
    // a vector cannot hold references.
    std::vector<const Kind*> all = {&plan_review_kind()};
    for (const Kind& of : kinds())
        all.push_back(&of);
    for (const Kind* of : all) {
        SCOPED_TRACE(of->is_plan_review ? "Plan Review" : of->name.toStdString());
        TestInstallation site;
        update_setup(site.db(), {{"fei_form", false}});
        // The catalogues number their orders differently, so food and pools need a number of their
        // own; 05A serves for the rest.
        const QString added = of->is(KindId::food) ? "3-501.16A1" : of->is(KindId::pool) ? "10A1" : "05A";
        // Runs of white space shrink to one space and the text gets a space at both ends.
        // Searching for the number with a space on each side then finds it as a whole word, even
        // at the very start or end.
        const auto printed = [&] { return ' ' + archived_text(site).simplified() + ' '; };

        OpenReport open(site, new_start(site, *of));
        open.select({site.add_licensed({}, of->id)});
        print(open);
        // Added once the print is done, so the page that was printed cannot contain it.
        open.report.current_orders.push_back(site.order(of->id, added));
        close(site, open, Answer::yes);
        EXPECT_TRUE(printed().contains(' ' + added + ' '));

        // Plan reviews do not announce this when modified. Announcing it for them would leave a
        // message waiting that does not come.
        if (!of->is_plan_review)
            site.user.expect_message("no outstanding violations");
        OpenReport modified(site, {of, open.header().rptnumber, true});
        print(modified);
        modified.report.current_orders.at(0).deleted = true;
        close(site, modified, Answer::yes);
        // Still one file: the second archiving took the place of the first and did not add to it.
        EXPECT_EQ(archived(site).size(), 1);
        EXPECT_FALSE(printed().contains(' ' + added + ' '));
    }
}

// Lodging and MHP/RCA share the order screen but differ on the page of the non-licensed directory.
// The order search and the list of added orders are checked alike for both.
TEST(EveryKind, KeepsItsOwnWaysOnTheSharedScreen)
{
    struct Case {
        KindId kind;
        bool quick_start_locks_page_2, page_2_shows_name;
    };
    for (const Case& c : {Case{KindId::lodging, true, true}, {KindId::mhrc, false, false}}) {
        SCOPED_TRACE(int(c.kind));
        TestInstallation site;
        site.add_non_licensed();
        InspectionStart start = new_start(site, kind(c.kind));
        // The inspection starts with its establishment already given. For lodging that disables
        // "Select Record" on the other directory's page, for the other kind it does not.
        start.quick_start_licenz = site.add_licensed({}, c.kind).estab;
        OrderForm screen(site, start);
        show(screen);

        open_tab(screen, "Non-License Directory");
        EXPECT_EQ(is_enabled(screen, "Select Record"), !c.quick_start_locks_page_2);
        // More than one field may bear the name "name", some on pages out of sight, so it is
        // enough that one of them is visible.
        EXPECT_EQ(std::ranges::any_of(screen.findChildren<QLineEdit*>("name"), &QWidget::isVisible),
                  c.page_2_shows_name);

        add_order(screen, "05A");
        add_order(screen, "03A");
        site.user.expect_message("Search item not found.");
        click(screen, "Find");
        EXPECT_EQ(find<QLineEdit>(screen, "Order #:").text(), "01A")
            << "a failed search leaves the catalogue at its start";

        auto& list = find<QListWidget>(screen, "lstOrders");
        // Row 1 is made current before the click on it. The click then changes no row in the list,
        // and the table under Browse/Edit has to follow the click itself, not a change of the
        // current row.
        list.setCurrentRow(1);
        open_tab(screen, "Browse/Edit");
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
        EXPECT_EQ(find<RowsView>(screen, "Current Orders").current_row(), 1);
    }
}

// Selecting the establishment anew sets the window title again. The title must still carry
// "(Modify)" and must not turn into that of a new inspection.
TEST(EveryKind, AModificationSaysSoAfterItsEstablishmentIsSelectedAgain)
{
    for (const Kind& of : kinds()) {
        SCOPED_TRACE(of.name.toStdString());
        TestInstallation site;
        const QString number = site.add_report(of.id, site.add_licensed({.name = "Lakeside"}, of.id)).rptnumber;
        site.user.expect_message("no outstanding violations");
        OrderForm screen(site, {&of, number, true});
        show(screen);
        click(screen, "Select Record");
        EXPECT_EQ(screen.windowTitle(), of.short_name + " Inspection (Modify): Lakeside");
    }
}

// The county is changed in the stored report itself to a code that the test adds no county for.
// Opening, printing and saving must bring back both the name and the code, although the code leads
// nowhere.
TEST(Lodging, AReportOfAnUnknownCountyKeepsItsHeaderWhenModified)
{
    TestInstallation site;
    const QString number = site.add_report(KindId::lodging, site.add_licensed({.name = "Inn"})).rptnumber;
    site.db().execute("UPDATE lodginsp SET cnty_code = 'ZZ'");
    site.user.expect_message("no outstanding violations");
    OpenReport open(site, {&lodging, number, true});
    print(open);
    close(site, open, Answer::yes);
    EXPECT_EQ(site.count("lodginsp", "name = 'Inn' AND cnty_code = 'ZZ'"), 1);
}

// Follows the weights through two saves. 04A weighs 4, 08A weighs 2 and the added 05A weighs 3.
// With 04A cleared, 3 + 2 = 5 is deducted, which prints as 95 of 100 and is stored as score 5.
TEST(Lodging, StoresTheDeductionsAndPrintsWhatIsLeft)
{
    TestInstallation site;
    site.add_report(KindId::lodging, site.add_licensed(), {.inspdate = {2026, 1, 5}},
                    {site.order(KindId::lodging, "04A"), site.order(KindId::lodging, "08A")});
    OrderForm screen(site, new_start(site, lodging));
    show(screen);
    site.user.expect_message("There are 2 outstanding orders");
    click(screen, "Select Record");
    // The function passed along runs in the dialog that adding an order opens, here to mark the
    // order as CBO before it is accepted.
    add_order(screen, "05A", [](QWidget& dialog) { click(dialog, "CBO Order"); });
    choose(screen, "Category:", "Fire Safety");
    EXPECT_EQ(find<QLineEdit>(screen, "Order #:").text(), "03A");
    open_tab(screen, "Clear Orders");
    set_cell(screen, "Carried Orders", 0, "Clrd", true);

    auto& list = find<QListWidget>(screen, "lstOrders");
    const QPoint first = list.visualItemRect(list.item(0)).center();
    // The list holds the added order 05A. A double click on it shows its description, which must
    // be announced before the mouse events are sent.
    site.user.expect_message(site.order(KindId::lodging, "05A").ord_desc);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, first);

    EXPECT_TRUE(print_report(screen).contains("95 of 100"));
    save(site, screen);
    EXPECT_EQ(site.count("lodginsp", "score = 5"), 1);
    // Two different rows must match: the cleared 04A, stored without weight, and the added 05A,
    // marked CBO and given a date to comply by.
    EXPECT_EQ(site.count("lodg_det", "(clrd AND wt = 0) OR (cbo AND complydate = '2026-06-15')"), 2);

    site.user.expect_message("1 reissued and 1 cleared");
    OpenReport modified(site, {&lodging, "KR14261002", true});
    // Drops the added 05A while the carried orders stay. What remains is the 2 of the reissued
    // 08A, hence score 2 below.
    modified.report.current_orders.clear();
    print(modified);
    close(site, modified, Answer::yes);
    EXPECT_EQ(site.count("lodginsp", "score = 2"), 1);
}

// Clears the same order, reissues it, clears it again and reissues it once more, each time from
// what was last saved. As the cleared row holds weight 0, the 4 of 04A has to be found again
// whenever the clearing is taken back.
TEST(Lodging, AClearedOrderIsStoredWithoutItsWeightAndWeighsAgainWhenReissued)
{
    TestInstallation site;
    site.add_report(KindId::lodging, site.add_licensed(), {.inspdate = {2026, 1, 5}},
                    {site.order(KindId::lodging, "04A"), site.order(KindId::lodging, "08A")});
    const auto stored = [&] {
        return site.db().texts("SELECT order_num || ' ' || ord_code || ' wt ' || wt FROM lodg_det"
                               " WHERE rptnumber = 'KR14261002' ORDER BY order_num");
    };
    // Row 0 is 04A. `score` is what is left of 100 as printed, so "98" stands for a deduction of
    // 2, the weight of 08A alone. Printing comes before saving, as on the other paths here.
    const auto clear_and_save = [&](OrderForm& screen, bool cleared, const QString& score) {
        open_tab(screen, "Clear Orders");
        set_cell(screen, "Carried Orders", 0, "Clrd", cleared);
        EXPECT_TRUE(print_report(screen).contains(score + " of 100")) << score.toStdString();
        save(site, screen);
    };
    {
        // The form lives in a block of its own, so it is gone before the next screen opens on the
        // same installation.
        OrderForm screen(site, new_start(site, lodging));
        show(screen);
        site.user.expect_message("There are 2 outstanding orders");
        click(screen, "Select Record");
        clear_and_save(screen, true, "98");
    }
    EXPECT_EQ(stored(), (QStringList{"04A 3 wt 0", "08A 2 wt 2"}));
    {
        DataActivity completed(site);
        show(completed);
        open_tab(completed, "Lodging");
        EXPECT_EQ(column_texts(find<RowsView>(completed, "Issued Orders"), "Wt"), (QStringList{"0", "2"}));
    }

    // A modification reissues the cleared order with its weight, whether it goes on from the report as it was opened
    // or from the report selected again, and clears it again without.
    struct Step {
        bool select_again, cleared;
        const char* score;
        QStringList rows;
    };
    // The steps build on one another: each opens what the one before it saved, so their order
    // cannot be changed without changing the expected rows. Reissued, 04A and 08A deduct 4 + 2 = 6
    // and leave 94.
    for (const Step& step :
         {Step{false, false, "94", {"04A 2 wt 4", "08A 2 wt 2"}}, Step{false, true, "98", {"04A 3 wt 0", "08A 2 wt 2"}},
          Step{true, false, "94", {"04A 2 wt 4", "08A 2 wt 2"}}}) {
        // The message tells the state before the step. A step that clears finds both orders
        // reissued, and one that reissues finds 04A cleared.
        site.user.expect_message(step.cleared ? "2 reissued" : "1 reissued and 1 cleared");
        OrderForm screen(site, {&lodging, "KR14261002", true});
        show(screen);
        if (step.select_again) {
            // Selecting again raises a second message, apart from the one that opening the report
            // raised.
            site.user.expect_message("outstanding");
            click(screen, "Select Record");
        }
        clear_and_save(screen, step.cleared, step.score);
        EXPECT_EQ(stored(), step.rows) << step.score;
        // The table stores the deduction and the page prints the rest, so "94" must be found as
        // score 6.
        EXPECT_EQ(site.count("lodginsp", QString("score = %1").arg(100 - QString(step.score).toInt())), 1);
    }
}

TEST(Lodging, AClearedOrderThatNamesNoCategoryIsReissuedWithTheWeightOfItsCatalogueEntry)
{
    // As another program may store it: the cleared order's row holds no category.
    for (const bool select_again : {false, true}) {
        // A new installation for each turn, as the first one saves the report and would hand the
        // second an order that is no longer cleared.
        TestInstallation site;
        // Made to look as it does after a clearing: code, flag and date all say cleared and the
        // weight is 0. Without a category, the number 04A is what remains to find the weight by.
        Order cleared = site.order(KindId::lodging, "04A");
        cleared.categ.clear();
        cleared.wt = 0;
        cleared.clrd = true;
        cleared.clrdate = site.today();
        cleared.ord_code = OrderCode::cleared;
        Order open = site.order(KindId::lodging, "08A");
        open.ord_code = OrderCode::reissued;
        const QString number =
            site.add_report(KindId::lodging, site.add_licensed(), {.score = 2}, {cleared, open}).rptnumber;

        site.user.expect_message("1 reissued and 1 cleared");
        OrderForm screen(site, {&lodging, number, true});
        show(screen);
        if (select_again) {
            site.user.expect_message("outstanding");
            click(screen, "Select Record");
        }
        open_tab(screen, "Clear Orders");
        set_cell(screen, "Carried Orders", 0, "Clrd", false);
        // Reissued, 04A counts its 4 again beside the 2 of 08A: 100 - 6 = 94, and score 6 in the
        // table.
        EXPECT_TRUE(print_report(screen).contains("94 of 100")) << select_again;
        save(site, screen);
        EXPECT_EQ(site.count("lodg_det", "order_num = '04A' AND ord_code = '2' AND wt = 4"), 1) << select_again;
        EXPECT_EQ(site.count("lodginsp", "score = 6"), 1) << select_again;
    }
}

TEST(Lodging, OpenOrdersThatNameNoCategoryWeighAsTheirCatalogueEntries)
{
    // As another program may store them: an issued and a reissued order whose rows hold no category nor weight. In the
    // catalogue 05A weighs 3 and 08A weighs 2.
    struct Case {
        // True opens the stored report itself, where 05A is still a new order; false starts the
        // next inspection, which carries both. `printed` is a text the page must hold, `stored` a
        // condition that two rows must meet.
        bool modify;
        const char *printed, *stored;
    };
    // The total is 3 + 2 = 5 in both cases, but its split differs: in the modification the 3 of
    // 05A counts as new, in the next inspection nothing does.
    for (const Case c : {Case{true, "Deductions for New Orders 3",
                              "(order_num = '05A' AND ord_code = '1' AND wt = 3)"
                              " OR (order_num = '08A' AND wt = 2)"},
                         Case{false, "Deductions for New Orders 0", "order_num IN ('05A', '08A') AND wt > 0"}}) {
        TestInstallation site;
        Order issued = site.order(KindId::lodging, "05A");
        Order carried = site.order(KindId::lodging, "08A");
        carried.ord_code = OrderCode::reissued;
        // Goes through pointers so that the two orders themselves are changed and not copies of
        // them.
        for (Order* order : {&issued, &carried}) {
            order->categ.clear();
            order->wt = 0;
        }
        const QString number =
            site.add_report(KindId::lodging, site.add_licensed(), {.inspdate = {2026, 1, 5}}, {issued, carried})
                .rptnumber;

        site.user.expect_message(c.modify ? "1 reissued" : "There are 2 outstanding orders");
        OrderForm screen(site, c.modify ? InspectionStart{&lodging, number, true} : new_start(site, lodging));
        show(screen);
        if (!c.modify)
            click(screen, "Select Record");
        // Simplified, so that the label and its number stand one space apart however the page sets
        // them.
        const QString printed = print_report(screen).simplified();
        EXPECT_TRUE(printed.contains(c.printed)) << c.modify << ' ' << printed.toStdString();
        EXPECT_TRUE(printed.contains("95 of 100")) << c.modify;
        save(site, screen);
        EXPECT_EQ(site.count("lodginsp", "score = 5"), 1) << c.modify;
        EXPECT_EQ(site.count("lodg_det", c.stored), 2) << c.modify;
    }
}

// Goes down the directory tree node by node to an establishment whose city is empty, then checks
// the address line it gets on the page.
TEST(Lodging, ALicenceWithoutACityIsFoundUnderItsOwnNodeAndPrintedWithoutAStrayComma)
{
    TestInstallation site;
    site.add_licensed({.name = "Ridge Inn", .zip = "59008"}, KindId::lodging);
    // Emptied in the table after the licence was added, which leaves the other fields of the
    // address as they were.
    site.db().execute("UPDATE licenz SET city = ''");
    OrderForm screen(site, new_start(site, lodging));
    show(screen);
    open_tab(screen, "License Directory");
    // From the outside in: the county with its total, the node that stands for a missing city, and
    // the establishment with its number. The names must match exactly for the clicks to land.
    for (const char* node : {"ALDERMOOR   Total: 1", "(No city)", "Ridge Inn ~ 0000001"})
        click_node(screen, "Establishments", node);
    click(screen, "Select Record");
    const QString printed = print_report(screen);
    EXPECT_TRUE(printed.contains("1 Main Street") && printed.contains("ZV59008")) << printed;
    // This is what would be left if the comma that follows a city were printed without one.
    EXPECT_FALSE(printed.contains(", ZV59008")) << printed;
}

// "Fire" is also the beginning of "Fire Safety". A search by the beginning of the name would land
// in the wrong category, both in the box and in the tree.
TEST(Lodging, FindsCategoriesWhole)
{
    TestInstallation site;
    site.db().insert("lodg_cat", {{"categ", "90"}, {"desc", "Fire"}, {"wt", 1}});
    site.db().insert("lodg_ord", {{"order_num", "90A"}, {"categ", "90"}, {"desc", "Keep a fire blanket."}});
    OrderForm screen(site, new_start(site, lodging));
    show(screen);

    open_tab(screen, "Standard Orders");
    choose(screen, "Category:", "Fire");
    EXPECT_EQ(find<QLineEdit>(screen, "Order #:").text(), "90A") << "not an order of Fire Safety, listed before";
    const auto& tree = find<QTreeWidget>(screen, "Order Tree");
    // With no match, value(0) gives a null pointer. The assertion after it ends the test there,
    // before the pointer is used.
    const QTreeWidgetItem* fire = tree.findItems("Fire", Qt::MatchExactly).value(0);
    ASSERT_TRUE(fire);
    // The node must hold the one order of category 90 and none of those of Fire Safety.
    EXPECT_EQ(fire->childCount(), 1);
}

// Calls the check for three pools of one report directly, with no screen or database. They differ
// in which of their checks are settled, meaning that the orders may no longer change them.
TEST(PoolChecks, FailByTheOpenOrdersOfTheirGroups)
{
    // Open are 07C2, 30B and 03A1, the last with trailing spaces in its number. 24A1 is deleted
    // and 06D1 cleared, so neither may fail a check.
    Inspection report{
        .current_orders = {{.order_num = "07C2"}, {.order_num = "30B"}, {.order_num = "24A1", .deleted = true}},
        .past_orders = {{.order_num = "03A1  "}, {.order_num = "06D1", .clrd = true}},
        .temp_pool_data = {{}, {.pool_access = true}, {.pool_access = true}}};
    report.kind = &pools;
    // The second pool has two settled checks that go against the orders: pool_access stays passed
    // in spite of 07C2, and lg_staff stays failed although no open order speaks against it.
    settle_check(report.temp_pool_data[1], "pool_access");
    settle_check(report.temp_pool_data[1], "lg_staff");
    // With all its checks settled, the third pool keeps its flags just as given, that is
    // pool_access alone.
    report.temp_pool_data[2].settled_checks.set();
    // Works on a copy, so that the pools being changed are not part of the report that is being
    // read at the same time.
    std::vector<PoolData> printed = report.temp_pool_data;
    for (PoolData& pool : printed)
        swplordercheck(pool, report);
    // Goes through the table of checks by member pointer, so the names come out in the table's
    // order and a failed check shows by its absence.
    const auto passed = [](const PoolData& pool) {
        QStringList fields;
        for (const PoolCheck& check : pool_checks()) {
            if (pool.*check.flag)
                fields << check.field;
        }
        return fields.join(u' ');
    };
    EXPECT_EQ(passed(printed[0]), "drain_covers life_equip ladders lg_staff");
    EXPECT_EQ(passed(printed[1]), "drain_covers pool_access life_equip ladders");
    EXPECT_EQ(passed(printed[2]), "pool_access");
}

// Follows two pools of an earlier report into a new inspection. One is measured, one is deleted, a
// third is added with a photo, and the saved report is then loaded to see what was carried and
// what was not.
TEST(Pools, AreCarriedMeasuredPrintedAndSavedWithTheirOperator)
{
    TestInstallation site;
    const Establishment club = site.add_licensed();
    const QString earlier = site.add_report(KindId::pool, club, {.inspdate = {2026, 1, 5}}).rptnumber;
    for (const char* location : {"Indoor", "Drained"}) {
        site.db().insert("swpldata", PoolData{.rptnumber = earlier,
                                              .estab = club.estab,
                                              .location = location,
                                              .ph = 7.9,
                                              .alk = 90,
                                              .flowrate = 120,
                                              .records = true,
                                              .insp_date = {2026, 1, 5}});
    }
    // Neither certificate names a report. The one with the later date is to be taken, whichever
    // was stored first.
    site.db().insert("pool_cpo", PoolOperator{.estab = club.estab, .insp_date = {2026, 1, 5}, .cpo_name = "Newer"});
    site.db().insert("pool_cpo", PoolOperator{.estab = club.estab, .insp_date = {2025, 1, 5}, .cpo_name = "Older"});
    write_file(site.disk(), site.root.filePath("spa.jpg"), picture_bytes());

    OrderForm screen(site, new_start(site, pools));
    show(screen);
    site.user.expect_message("There are 2 individual pool data records for this establishment.");
    click(screen, "Select Record");
    add_order(screen, "03A1");
    in_pool_data(screen, [&](QWidget& dialog) {
        // Combined is total less free: 1.0 - 3.3 = -2.3. With 12.0 it would be -11.0, which is
        // refused with a message, and the -2.3 stays and is saved.
        type(dialog, "Total Cl2/Br:", "1.0");
        type(dialog, "Free Cl2/Br:", "3.3");
        click(dialog, "Calculate");
        type(dialog, "Free Cl2/Br:", "12.0");
        site.user.expect_message("cannot be below -9.9");
        click(dialog, "Calculate");
        // The box is ticked until now, as no open order fails it, so this click unticks it by
        // hand.
        click(dialog, "Required Life Guard Staff or Sign Posted");
        // The second click takes the deletion back, so this pool is kept. The next one gets a
        // single click and is gone from the page and the saved report.
        click(dialog, "Delete Pool Data");
        click(dialog, "Delete Pool Data");

        click(dialog, "Next Pool");
        click(dialog, "Delete Pool Data");
        click(dialog, "Add New");
        type(dialog, "Pool Location/Num:", "Spa");
        open_tab(dialog, "Photos");
        site.user.expect_picture_file(site.root.filePath("spa.jpg"));
        click(dialog, "Get Picture");
        // From the new pool the way back leads to Indoor, passing over the deleted one that stood
        // between them.
        click(dialog, "Previous Pool");
        EXPECT_EQ(find<QLineEdit>(dialog, "Pool Location/Num:").text(), "Indoor");
    });
    open_tab(screen, "Inspection Details");
    type(screen, "CTO ID", "CP-7");

    const QString printed = print_report(screen);
    EXPECT_TRUE(printed.contains("Indoor") && printed.contains("CP-7") && !printed.contains("Drained"));
    EXPECT_FALSE(printed.split(u'\n').contains("0.0")) << "what was not measured is no reading of zero";
    save(site, screen);
    const Inspection saved = load_inspection(site.db(), pools, "KR14261002").value();
    ASSERT_EQ(saved.temp_pool_data.size(), 2);
    const PoolData &indoor = saved.temp_pool_data[0], &spa = saved.temp_pool_data[1];
    // The alkalinity of 90 and the flow of 120 come from the earlier report; its pH of 7.9 does
    // not, for that has to be measured anew and so is empty.
    EXPECT_EQ(std::tuple(indoor.comb, indoor.ph, indoor.alk, indoor.flowrate),
              std::tuple(-2.3, std::optional<double>(), 90, 120));
    // A carried pool keeps its earlier date, while the one added now gets today's.
    EXPECT_EQ(std::pair(indoor.insp_date, spa.insp_date), std::pair(QDate(2026, 1, 5), site.today()));
    EXPECT_TRUE(!indoor.lg_staff && spa.lg_staff) << "a check set by hand stays";
    EXPECT_TRUE(!indoor.records && !spa.records && indoor.ladders) << "the others follow the orders";
    EXPECT_TRUE(saved.temp_pool_data[0].settled_checks.all()) << "a reprint shows what was saved";
    EXPECT_EQ(std::pair(indoor.photo_1, spa.photo_1), std::pair(QByteArray(), picture_bytes()));
    EXPECT_EQ(saved.pool_cpo.cpo_name, "Newer");
}

// Sends five sets of readings through saving, loading and printing in the same report. A blank and
// a zero must remain different in the table, in the loaded pool and on the page.
TEST(Pools, AReadingIsBlankUntilEnteredAndThenPrintedAsEnteredZeroIncluded)
{
    // The printed value under each heading of the two lines that hold the readings.
    const QStringList headings = {"Required Flow (GPM)", "Current Flow (GPM)", "Total Cl2/Br",
                                  "Free Cl2/Br",         "Combined Cl2/Br",    "pH",
                                  "Water Temp (F.)",     "Alkalinity",         "Cyanuric"};
    struct Case {
        // `printed` holds one text per heading, in the order of `headings`, which starts with the
        // two flows and not in the order of the fields.
        PoolData pool;
        QStringList printed;
    };
    const QStringList blank(9, "–");
    // With no_reading set, a blank prints as "No Reading" in the seven water readings, but the two
    // flows keep their dash. A value that was entered is printed all the same, as the fourth case
    // shows with 7.4 beside "No Reading".
    const Case cases[] = {
        {{}, blank},
        {{.no_reading = true}, QStringList{"–", "–"} + QStringList(7, "No Reading")},
        {{.total = 0,
          .free = 0,
          .comb = 0,
          .ph = 0,
          .watertemp = 0,
          .alk = 0,
          .cyanuric = 0,
          .flowrate_min = 0,
          .flowrate = 0},
         {"0", "0", "0.0", "0.0", "0.0", "0.0", "0", "0", "0"}},
        {{.total = 2, .free = 0, .ph = 7.4, .alk = 80, .flowrate = 95, .no_reading = true},
         {"–", "95", "2.0", "0.0", "No Reading", "7.4", "No Reading", "80", "No Reading"}},
        {{.comb = -0.5, .watertemp = 81, .cyanuric = 30, .flowrate_min = 120},
         {"120", "–", "–", "–", "-0.5", "–", "81", "–", "30"}},
    };

    TestInstallation site;
    const QString number = site.add_report(KindId::pool, site.add_licensed()).rptnumber;
    const QString path = site.root.filePath("pool.pdf");
    for (const Case& c : cases) {
        Inspection report = load_inspection(site.db(), pools, number).value();
        // Puts the case's pool in place of what the previous case saved, so each save leaves the
        // report with one pool.
        report.temp_pool_data = {c.pool};
        save_report(site.db(), finalize(report), true);

        const Inspection saved = load_inspection(site.db(), pools, number).value();
        ASSERT_EQ(saved.temp_pool_data.size(), 1);
        const PoolData& pool = saved.temp_pool_data.front();
        EXPECT_EQ(std::tuple(pool.total, pool.free, pool.comb, pool.ph),
                  std::tuple(c.pool.total, c.pool.free, c.pool.comb, c.pool.ph));
        EXPECT_EQ(std::tuple(pool.watertemp, pool.alk, pool.cyanuric, pool.flowrate_min, pool.flowrate),
                  std::tuple(c.pool.watertemp, c.pool.alk, c.pool.cyanuric, c.pool.flowrate_min, c.pool.flowrate));

        // Printed from the loaded report and not from the case, so a value lost in the table would
        // show here too.
        write_file(site.disk(), path,
                   to_pdf(inspection_report(site.setup(), finalize(saved, ReportRun::reprint), std::nullopt)));
        EXPECT_EQ(printed_under(pdf_text(path), headings), c.printed) << c.printed.join(' ');
    }
    // Looks for the row of the last case, whose total and flow were left blank.
    EXPECT_EQ(site.count("swpldata", "total IS NULL AND comb = -0.5 AND flowrate_min = 120 AND flowrate IS NULL"), 1)
        << "a blank is stored as NULL";
    // The condition 1 holds for any row, so this counts the whole table: five saves of one report
    // have left a single pool.
    EXPECT_EQ(site.count("swpldata", "1"), 1);
}

// Does on the screen what the test before does in the data: a box that is typed in and then
// emptied must end up blank, and a typed 0 must stay a reading.
TEST(Pools, AClearedReadingIsBlankAndATypedZeroIsZero)
{
    TestInstallation site;
    site.add_licensed();
    OrderForm screen(site, new_start(site, pools));
    show(screen);
    click(screen, "Select Record");
    in_pool_data(screen, [&](QWidget& dialog) {
        click(dialog, "Add New");
        const auto shown = [&](const QString& box) { return find<QDoubleSpinBox>(dialog, box).text(); };
        // The three texts are joined, so the result is empty just when all three boxes are.
        EXPECT_EQ(shown("Total Cl2/Br:") + shown("pH:") + shown("Current Flow (GPM):"), "")
            << "a new pool has no readings";
        type(dialog, "Total Cl2/Br:", "1.5");
        type(dialog, "Total Cl2/Br:", "");
        type(dialog, "Free Cl2/Br:", "0");
        type(dialog, "pH:", "0");
        type(dialog, "Current Flow (GPM):", "90");
        type(dialog, "Current Flow (GPM):", "");
        type(dialog, "Mininum Required Flow (GPM):", "0");
        // The total was emptied again, so there is nothing to subtract from, and Calculate leaves
        // the combined reading blank.
        site.user.expect_message("Enter both the total and the free reading");
        click(dialog, "Calculate");
        EXPECT_EQ(QStringList({shown("Total Cl2/Br:"), shown("Free Cl2/Br:"), shown("Combined Cl2/Br:"), shown("pH:"),
                               shown("Current Flow (GPM):"), shown("Mininum Required Flow (GPM):")}),
                  QStringList({"", "0", "", "0", "", "0"}));
    });

    const QStringList printed = print_report(screen).split(u'\n');
    save(site, screen);
    const PoolData pool = load_inspection(site.db(), pools, "KR14261001").value().temp_pool_data.at(0);
    EXPECT_EQ(std::tuple(pool.total, pool.free, pool.comb, pool.ph), std::tuple(std::nullopt, 0.0, std::nullopt, 0.0));
    EXPECT_EQ(std::pair(pool.flowrate, pool.flowrate_min), std::pair(std::optional<int>(), std::optional(0)));
    // The two are free chlorine and pH. The minimum flow of 0 is printed without decimals and is
    // not counted.
    EXPECT_EQ(printed.count("0.0"), 2) << "the screen, the record and the page agree";
}

// Looks at one pool, changes a check of the second and leaves the third unopened, and adds the
// order after that. All three must show the order, since the checks are worked out for the print
// and not when the dialog shows a pool.
TEST(Pools, EveryPoolTakesItsChecksFromTheOrdersAsPrintedUnlessSetByHand)
{
    TestInstallation site;
    const Establishment club = site.add_licensed();
    const QString earlier = site.add_report(KindId::pool, club, {.inspdate = {2026, 1, 5}}).rptnumber;
    for (const char* location : {"Indoor", "Outdoor", "Spa"})
        site.db().insert("swpldata", PoolData{.rptnumber = earlier, .estab = club.estab, .location = location});
    // One digit per check in the table's order; the first is the drain covers and the second the
    // access to the pool.
    const auto checks = [](const PoolData& pool) {
        QStringList passed;
        for (const PoolCheck& check : pool_checks())
            passed << (pool.*check.flag ? "1" : "0");
        return passed.join(QString());
    };

    OrderForm screen(site, new_start(site, pools));
    show(screen);
    site.user.expect_message("There are 3 individual pool data records for this establishment.");
    click(screen, "Select Record");
    in_pool_data(screen, [&](QWidget& dialog) {
        EXPECT_TRUE(find<QCheckBox>(dialog, "Pool Access Door/Gate/Cover Secure").isChecked()) << "no order yet";
        click(dialog, "Next Pool");
        click(dialog, "Approved Drain Covers In Place");
    });
    // Comes after the dialog has closed, when the boxes were still ticked. 07C1 fails the access
    // check, hence the 0 in second place below.
    add_order(screen, "07C1");
    const QStringList printed = print_report(screen).split(u'\n');
    save(site, screen);

    const Inspection saved = load_inspection(site.db(), pools, "KR14261002").value();
    ASSERT_EQ(saved.temp_pool_data.size(), 3);
    EXPECT_EQ(checks(saved.temp_pool_data[0]), "101111") << "by the orders at the print, not when it was in view";
    EXPECT_EQ(checks(saved.temp_pool_data[1]), "001111") << "what was unticked by hand stays so";
    EXPECT_EQ(checks(saved.temp_pool_data[2]), "101111") << "a pool never in view is no different";
    // The four are the access check of the three pools and the drain covers that were unticked for
    // the second.
    EXPECT_EQ(printed.count("No"), 1 + 4) << "not announced, and the four checks that the page must fail";
}

// Compares what a modification holds when opened with what it holds once its establishment is
// selected again: the pools are then taken as for a new inspection, and unsaved changes to them
// are dropped.
TEST(Pools, AModificationSelectedAgainTakesItsPoolsAnewWithoutTheirReadings)
{
    TestInstallation site;
    const Establishment club = site.add_licensed();
    const QString number = site.add_report(KindId::pool, club).rptnumber;
    site.db().insert("swpldata", PoolData{.rptnumber = number,
                                          .estab = club.estab,
                                          .location = "Indoor",
                                          .total = 2.0,
                                          .ph = 7.9,
                                          .alk = 90,
                                          .flowrate = 120,
                                          .records = true});
    site.db().insert("pool_cpo", PoolOperator{.rptnumber = number, .estab = club.estab, .cpo_name = "Saved"});
    // Has no report number but today's date. Selecting again prefers it to the certificate that
    // was saved with the report.
    site.db().insert("pool_cpo", PoolOperator{.estab = club.estab, .insp_date = site.today(), .cpo_name = "Newest"});
    site.user.expect_message("no outstanding violations");
    OpenReport open(site, {&pools, number, true});
    // Exists in the open report alone, never in the table, so it must be gone after the selection.
    open.report.temp_pool_data.push_back({.location = "Added"});

    site.user.expect_message("There is 1 individual pool data record for this establishment.");
    open.select({club});
    const FinalReport report = finalize(open.report);
    ASSERT_EQ(report.temp_pool_data_final.size(), 1);
    const PoolData& pool = report.temp_pool_data_final[0];
    // Total and pH are readings to be taken anew and come back empty; alkalinity and flow are
    // kept.
    EXPECT_EQ(std::tuple(pool.location, pool.total, pool.ph, pool.alk, pool.flowrate),
              std::tuple("Indoor", std::optional<double>(), std::optional<double>(), 90, 120));
    EXPECT_TRUE(pool.drain_covers && pool.lg_staff) << "the checks follow the orders, none of which is open";
    EXPECT_EQ(report.pool_cpo_final.cpo_name, "Newest");
}

// Saves the same report twice, the second time for another establishment. The certificate saved
// first must not remain beside the new one.
TEST(Pools, AModifiedReportHasOneCertificateOfItsEstablishment)
{
    TestInstallation site;
    const QString number = site.add_report(KindId::pool, site.add_licensed()).rptnumber;
    const Establishment other = site.add_licensed();
    // One certificate belongs to subfacility 1 and has no date, the other to the whole
    // establishment and is dated today. Selecting the subfacility must take its own, although the
    // other is newer.
    site.db().insert("pool_cpo", PoolOperator{.estab = other.estab, .sub_num = 1, .cpo_name = "Of the spa"});
    site.db().insert("pool_cpo", PoolOperator{.estab = other.estab, .insp_date = site.today(), .cpo_name = "Of all"});
    // Joins establishment, subfacility and name without a gap: "00000010Typed" is establishment
    // 0000001, subfacility 0, name "Typed".
    const auto certificates = [&] {
        return site.db().texts("SELECT estab || sub_num || cpo_name FROM pool_cpo WHERE rptnumber = ?", {number});
    };
    site.user.expect_message("no outstanding violations");
    OpenReport open(site, {&pools, number, true});

    open.report.pool_cpo.cpo_name = "Typed";
    print(open);
    close(site, open, Answer::yes);
    EXPECT_EQ(certificates(), QStringList{"00000010Typed"});

    open.select({other, Directory::licensed, Subfacility{.facility_id = 1}});
    print(open);
    close(site, open, Answer::yes);
    EXPECT_EQ(certificates(), QStringList{"00000021Of the spa"});
}

// A plan review shares its tables and its report numbers with lodging, but has its own title,
// print button and list of reports. This follows one from the screen through a modification and
// checks both sides.
TEST(PlanReview, IsStoredAsALodgingReportAndReplacedWhenModified)
{
    TestInstallation site;
    update_setup(site.db(), {{"option1", true}});
    const Establishment inn = site.add_licensed({.name = "Inn", .resp_perso = "Owner"});
    site.db().insert("subfacility", Subfacility{.estab = inn.estab, .facility_id = 1, .master_id = 2});
    site.add_report(KindId::lodging, inn, {.inspdate = {2026, 1, 5}}, {site.order(KindId::lodging, "08A")});

    OrderForm screen(site, new_start(site, plan_review_kind(), InspectionType::follow_up));
    show(screen);
    // The name is typed before the record is selected and must win over the stored one, in the
    // title and later in the licence.
    type(screen, "Establishment Name", "New Inn");
    // Declined, so 08A is not carried, and the page says instead that it does not include
    // violations.
    site.user.expect_question("There is 1 outstanding order for this establishment. Do you want to add it", Answer::no);
    click(screen, "Select Record");
    EXPECT_EQ(screen.windowTitle(), "Plan Review For: New Inn");
    open_tab(screen, "Inspection Details");
    type(screen, "Responsible Person:", "Architect");
    add_order(screen, "01B");
    const QString printed = previewed_text([&] { click(screen, "Finalize and Print Report"); });
    for (const char* wanted : {"Plan Review Report", "Submit the proposed menu.", "does not include violations"})
        EXPECT_TRUE(printed.contains(wanted)) << wanted;
    save(site, screen);
    // The new name goes into the licence, but the person typed for this report does not: the
    // licence keeps "Owner".
    EXPECT_EQ(site.count("licenz", "name = 'New Inn' AND resp_perso = 'Owner'"), 1);

    Inspections chooser(site, plan_review_kind());
    show(chooser);
    // The earlier KR14261001 is in the same table but is a lodging inspection, so it is not
    // offered here.
    EXPECT_EQ(column_texts(find<RowsView>(chooser), "Report Number"), QStringList{"KR14261002"});
    OpenReport modified(site, {&plan_review_kind(), "KR14261002", true});
    print(modified);
    close(site, modified, Answer::yes);
    EXPECT_EQ(site.count("lodginsp", "rptnumber = 'KR14261002' AND score = 0"), 1);
    EXPECT_EQ(site.db().texts("SELECT order_num FROM lodg_det WHERE rptnumber = 'KR14261002'"), QStringList{"01B"});
    // The modification has used up no number, and the next lodging inspection counts on from the
    // plan review.
    EXPECT_EQ(next_report_number(site.db(), lodging), "KR14261003");
}

// Three reports of one establishment lead to two open orders. 04A is open in two of them but
// offered once, 08A was cleared by the follow-up, and 05A counts although it was issued for a
// subfacility.
TEST(PlanReview, OffersTheOrdersStillOpenAnywhereAtTheEstablishment)
{
    TestInstallation site;
    const Establishment inn = site.add_licensed();
    // Sets the flag along with the code, so that a cleared order is cleared by both.
    const auto order = [&](const char* number, const QString& code) {
        Order order = site.order(KindId::lodging, number);
        order.ord_code = code;
        order.clrd = code == OrderCode::cleared;
        return order;
    };
    site.add_report(KindId::lodging, inn, {.inspdate = {2026, 1, 5}},
                    {order("04A", OrderCode::issued), order("08A", OrderCode::issued)});
    site.add_report(KindId::lodging, inn, {.inspdate = {2026, 2, 5}, .insptype = InspectionType::follow_up},
                    {order("04A", OrderCode::reissued), order("08A", OrderCode::cleared)});
    site.add_report(KindId::lodging, inn, {.sub_num = 1, .inspdate = {2026, 3, 5}}, {order("05A", OrderCode::issued)});

    OpenReport review(site, new_start(site, plan_review_kind(), InspectionType::follow_up));
    site.user.expect_question("There are 2 outstanding orders for this establishment. Do you want to add them",
                              Answer::yes);
    review.select({inn});
    EXPECT_EQ(numbers(review.report.past_orders), (QStringList{"04A", "05A"}));
}

// The first review accepts the two orders and saves them. Opening it again asks the same question,
// and the new answer replaces the old.
TEST(PlanReview, OffersItsCarriedOrdersAgainWhenModified)
{
    TestInstallation site;
    const Establishment inn = site.add_licensed();
    site.add_report(KindId::lodging, inn, {.inspdate = {2026, 1, 5}},
                    {site.order(KindId::lodging, "04A"), site.order(KindId::lodging, "08A")});
    const QString question = "There are 2 outstanding orders for this establishment. Do you want to add them";
    OpenReport review(site, new_start(site, plan_review_kind(), InspectionType::construction));
    site.user.expect_question(question, Answer::yes);
    review.select({inn});
    print(review);
    close(site, review, Answer::yes);

    // Opening the report is what asks, so the answer must be ready before the next line.
    site.user.expect_question(question, Answer::no);
    const OpenReport modified(site, {&plan_review_kind(), "KR14261002", true});
    // Declining removes the orders that were saved with the review, and a statement about them is
    // put in the report.
    EXPECT_TRUE(modified.report.past_orders.empty());
    EXPECT_FALSE(modified.report.order_statement.isEmpty());
}

// Keeps one lodging inspection and one plan review in the same tables and checks that neither the
// list of reports nor the carried orders mix them up.
TEST(PlanReview, IsNeitherModifiedNorContinuedAsALodgingInspection)
{
    TestInstallation site;
    const Establishment inn = site.add_licensed();
    const QString lodging_report =
        site.add_report(KindId::lodging, inn, {.inspdate = {2026, 1, 5}}, {site.order(KindId::lodging, "08A")})
            .rptnumber;
    Order plan_order = site.order(KindId::lodging, "01A");
    plan_order.cos = false;
    // Setting archve is what makes this lodging report count as a plan review. It is the later of
    // the two, so it would be the one continued if the kinds were not told apart.
    const QString plan_review =
        site.add_report(KindId::lodging, inn, {.inspdate = {2026, 2, 5}, .archve = true}, {plan_order, plan_order})
            .rptnumber;
    // The order was stored twice and the highest rowid is the second of the two. It becomes
    // complied with and gets its own text, while the first stays open.
    site.db().execute("UPDATE lodg_det SET cos = 1, ord_desc = 'Submit the plans.' WHERE rptnumber = ? AND rowid = "
                      "(SELECT max(rowid) FROM lodg_det)",
                      {plan_review});

    for (const auto& [of, listed] : {std::pair(&lodging, lodging_report), {&plan_review_kind(), plan_review}}) {
        Inspections chooser(site, *of);
        show(chooser);
        EXPECT_EQ(column_texts(find<RowsView>(chooser), "Report Number"), QStringList{listed});
    }

    OpenReport inspection(site, new_start(site, lodging));
    site.user.expect_message("There is 1 outstanding order for this establishment.");
    inspection.select({inn});
    // The open 01A of the plan review is not carried, which is also why the message above speaks
    // of one order.
    EXPECT_EQ(numbers(inspection.report.past_orders), QStringList{"08A"});
    EXPECT_TRUE(inspection.previous_cos.empty()) << "what was complied with on the plans is no lodging order";
}

} // namespace korvane::test

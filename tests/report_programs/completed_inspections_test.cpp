/*
 * Runs the screen of completed inspections through browsing, sorting, reprinting and deleting, and
 * ends with batch printing for one establishment. The fixture holds a test installation and the
 * screen: a test first stores its reports and PDFs, then calls open, which builds the screen on
 * them, and presses buttons by their captions. Answers to dialogs are queued before the click that
 * brings them up. Results are read from the screen, the preview text, the database and the files
 * on disk.
 */
#include "platform/paths.h"
#include "records/archive_path.h"
#include "report_programs/batch_print/ui/batchprinttest.h"
#include "report_programs/completed_inspections/ui/data_activity.h"
#include "support/driving.h"
#include "support/test_installation.h"
#include "widgets/rows_view.h"

#include <QDir>
#include <QLineEdit>
#include <ranges>

namespace korvane::test {
namespace {

// In the order of KindId, whose values begin at 1: open looks up the caption at int(kind) - 1, so
// the two have to change together.
const QStringList tab_captions = {"Food & Beverage", "Lodging", "MHP/RCA", "Swimming Pool/Spa", "Youth Camps"};

class CompletedInspections : public testing::Test {
protected:
    InspectionHeader add(KindId kind, const QString& name, int days_ago, std::vector<Order> orders = {})
    {
        return site.add_report(kind, site.add_licensed({.name = name}, kind),
                               {.inspdate = site.today().addDays(-days_ago)}, std::move(orders));
    }

    /// In the archive, or in `folder`.
    QString file_pdf(const Kind& kind, const InspectionHeader& header, const QString& folder = {})
    {
        const QString path = archive_path(folder.isEmpty() ? site.setup().pdf_dir : folder, kind, header);
        make_folder(QFileInfo(path).path());
        write_file(site.disk(), path, "archived");
        return path;
    }

    // Store the reports first, then open. It may be called again within a test; the new screen is
    // then built before the assignment destroys the old one.
    void open(KindId kind = KindId::food)
    {
        screen = std::make_unique<DataActivity>(site);
        show(*screen);
        open_tab(*screen, tab_captions[int(kind) - 1]);
    }

    QString field(const QString& caption) const { return find<QLineEdit>(*screen, caption).text(); }
    QStringList orders() const { return column_texts(find<RowsView>(*screen, "Issued Orders"), "Order Number"); }
    QString reprinted() const
    {
        return previewed_text([&] { click(*screen, "Print Preview"); });
    }
    // The words after the number pin its end: a question about KR142610 does not contain "KR14261
    // and all".
    void press_delete(const InspectionHeader& header, Answer answer)
    {
        site.user.expect_question("delete report number " + header.rptnumber + " and all", answer);
        click(*screen, "Delete Report");
    }

    TestInstallation site;
    // Declared after site, so it is destroyed first, while the installation it was built on still
    // exists.
    std::unique_ptr<DataActivity> screen;
};

TEST_F(CompletedInspections, EachTabKeepsItsOwnOrderAndPlace)
{
    add(KindId::food, "Bistro", 1, {{.order_num = "9", .ord_code = OrderCode::cleared}, {.order_num = "1"}});
    add(KindId::food, "Cafe", 30, {{.order_num = "5"}});
    add(KindId::food, "Arbor", 10);
    add(KindId::youth, "Camp", 5);
    open();
    EXPECT_TRUE(shows(*screen, "Food & Beverage Inspections"));
    EXPECT_EQ(field("Name:"), "Bistro");
    // Orders stay as they were entered, 9 before 1, and the cleared one is listed too.
    EXPECT_EQ(orders(), QStringList({"9", "1"}));
    click(*screen, "Last Record");
    EXPECT_EQ(orders(), QStringList{"5"});

    click(*screen, "List");
    EXPECT_FALSE(is_enabled(*screen, "Print Preview") || is_enabled(*screen, "Delete Report"));
    auto& list = find<RowsView>(*screen, "Reports");
    // A plain click on the date puts the oldest first, and Ctrl turns that round. The clicks act
    // on one list in turn, and the last must leave the order by name as it was.
    const std::tuple<QString, Qt::KeyboardModifiers, QString> clicks[] = {
        {"Insp Date", {}, "Cafe Arbor Bistro"},
        {"Insp Date", Qt::ControlModifier, "Bistro Arbor Cafe"},
        {"Name", {}, "Arbor Bistro Cafe"},
        {"Addr1", Qt::ControlModifier, "Arbor Bistro Cafe"},
    };
    for (const auto& [heading, keys, names] : clicks) {
        click_heading(list, heading, keys);
        EXPECT_EQ(column_texts(list, "Name").join(u' '), names) << heading;
    }

    open_tab(*screen, "Youth Camps");
    EXPECT_TRUE(shows(*screen, "Youth Camp Inspections"));
    EXPECT_EQ(field("Name:"), "Camp");
    EXPECT_FALSE(is_enabled(*screen, "Next Record"));
    open_tab(*screen, "Lodging");
    EXPECT_FALSE(is_enabled(*screen, "Print Preview") || is_enabled(*screen, "Delete Report"));

    open_tab(*screen, "Food & Beverage");
    // Sorted by name, the tab stands at Arbor, so the next record is Bistro. Had the visit to the
    // other tabs brought back newest first, the step from the first record would show Arbor
    // instead.
    click(*screen, "Next Record");
    click(*screen, "List");
    EXPECT_EQ(field("Name:"), "Bistro");
}

TEST_F(CompletedInspections, EveryKindReprintsItsOpenOrdersAndLeavesTheArchiveAlone)
{
    // Filing PDFs is switched on so that the empty archive at the end proves something: a reprint
    // must not file a copy even then.
    update_setup(site.db(), {{"do_pdf", true}});
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const auto header = site.add_report(
            kind.id, site.add_licensed({.name = "Lakeside"}, kind.id),
            {.insptype = InspectionType::partial_no_orders, .cnty_code = "??"},
            {{.order_num = "1", .ord_desc = "Newly issued", .wt = 4},
             {.order_num = "2", .ord_desc = "Still open", .ord_code = OrderCode::reissued, .wt = 3},
             {.order_num = "3", .ord_desc = "Put right", .ord_code = OrderCode::cleared, .clrd = true, .wt = 5}});
        if (kind.is(KindId::pool)) {
            site.db().insert("swpldata", PoolData{.rptnumber = header.rptnumber, .location = "Roof Deck"});
            site.db().insert("pool_cpo", PoolOperator{.rptnumber = header.rptnumber, .cpo_name = "Ida Waters"});
        }
        open(kind.id);
        EXPECT_EQ(field("Type:"), "Partial");

        const QString text = reprinted();
        for (const char* wanted : {"Lakeside", "Newly issued", "Still open", "Partial"})
            EXPECT_TRUE(text.contains(wanted)) << wanted;
        EXPECT_FALSE(text.contains("Put right") || text.contains("NOO"));
        // The lodging score is 100 less the weights of the two open orders: 100 - 4 - 3 = 93. The
        // cleared order's 5 is not taken off, which would give 88. The other kinds print no such
        // score.
        EXPECT_EQ(text.contains("93"), kind.is(KindId::lodging));
        EXPECT_EQ(text.contains("Roof Deck") && text.contains("Ida Waters"), kind.is(KindId::pool));
    }
    EXPECT_TRUE(QDir(site.setup().pdf_dir).isEmpty());
}

TEST_F(CompletedInspections, APlanReviewOnTheLodgingTabIsReprintedAsAPlanReview)
{
    site.add_report(KindId::lodging, site.add_licensed({.name = "Harbour Inn"}, KindId::lodging), {.archve = true},
                    {{.order_num = "01A", .ord_desc = "Show the exits on the plans", .wt = 4}});
    open(KindId::lodging);
    const QString text = reprinted();
    EXPECT_TRUE(text.contains("Plan Review Report") && text.contains("Show the exits on the plans")) << text;
    // The order weighs 4, so a 96 in the text would mean that the report had been scored like an
    // ordinary lodging inspection.
    EXPECT_FALSE(text.contains("Lodging Inspection Report") || text.contains("96")) << text;
}

TEST_F(CompletedInspections, TheCfpSwitchIsStoredAtOnceAndDecidesTheReprint)
{
    update_setup(site.db(), {{"fei_form", false}});
    const auto header = add(KindId::food, "Bistro", 0);
    // The form is on record before both reprints, so the switch alone makes the difference between
    // them.
    site.db().insert("fei_report", CfpRecord{.rptnumber = header.rptnumber, .food_recall = "Recalled spinach"});
    open();
    EXPECT_FALSE(reprinted().contains("Recalled spinach"));
    click(*screen, "Do CFP Form");
    EXPECT_TRUE(site.setup().fei_form);
    EXPECT_TRUE(reprinted().contains("Recalled spinach"));
}

TEST_F(CompletedInspections, DeletingTakesOneReportWithItsOrdersFormAndPdf)
{
    // All kinds have the same two numbers, of which one begins the other.
    std::map<KindId, InspectionHeader> doomed;
    QStringList kept; // the PDFs of the other reports, in the archive and as uploaded
    for (const Kind& kind : kinds()) {
        const Establishment place = site.add_licensed({}, kind.id);
        // KR14261 is the beginning of KR142610, so a deletion that matched by prefix, in the
        // tables or among the PDFs, would take this report along.
        const auto other = site.add_report(kind.id, place, {.rptnumber = "KR142610"}, {{.order_num = "1"}});
        doomed[kind.id] = site.add_report(kind.id, place, {.rptnumber = "KR14261"}, {{.order_num = "1"}});
        kept << file_pdf(kind, other) << file_pdf(kind, other, site.setup().pdf_updir);
    }
    // These rows are tied to a report by number alone, and the kinds share that number, so a
    // deletion has to know which tables belong to its own kind.
    for (const char* table : {"fei_report", "foodtemp", "food_san", "swpldata", "pool_cpo"})
        site.db().insert(table, Values{{"rptnumber", "KR14261"}});

    // In reverse, food comes last. Its form in fei_report must outlive the deletions of the other
    // kinds, so the count stays 1 until food's turn and is 0 after it.
    for (const Kind& kind : kinds() | std::views::reverse) {
        SCOPED_TRACE(kind.name);
        const QString pdf = file_pdf(kind, doomed[kind.id]);
        const QString uploaded = file_pdf(kind, doomed[kind.id], site.setup().pdf_updir);
        open(kind.id);
        // Refusing first shows that nothing is removed before the answer; the same report is then
        // deleted for real.
        press_delete(doomed[kind.id], Answer::no);
        EXPECT_TRUE(QFile::exists(pdf) && QFile::exists(uploaded));
        press_delete(doomed[kind.id], Answer::yes);

        EXPECT_FALSE(QFile::exists(pdf) || QFile::exists(uploaded));
        EXPECT_TRUE(std::ranges::all_of(kept, [](const QString& other) { return QFile::exists(other); }));
        for (const QString& table : {kind.header_table, kind.order_table})
            EXPECT_EQ(site.db().texts("SELECT rptnumber FROM " + table), QStringList{"KR142610"});
        EXPECT_EQ(site.count("fei_report"), kind.is(KindId::food) ? 0 : 1);
    }
    for (const char* table : {"foodtemp", "food_san", "swpldata", "pool_cpo"})
        EXPECT_EQ(site.count(table), 1) << table;
}

TEST_F(CompletedInspections, AFailedDeletionKeepsTheReportAndItsPdf)
{
    const auto header = add(KindId::food, "Bistro", 0, {{.order_num = "1"}});
    site.db().insert("fei_report", Values{{"rptnumber", header.rptnumber}});
    const QString pdf = file_pdf(kind(KindId::food), header);
    // Makes the deletion fail at the form's table. SQLite keeps a TEMP trigger to the connection
    // that created it, so it fires only if the screen deletes through this same connection.
    site.db().execute(
        "CREATE TEMP TRIGGER broken BEFORE DELETE ON fei_report BEGIN SELECT RAISE(ABORT, 'broken'); END");
    open();

    site.user.expect_question("delete report number", Answer::yes);
    site.user.expect_message("broken");
    click(*screen, "Delete Report");
    // One header and one order: whatever was deleted before the failure has to be back, and the
    // PDF may go only once the rows are gone.
    EXPECT_EQ(site.count("foodinsp") + site.count("food_det"), 2);
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(CompletedInspections, DeletingGoesToTheFirstReportAndOnlyTheFoodTabPacks)
{
    const InspectionHeader headers[] = {add(KindId::food, "Oldest", 3), add(KindId::food, "Newest", 1),
                                        add(KindId::food, "Middle", 2)};
    open();
    click(*screen, "Last Record");
    // Starts at the oldest report, whose neighbour is Middle, yet Newest has to appear: the screen
    // returns to the first record and does not stay near the deleted one. After the last report
    // the name is blank.
    for (const auto& [header, shown_next] :
         {std::pair(headers[0], "Newest"), {headers[1], "Middle"}, {headers[2], ""}}) {
        press_delete(header, Answer::yes);
        EXPECT_EQ(field("Name:"), shown_next);
    }
    // With no report left the buttons are gone rather than disabled, so looking them up throws.
    EXPECT_THROW(find(*screen, "Delete Report"), std::runtime_error);
    EXPECT_THROW(find(*screen, "Print Preview"), std::runtime_error);

    // Deleting so long a row leaves free pages in the SQLite file, which gives the closing screen
    // something to pack.
    site.db().insert("calendar", Values{{"activity", QString(100'000, u'x')}});
    site.db().execute("DELETE FROM calendar");
    int finished = 0;
    QObject::connect(screen.get(), &Screen::finished, [&] { ++finished; });
    // The check at the start of the second round also shows that closing from Lodging left the
    // free pages alone; closing from the food tab then brings them to 0.
    for (const char* tab : {"Lodging", "Food & Beverage"}) {
        EXPECT_GT(site.db().value<int>("PRAGMA freelist_count"), 0) << tab;
        open_tab(*screen, tab);
        click(*screen, "Close");
    }
    EXPECT_EQ(site.db().value<int>("PRAGMA freelist_count"), 0);
    EXPECT_EQ(finished, 2);
}

TEST(BatchPrint, PrintsTheTickedFoodReportAndNoOtherKind)
{
    TestInstallation site;
    const Establishment place = site.add_licensed();
    const auto older = site.add_report(KindId::food, place, {.inspdate = site.today().addDays(-9)});
    site.add_report(KindId::food, place);
    site.add_report(KindId::food, site.add_licensed());
    site.add_report(KindId::lodging, place);
    BatchPrintTest screen(site, place.estab);
    show(screen);
    const auto tick = [&](const QString& list, int row) {
        // Goes through the model with the check state role, as a click on the box would in Qt.
        QAbstractItemModel* model = find<RowsView>(screen, list).model();
        model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    };
    // Two rows, not three: the food report of the other establishment is left out.
    EXPECT_EQ(find<RowsView>(screen, "Food & Beverage").row_count(), 2);

    tick("Lodging", 0);
    // The newest report comes first, so row 1 is the one from nine days ago.
    tick("Food & Beverage", 1);
    EXPECT_TRUE(previewed_text([&] { click(screen, "Print all selected reports"); }).contains(older.rptnumber));
    // There is exactly one notice, although two lists have a tick.
    EXPECT_EQ(site.user.notices, QStringList{"Loading Print Job"});
}

} // namespace
} // namespace korvane::test

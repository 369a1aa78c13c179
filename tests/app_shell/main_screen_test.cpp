/*
 * Drives the main window by its labels and buttons: the due and recent lists, the calendar with
 * its notes, and what they print, export and open. A test stores its records, starts the window
 * and compares what the widgets show with fixed texts or with a direct reading of the database.
 * Messages, questions and folder choices are announced to `site.user` before the step that brings
 * them up.
 */
#include "platform/paths.h"
#include "shell_fixture.h"
#include "support/peers.h"
#include "widgets/rows_view.h"

#include <QCalendarWidget>
#include <QPlainTextEdit>
#include <QThreadPool>
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace korvane::test {
namespace {

/// A line of comma-separated cells for each row.
QStringList workbook(const QString& path)
{
    // Needs a Python with the xlrd module. The log goes to stderr, so that only rows are printed
    // to the standard output. A comma inside a cell looks like one between cells, and a sheet
    // without rows gives one empty line rather than an empty list.
    return run_python("import sys, xlrd\n"
                      "sheet = xlrd.open_workbook(sys.argv[1], logfile=sys.stderr).sheet_by_index(0)\n"
                      "for row in range(sheet.nrows): print(*sheet.row_values(row), sep=',')",
                      {path})
        .trimmed()
        .split(u'\n');
}

} // namespace

TEST_F(Shell, TheDueListFollowsItsWindowIntoPrintExportAndQuickStart)
{
    // At 340 days Soon is 25 days short of a year: outside "Now" and inside "1 Month". Late and
    // Later are overdue, and Fine is in neither window.
    for (const auto& [name, days] : {std::pair("Soon", 340), {"Late", 400}, {"Later", 500}, {"Fine", 10}})
        site.add_report(KindId::food, site.add_licensed({.name = name}), {.inspdate = site.today().addDays(-days)});
    // Stubs stand in for the two screens. The one for the quick start takes its name from
    // due_row(), so shown() tells which row was handed on.
    places[Place::due_print].route = [](MainWindow& w) { w.open_over(std::make_unique<StubScreen>(w.site(), "sort")); };
    places[Place::quick_start].route = [](MainWindow& w) {
        w.open(std::make_unique<StubScreen>(w.site(), w.due_row().name));
    };
    MainWindow& w = start();
    const auto names = [&] { return column_texts(find<RowsView>(w, "Due Inspections"), "Name").join(", "); };
    EXPECT_EQ(names(), "Later, Late");

    click(w, "1 Month");
    click(w, "Print Preview Report");
    EXPECT_EQ(w.due_window(), DueWindow::one_month);
    click(w, "Close");
    EXPECT_EQ(names(), "Later, Late, Soon");
    EXPECT_EQ(find<QLineEdit>(w, "Total:").text(), "3");
    click(w, "Now");
    EXPECT_EQ(names(), "Later, Late");
    // The wider window again, so that the export has a row that "Now" would lack: a heading and
    // three rows make 4.
    click(w, "1 Month");

    site.user.expect_folder(site.folder());
    click(w, "Export to Excel");
    const QStringList rows = workbook(site.folder() + "/due_activity.xls");
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], "type,licennum,date,cnty_code,insptype,sub_desc,sub_num,cnty_name,name,hazard,addr1,addr2,city");

    click_item("Due Inspections", "Late", 2);
    EXPECT_EQ(shown(), "Late");
}

// While nothing has changed, a wider window takes the rows that were read in the background and asks the
// database for none of its own; after a change it shows the change.
TEST_F(Shell, EveryDueWindowOfAMainScreenComesFromTheReadingItMadeInTheBackground)
{
    for (const auto& [name, days] : {std::pair("Soon", 340), {"Later", 500}, {"Fine", 10}})
        site.add_report(KindId::food, site.add_licensed({.name = name}), {.inspdate = site.today().addDays(-days)});
    MainWindow& w = start();
    const auto names = [&] { return column_texts(find<RowsView>(w, "Due Inspections"), "Name").join(", "); };
    QTest::qWait(500); // the reading starts a moment after the screen shows
    // The wait above has to come first: until the reading has started, the pool has nothing to
    // wait for.
    QThreadPool::globalInstance()->waitForDone();

    int readings = 0; // of the reports, on the program's own connection
    // The trace sees the statements of this connection only, so a reading on another one is not
    // counted. A lambda passed as a C callback can capture nothing, which is why the counter
    // travels as the context pointer.
    sqlite3_trace_v2(
        site.db().connection().getHandle(), SQLITE_TRACE_STMT,
        [](unsigned, void* count, void*, void* sql) {
            *static_cast<int*>(count) +=
                std::string_view(static_cast<const char*>(sql)).find("foodinsp") != std::string_view::npos;
            return 0;
        },
        &readings);
    click(w, "3 Months");
    EXPECT_EQ(names(), "Later, Soon");
    click(w, "1 Week");
    EXPECT_EQ(names(), "Later");
    EXPECT_EQ(readings, 0);

    site.add_report(KindId::food, site.add_licensed({.name = "Since"}), {.inspdate = site.today().addDays(-400)});
    // Storing the report names foodinsp as well; set back here, the count holds only what the
    // click asks for.
    readings = 0;
    click(w, "3 Months");
    EXPECT_EQ(names(), "Later, Since, Soon");
    EXPECT_GT(readings, 0);
    // The callback writes to a local variable, so it is taken off before that goes out of scope;
    // `site` and its connection live longer.
    sqlite3_trace_v2(site.db().connection().getHandle(), 0, nullptr, nullptr);
}

// Left open, the main screen shows what a fresh start would as soon as a window is chosen: the day that began at
// midnight and what another program committed meanwhile, in both lists. The print and the export bring the rows up
// to date in the same way and give those that the screen then shows.
TEST_F(Shell, AWindowChoiceShowsWhatAFreshStartWould)
{
    // Thirty seconds before midnight, so that the 60 seconds of the first case bring the next day.
    site.fixed_clock.moment.setTime({23, 59, 30});
    const Establishment midnight = site.add_licensed({.name = "Midnight", .hazard = "H"});
    // At exactly 365 days the report is not yet listed under "Now"; a day later, at 366, it is.
    site.add_report(KindId::food, midnight, {.inspdate = site.today().addDays(-365)});
    const Establishment overdue = site.add_licensed({.name = "Overdue", .hazard = "H"});
    site.add_report(KindId::food, overdue, {.inspdate = site.today().addDays(-400)});
    site.add_report(KindId::food, site.add_licensed({.name = "Soon", .hazard = "H"}),
                    {.inspdate = site.today().addDays(-300)});
    const Establishment fine = site.add_licensed({.name = "Fine", .hazard = "H"});
    site.add_report(KindId::food, fine, {.inspdate = site.today().addDays(-10)});
    MainWindow& w = start();
    QTest::qWait(500); // the widest window is read in the background a moment after the screen shows
    QThreadPool::globalInstance()->waitForDone();

    // Ends on the "Due Inspections" tab, so that it can be called twice in a row and the next
    // click on a window finds that tab open.
    const auto shown_lists = [&] {
        const QString due = column_texts(find<RowsView>(w, "Due Inspections"), "Name").join(", ");
        const QString total = find<QLineEdit>(w, "Total:").text();
        open_tab(w, "Recent Activity");
        const QString recent = column_texts(find<RowsView>(w, "Recent Activity"), "Name").join(", ");
        open_tab(w, "Due Inspections");
        return QStringList{due, total, recent};
    };
    const auto fresh_start = [&] {
        QStringList due;
        for (const DueActivity& row : due_activity(site, w.due_window()))
            due << row.name;
        QStringList recent;
        for (const Activity& report : latest_activity(site.db()))
            recent << report.name;
        return QStringList{due.join(", "), QString::number(due.size()), recent.join(", ")};
    };
    ASSERT_EQ(shown_lists(), QStringList({"Overdue", "1", "Fine, Soon, Midnight, Overdue"}));

    // A connection of its own, opened and closed for one statement, makes the change another
    // program's in the eyes of the main window.
    const auto elsewhere = [&](const QString& sql, const QString& estab) {
        Database(site.tables_folder()).execute(sql, {estab});
    };
    struct Case {
        const char* change;
        std::function<void()> make;
        const char* window;
        QStringList lists;
    };
    // The cases add up. The second dates Fine's report to the start of 2024, which makes it the
    // oldest: first among the due, last among the recent. The third takes Overdue's report away
    // and widens the window to three months, where Soon, 300 days old, comes in.
    const Case cases[] = {
        {"midnight",
         [&] { site.fixed_clock.moment = site.fixed_clock.moment.addSecs(60); },
         "Now",
         {"Overdue, Midnight", "2", "Fine, Soon, Midnight, Overdue"}},
        // Also later than the reading of the widest window in the background.
        {"another program's commit",
         [&] { elsewhere("UPDATE foodinsp SET inspdate = '2024-01-01' WHERE licennum = ?", fine.estab); },
         "1 Week",
         {"Fine, Overdue, Midnight", "3", "Soon, Midnight, Overdue, Fine"}},
        {"another program's deletion",
         [&] { elsewhere("DELETE FROM foodinsp WHERE licennum = ?", overdue.estab); },
         "3 Months",
         {"Fine, Midnight, Soon", "3", "Soon, Midnight, Fine"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        click(w, c.window);
        // The fixed lists would catch a mistake that the screen and the direct reading share.
        EXPECT_EQ(shown_lists(), c.lists);
        EXPECT_EQ(shown_lists(), fresh_start());
        EXPECT_TRUE(shows(w, QLocale().toString(site.today(), QLocale::LongFormat))) << "the day above the lists";
    }

    // No window is chosen after this deletion, so it is the print that has to notice it.
    elsewhere("DELETE FROM foodinsp WHERE licennum = ?", midnight.estab);
    click(w, "Print Preview Report");
    QStringList printed = previewed_text([&] { click(w, "Print Preview"); }).remove(u' ').split(u'\n');
    // Only lines that are a name are kept. Midnight is among the names so that a row left over
    // from before the deletion would show up.
    printed.removeIf([](const QString& line) { return !QStringList{"Fine", "Midnight", "Soon"}.contains(line); });
    EXPECT_EQ(printed.join(", "), "Fine, Soon");
    click(w, "Close");
    EXPECT_EQ(shown_lists(), QStringList({"Fine, Soon", "2", "Soon, Fine"}));

    elsewhere("DELETE FROM foodinsp WHERE licennum = ?", fine.estab);
    site.user.expect_folder(site.folder());
    click(w, "Export to Excel");
    const QStringList rows = workbook(site.folder() + "/due_activity.xls");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[1].startsWith("Food Inspection,") && rows[1].contains(",Soon,")) << rows[1];
    EXPECT_EQ(shown_lists(), QStringList({"Soon", "1", "Soon"}));
}

// A return shows the rows that an earlier main screen read only while nothing that they show has changed: neither in
// this program nor in another, nor the day.
TEST_F(Shell, AReturnShowsEveryChangeSinceTheListsWereRead)
{
    // Overdue is due at 400 days and Soon at 350 is not, until the last case moves the clock on by
    // 20 days and makes it 370. Newcomer has no report at first and so is in neither list.
    const Establishment overdue = site.add_licensed({.name = "Overdue"});
    site.add_report(KindId::food, overdue, {.inspdate = site.today().addDays(-400)});
    site.add_report(KindId::food, site.add_licensed({.name = "Soon"}), {.inspdate = site.today().addDays(-350)});
    const Establishment newcomer = site.add_licensed({.name = "Newcomer"});
    stub(Place::rolodex, "rolodex");
    MainWindow& w = start();
    const auto lists = [&] {
        const QString due = column_texts(find<RowsView>(w, "Due Inspections"), "Name").join(", ");
        open_tab(w, "Recent Activity");
        return std::pair(due, column_texts(find<RowsView>(w, "Recent Activity"), "Name").join(", "));
    };
    ASSERT_EQ(lists(), std::pair(QString("Overdue"), QString("Soon, Overdue")));

    struct Case {
        const char* change;
        // Whether the change falls before the main screen is left or while the Rolodex shows.
        // Either way the lists are looked at only after the return.
        bool while_main_screen_shows;
        std::function<void()> make;
        const char *due, *recent;
    };
    const Case cases[] = {
        {"none", false, [] {}, "Overdue", "Soon, Overdue"},
        {"a report stored by this program", false,
         [&] { site.add_report(KindId::food, newcomer, {.inspdate = site.today().addDays(-380)}); },
         "Overdue, Newcomer", "Soon, Newcomer, Overdue"},
        // A report keeps the name that it was made under.
        {"an establishment renamed by this program", false,
         [&] {
             // The due list takes its name from the establishment, hence "Late" there and still
             // "Overdue" among the recent.
             site.db().update("licenz", {{"name", "Late"}}, "estab = ?", {overdue.estab});
         },
         "Late, Newcomer", "Soon, Newcomer, Overdue"},
        {"a report deleted by another program", true,
         [&] { Database(site.tables_folder()).execute("DELETE FROM foodinsp WHERE licennum = ?", {newcomer.estab}); },
         "Late", "Soon, Overdue"},
        {"a new day", false, [&] { site.fixed_clock.moment = site.fixed_clock.moment.addDays(20); }, "Late, Soon",
         "Soon, Overdue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        if (c.while_main_screen_shows)
            c.make();
        click_entry(*open_menu("File"), "Establishment Rolodex");
        if (!c.while_main_screen_shows)
            c.make();
        click(w, "Close");
        EXPECT_EQ(lists(), std::pair(QString(c.due), QString(c.recent)));
    }
}

TEST_F(Shell, TheRecentAndDailyListsOpenTheStoredPdfOrSayWhyNot)
{
    const Establishment e = site.add_licensed({.name = "Lakeside", .city = "ASH GROVE"}, KindId::pool);
    site.add_report(KindId::food, site.add_licensed());
    site.add_report(KindId::pool, e);
    MainWindow& w = start();
    open_tab(w, "Recent Activity");

    // One step further each time: no folder named, a folder that does not exist, a folder without
    // the PDF.
    const QString cases[][2] = {{"", "You must define the storage location"},
                                {site.folder() + "/gone", "PDF directory not found"},
                                {site.folder(), "No PDF file is stored"}};
    for (const auto& [pdf_dir, message] : cases) {
        update_setup(site.db(), {{"pdf_dir", pdf_dir}});
        site.user.expect_message(message);
        click_item("Recent Activity", "Lakeside", 2, true);
    }

    // County and city are folders in lower case, so "ASH GROVE" is looked for under "ash grove".
    // The file name joins the report and the establishment with "_".
    const QString folder = site.folder() + u'/' + e.cnty_name.toLower() + "/ash grove";
    const QString path = folder + "/SKR14261001_" + e.estab + ".pdf";
    make_folder(folder);
    write_file(site.disk(), path, "%PDF");
    click_item("Recent Activity", "Lakeside", 2, true);
    click(w, "Calendar");
    click_item("Daily Inspection Activities", "Lakeside", 3, true);
    EXPECT_EQ(site.fake_desktop.opened, QList<QUrl>(2, QUrl::fromLocalFile(path)));

    site.fake_desktop.can_open = false;
    site.user.expect_message("No program on this computer could open the PDF file:\n" + QDir::toNativeSeparators(path));
    click_item("Daily Inspection Activities", "Lakeside", 3, true);
    FakeDesktop::answer_now();
}

TEST_F(Shell, ANoteStaysWithItsDayHoweverTheBoxIsLeft)
{
    // With this setup no backup screen holds up the close at the end, so `ended` can be checked
    // right after it.
    update_setup(site.db(), {{"backedup", true}, {"location", false}});
    MainWindow& w = start();
    click(w, "Calendar");
    auto& month = find<QCalendarWidget>(w);
    const auto& box = find<QPlainTextEdit>(w);

    type(w, "Other Daily Activities", "Training");
    // Leaving a day stores its note. When that fails the calendar must go back to the day, or the
    // text would be lost or stand under the wrong date.
    site.break_table("calendar");
    site.user.expect_message("broken");
    month.setSelectedDate(site.today().addDays(1));
    EXPECT_EQ(month.selectedDate(), site.today());
    EXPECT_EQ(box.toPlainText(), "Training");

    site.mend_table("calendar");
    month.setSelectedDate(site.today().addDays(1));
    EXPECT_EQ(box.toPlainText(), "");
    type(w, "Other Daily Activities", "Court");
    // Pressed twice to see that the second press neither stores the note again nor empties it; the
    // query at the end finds one row for the day.
    click(w, "New/Save");
    click(w, "New/Save");
    month.setSelectedDate(site.today());
    EXPECT_EQ(box.toPlainText(), "Training");
    // Still unsaved when the window closes; the close has to store it in place of "Training".
    type(w, "Other Daily Activities", "Office");
    w.close();

    EXPECT_TRUE(ended);
    EXPECT_EQ(site.db().texts("SELECT date || ' ' || activity FROM calendar ORDER BY date").join(", "),
              "2026-06-15 Office, 2026-06-16 Court");
}

TEST_F(Shell, AFailingDatabaseDoesNotShutTheUserIn)
{
    MainWindow& w = start();
    click(w, "Calendar");
    type(w, "Other Daily Activities", "Training");
    site.break_table("calendar");
    // Without this row the setup cannot be read either, so the close meets a second failure once
    // the note is given up.
    site.db().execute("DELETE FROM setup");

    // Answering no keeps the window and the unsaved text. Answering yes gives up the note, and the
    // missing setup is then told but does not stop the program from ending.
    site.user.expect_message("broken");
    site.user.expect_question("go on without it", Answer::no);
    w.close();
    EXPECT_FALSE(ended);
    EXPECT_EQ(find<QPlainTextEdit>(w).toPlainText(), "Training");

    site.user.expect_message("broken");
    site.user.expect_question("go on without it", Answer::yes);
    site.user.expect_message("no setup record");
    w.close();
    EXPECT_TRUE(ended);
}

TEST_F(Shell, TheCalendarPrintsAndExportsItsRange)
{
    site.add_report(KindId::food, site.add_licensed({.name = "Mine"}));
    // The range starts on June 1: Theirs falls on that first day, which counts, and Earlier on the
    // day before, which does not.
    site.add_report(KindId::youth, site.add_licensed({.name = "Theirs"}),
                    {.rptnumber = "KX02261001", .inspdate = {2026, 6, 1}});
    site.add_report(KindId::food, site.add_licensed({.name = "Earlier"}), {.inspdate = {2026, 5, 31}});
    site.db().insert("calendar", {{"date", site.today()}, {"activity", "Training"}});
    MainWindow& w = start();
    click(w, "Calendar");
    type(w, "First day", "6/1/2026");

    const auto print = [&](const std::optional<QString>& reply) {
        site.user.expect_input("Input the Inspector ID number or All Records:", reply);
        click(w, " Report Print Preview");
    };
    // The reply is matched with the start of the report number: "K" fits both reports, "KX" only
    // Theirs, and in "KR14 and more" the words after the ID make no difference. An empty reply
    // gives all records. The note goes with KR14, so "KX" leaves it out.
    const QString cases[][2] = {{"All Records", "Theirs, Mine, Training"},
                                {"", "Theirs, Mine, Training"},
                                {"K", "Theirs, Mine, Training"},
                                {"KR14 and more", "Mine, Training"},
                                {"KX", "Theirs"}};
    for (const auto& c : cases) {
        QStringList lines = previewed_text([&] { print(c[0]); }).split(u'\n');
        // "Earlier" is among the names so that a report from outside the range would show up.
        lines.removeIf([](const QString& line) {
            return !QStringList{"Mine", "Theirs", "Earlier", "Training"}.contains(line);
        });
        EXPECT_EQ(lines.join(", "), c[1]);
    }
    print(std::nullopt);

    site.fake_desktop.can_open = false;
    site.user.expect_folder(site.folder());
    site.user.expect_message("The workbook was saved, but no program on this computer could open it:\n" +
                             QDir::toNativeSeparators(site.folder() + "/all_activity_temp.xls"));
    click(w, "Export to Excel");
    FakeDesktop::answer_now();
    const QStringList rows = workbook(site.folder() + "/all_activity_temp.xls");
    // A heading and two reports, the older one first; the note is not exported.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].endsWith("sub_num,review")) << rows[0];
    EXPECT_TRUE(rows[1].startsWith("Youth Camp Inspection,YKX02261001")) << rows[1];
}

} // namespace korvane::test

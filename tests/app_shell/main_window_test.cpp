#include "app_shell/ui/new_install.h"
#include "platform/paths.h"
#include "shell_fixture.h"
#include "support/folders.h"

#include <QComboBox>
#include <QDirIterator>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace korvane::test {

TEST_F(Shell, AnOpenScreenHoldsTheMenuKeysAndTheCloseBoxUntilItsSuccessorFinishes)
{
    stub(Place::food_inspection, "food");
    stub(Place::lodging_inspection, "lodging");
    MainWindow& w = start();
    click(w, "3 Months");
    click(w, "Reports");

    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(shown(), "food");
    QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
    click(w, "Go On");
    w.close();
    EXPECT_EQ(shown(), "next");
    EXPECT_FALSE(w.menuBar()->isEnabled());
    EXPECT_FALSE(ended);

    click(w, "Close");
    EXPECT_TRUE(w.menuBar()->isEnabled());
    EXPECT_EQ(w.due_window(), DueWindow::now);
    click_item("Inspection", "Lodging");
    EXPECT_EQ(shown(), "lodging");
}

// Only here are the screens of all folders linked into one program.
TEST_F(Shell, TheRealScreensOpenAndCloseOneAfterAnother)
{
    site.add_report(KindId::food, site.add_licensed());
    MainWindow& w = start();
    for (const Place place : {Place::license_data_entry, Place::food_inspection, Place::rolodex, Place::agency,
                              Place::cur_rpt_num, Place::backup, Place::statistics, Place::licenz_query,
                              Place::cfp_reports, Place::cfp_stats, Place::licenz_print, Place::recent_print}) {
        w.go(place);
        find<Screen>(w).close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(shown(), "main_background5") << int(place);
    }
}

// The linker merges the destructors of two such types without a word, and the program crashes in one of them.
TEST(Linking, NoTwoHeadersDefineTypesOfOneName)
{
    const QRegularExpression definition(R"(^(?:class|struct) (\w+)[^;\n]*\{)", QRegularExpression::MultilineOption);
    QHash<QString, QString> homes;
    for (QDirIterator files(source_folder() + "/src", {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString header = files.next();
        for (const auto& type : definition.globalMatch(QString::fromUtf8(read_file(header)))) {
            const QString other = std::exchange(homes[type.captured(1)], header);
            EXPECT_TRUE(other.isEmpty()) << type.captured(1) << " is in " << other << " and " << header;
        }
    }
    EXPECT_FALSE(homes.isEmpty());
}

TEST_F(Shell, EveryPlaceLeadsSomewhereAndEveryScreenLeadsBack)
{
    site.add_report(KindId::food, site.add_licensed(), {.inspdate = {2020, 1, 1}});
    const QList without_screen = {Place::export_xls, Place::export_wk1, Place::pdf_upload, Place::blank_cfp_form,
                                  Place::online,     Place::help,       Place::about,      Place::exit};
    MainWindow& w = start();
    const QString main_screen = shown();
    for (int number = 0; number <= int(Place::exit); ++number) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(places[Place(number)].route);
        if (without_screen.contains(Place(number)))
            continue;
        w.go(Place(number));
        ASSERT_NE(shown(), main_screen);
        find<Screen>(w, shown()).close();
        ASSERT_EQ(shown(), main_screen);
    }
}

TEST_F(Shell, TheStatusBarStillWelcomesTheUserAfterAReturn)
{
    stub(Place::food_inspection, "food");
    MainWindow& w = start();
    QStatusTipEvent menu_passed_over({}); // what a menu entry without a tip sends when the pointer leaves it
    QApplication::sendEvent(&w, &menu_passed_over);
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
    click(w, "Close");
    EXPECT_TRUE(w.statusBar()->isVisible());
    EXPECT_TRUE(shows(*w.statusBar(), "Welcome to Korvane 2019"));
}

TEST_F(Shell, AMenuEntryFirstClosesAScreenThatLeavesTheMenuOn)
{
    stub(Place::agency, "agency", true);
    MainWindow& w = start();
    click_entry(*open_menu("Utilities"), "Agency Directory");
    auto& agency = static_cast<StubScreen&>(find<Screen>(w, "agency"));

    w.close();
    agency.declines = true;
    click_entry(*open_menu("Reports"), "CFP Statistics");
    EXPECT_EQ(shown(), "agency");
    EXPECT_FALSE(ended);

    agency.declines = false;
    click_entry(*open_menu("Reports"), "CFP Statistics");
    EXPECT_EQ(shown(), "cfp_stats");
}

// Whatever a screen shown over the hidden main screen says of itself, a menu entry would otherwise lead away from
// both without the main screen knowing.
TEST_F(Shell, AScreenOverTheMainScreenHoldsTheMenuBarUntilItCloses)
{
    places[Place::insp_status].route = [](MainWindow& w) {
        w.open_over(std::make_unique<StubScreen>(w.site(), "over", true));
    };
    MainWindow& w = start();
    for (const auto& [place, name] :
         {std::pair{Place::due_print, "sort"}, {Place::recent_print, "sort2"}, {Place::insp_status, "over"}}) {
        const auto in_front = [&] { return static_cast<QStackedWidget*>(w.centralWidget())->currentWidget(); };
        QWidget* main_screen = in_front();
        w.go(place);
        ASSERT_EQ(shown(), name);
        EXPECT_FALSE(w.menuBar()->isEnabled()) << name;
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(shown(), name);

        find<Screen>(w, name).close();
        EXPECT_EQ(in_front(), main_screen) << "the main screen was only hidden";
        EXPECT_TRUE(w.menuBar()->isEnabled());
    }
}

// The screens that leave the menu bar on, and some that switch it off. A click on a title or Alt and its letter opens
// the menu only where it is on, and one of its entries then leads on.
TEST_F(Shell, TheMenuBarOpensOverTheScreensThatLeaveItOnAndOverNoOther)
{
    const std::pair<Place, bool> cases[] = {
        {Place::validate_database, true},
        {Place::detail_memo_fix, true},
        {Place::agency, true},
        {Place::chsform, true},
        {Place::inspections_report_lic, true},
        {Place::inspections_report_nlic, true},
        {Place::licenz_print, false},
        {Place::nonlicenz_print, false},
        {Place::rolodex, false},
        {Place::cur_rpt_num, false},
        {Place::due_print, false},
        {Place::insp_status, false},
    };
    MainWindow& w = start();
    for (const auto& [place, menu_on] : cases) {
        w.go(place);
        SCOPED_TRACE(shown().toStdString());
        for (const bool by_key : {true, false}) {
            QMenu* file = open_menu("File", by_key);
            ASSERT_EQ(file != nullptr, menu_on) << (by_key ? "Alt+F" : "a click");
            if (file)
                file->close();
        }
        if (menu_on) {
            click_entry(*open_menu("File"), "Establishment Rolodex");
            ASSERT_EQ(shown(), "rolodex");
        }
        find<Screen>(w, shown()).close();
        ASSERT_EQ(shown(), "main_background5");
    }
}

// Alt and a letter opens a menu where the menu bar is on, or presses the screen's own access key, and otherwise does
// nothing at all, even in a box that takes text.
TEST_F(Shell, AltAndALetterNeverTypesWhereverTheMenuBarIs)
{
    MainWindow& w = start();
    // As the window system delivers it: to the window, which hands it to the focused control.
    const auto press_alt = [&](Qt::Key letter) {
        QTest::keyClick(w.windowHandle(), letter, Qt::AltModifier);
        return QApplication::activePopupWidget() == nullptr;
    };
    w.go(Place::backup);
    type(w, "Backup Location:", "/backups");
    for (const Qt::Key letter : {Qt::Key_F, Qt::Key_I, Qt::Key_R, Qt::Key_U, Qt::Key_H, Qt::Key_Q})
        EXPECT_TRUE(press_alt(letter)) << "a menu opened";
    EXPECT_EQ(find<QLineEdit>(w, "Backup Location:").text(), "/backups");
    click(w, "Close");

    w.go(Place::agency); // which leaves the menu bar on
    type(w, "Contact Person:", "Ada");
    EXPECT_TRUE(press_alt(Qt::Key_Q));
    EXPECT_EQ(find<QLineEdit>(w, "Contact Person:").text(), "Ada");
    EXPECT_FALSE(press_alt(Qt::Key_F)) << "the File menu did not open";
    QApplication::activePopupWidget()->close();
    find<Screen>(w, shown()).close();

    w.go(Place::rules);
    const auto& words = find<QComboBox>(w);
    press_alt(Qt::Key_F); // "Find", which needs a text first
    EXPECT_EQ(words.currentText(), "");
    type(w, "Text to search for:", "absent");
    press_alt(Qt::Key_H);
    EXPECT_EQ(words.currentText(), "absent");
    site.user.expect_question("Search string not found.", Answer::no);
    press_alt(Qt::Key_F);
    EXPECT_TRUE(QTest::qWaitFor([&] { return site.user.all_seen(); })) << "Alt+F did not press Find";
}

// Whichever way a screen came to the front, and whichever way the main screen came back, the menu bar is as the screen
// in front says.
TEST_F(Shell, TheMenuBarFollowsEveryWayToAndFromAScreen)
{
    struct Case {
        const char* way;
        bool over_main_screen, keeps_menu, hands_over, next_keeps_menu, menu_on;
    };
    const Case cases[] = {
        {"opened, leaving the bar on", false, true, false, false, true},
        {"opened, switching it off", false, false, false, false, false},
        {"handed over to one that leaves it on", false, false, true, true, true},
        {"handed over to one that switches it off", false, true, true, false, false},
        {"shown over the main screen", true, true, false, false, false},
        {"handed over over the main screen", true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        places[Place::cur_rpt_num].route = [&](MainWindow& w) {
            auto screen = std::make_unique<StubScreen>(w.site(), "first", c.keeps_menu, c.next_keeps_menu);
            c.over_main_screen ? w.open_over(std::move(screen)) : w.open(std::move(screen));
        };
        MainWindow& w = start();
        w.go(Place::cur_rpt_num);
        if (c.hands_over)
            click(w, "Go On");
        ASSERT_EQ(shown(), c.hands_over ? "next" : "first");
        QMenu* file = open_menu("File");
        ASSERT_EQ(file != nullptr, c.menu_on);
        if (file)
            file->close();

        click(w, "Close");
        ASSERT_EQ(shown(), "main_background5");
        click_entry(*open_menu("File"), "Establishment Rolodex");
        EXPECT_EQ(shown(), "rolodex");
    }
}

TEST_F(Shell, TheSecondHalfOfADoubleClickDoesNotReachTheScreenThatTheFirstOpened)
{
    places[Place::food_inspection].route = [](MainWindow& w) {
        auto screen = std::make_unique<StubScreen>(w.site(), "food");
        auto* everywhere = new QPushButton(screen.get());
        everywhere->resize(1024, 768);
        QObject::connect(everywhere, &QPushButton::pressed, [] { ADD_FAILURE() << "pressed"; });
        w.open(std::move(screen));
    };
    start();
    click_item("Inspection", "Food & Beverage", 0, true);
    EXPECT_EQ(shown(), "food");
}

TEST_F(Shell, UnreadableListsStillLeaveTheMenuBar)
{
    stub(Place::validate_database, "validate");
    site.db().execute("DROP TABLE subfacility");
    site.user.expect_message("subfacility");
    start();
    click_entry(*open_menu("Utilities"), "Validate Database");
    EXPECT_EQ(shown(), "validate");
}

TEST_F(Shell, FileTransferAndPdfExportAreCheckedFirst)
{
    stub(Place::file_transfer, "file_transfer");
    stub(Place::pdf_upload, "pdf_upload");
    update_setup(site.db(), {{"agcytype", "Local"}});
    click(start(), "Utilities");
    click_item("Utilities", "Database Utilities");
    site.user.expect_message("only available in the State version");
    click_item("Utilities", "File Transfer");

    const QString there = site.folder();
    const QString gone = there + "/gone";
    const QString cases[][3] = {{"", "", "specify a PDF storage"},
                                {gone, "", "specify a PDF upload"},
                                {gone, gone, "PDF storage directory is not"},
                                {there, gone, "PDF upload directory is not"}};
    for (const auto& [pdf_dir, pdf_updir, message] : cases) {
        update_setup(site.db(), {{"pdf_dir", pdf_dir}, {"pdf_updir", pdf_updir}});
        site.user.expect_message(message);
        entry("Export PDF Files").trigger();
    }
    update_setup(site.db(), {{"pdf_updir", there}});
    for (const Answer answer : {Answer::no, Answer::yes}) {
        EXPECT_EQ(shown(), "main_background5");
        site.user.expect_question("export your PDF files", answer);
        entry("Export PDF Files").trigger();
    }
    EXPECT_EQ(shown(), "pdf_upload");
}

TEST_F(Shell, AStateAgencyLeavesOnlyAfterItsBackupAndThenPacks)
{
    stub(Place::backup, "backup");
    update_setup(site.db(), {{"backedup", false}, {"location", false}});
    site.db().execute("DELETE FROM food_ord");
    MainWindow& w = start();

    w.close();
    EXPECT_EQ(shown(), "backup");
    click(w, "Close");
    EXPECT_FALSE(ended);

    update_setup(site.db(), {{"backedup", true}});
    click(w, "Exit Korvane");
    EXPECT_TRUE(ended);
    EXPECT_EQ(site.db().value<int>("PRAGMA freelist_count"), 0);
}

TEST_F(Shell, ClosingTheBackupReminderEndsTheProgram)
{
    stub(Place::backup, "backup");
    update_setup(site.db(), {{"backedup", true}, {"location", true}, {"download_date", QDate()}});
    MainWindow& w = start();

    entry("Database Backup").trigger();
    click(w, "Close");
    entry("E&xit").trigger();
    EXPECT_FALSE(ended);
    click(w, "Close");
    EXPECT_TRUE(ended);
}

TEST_F(Shell, TheFirstRunNoticeLeadsThroughSetupAndOut)
{
    stub(Place::setup, "setup");
    update_setup(site.db(), {{"new_install", true}});
    MainWindow& w = start();

    w.open(std::make_unique<NewInstall>(w));
    click(w, "Close");
    EXPECT_TRUE(site.setup().new_install);

    w.open(std::make_unique<NewInstall>(w));
    click(w, "Run Profile Manager Now");
    site.user.expect_message("Please restart Korvane");
    EXPECT_FALSE(site.setup().new_install);
    EXPECT_EQ(shown(), "setup");
    click(w, "Close");
    EXPECT_TRUE(ended);
}

TEST_F(Shell, MoreScreensAreThereOnlyWhenSetAndTheBlankFormPreviews)
{
    MainWindow& w = start();
    click(w, "Reports");
    EXPECT_EQ(find<QAbstractItemView>(w, "Reports").model()->rowCount(), 8);

    site.settings().more_screens = true;
    EXPECT_TRUE(previewed_text([&] { entry("Blank CFP Form").trigger(); }).contains("58"));
    click(w, "Reports");
    site.db().execute("UPDATE standard_orders SET youth = 'Count the campers.'");
    click_item("Reports", "Standard Orders");
    EXPECT_EQ(shown(), "standardsrch");
    open_tab(w, "Youth Camps");
    EXPECT_EQ(find<QPlainTextEdit>(w, "Youth Camps").toPlainText(), "Count the campers.");
    click(w, "Close");

    click(w, "Reports");
    click_item("Reports", "County Annual Reports");
    EXPECT_EQ(shown(), "chsform");
}

TEST_F(Shell, TheAboutBoxRaisesTheOldDatabaseVersionAndReadsProgramFiles)
{
    site.db().execute("UPDATE version SET version = '2.6a'");
    start();
    const std::pair<QString, QString> cases[] = {
        {source_folder() + "/tests/formats/data/versioned.dll", "\nLanguage: "},
        {bin_folder() + "/KV", "Product Version: 11.0.1"},
        {site.db().path(), "No version information found."},
    };
    in_dialog(
        "about", [&] { entry("About Korvane 2019").trigger(); },
        [&](QWidget& about) {
            click(about, "Details");
            const auto refreshed = [&](const QString& path) {
                type(about, "File:", path);
                click(about, "Refresh");
                return find<QPlainTextEdit>(about).toPlainText();
            };
            for (const auto& [path, text] : cases)
                EXPECT_TRUE(refreshed(path).contains(text)) << path;
            site.user.expect_message("File or version resource not found: gone.exe");
            EXPECT_EQ(refreshed("gone.exe"), "");

            // The small button asks for the file; Cancel keeps the one named.
            const QString kv = QDir::toNativeSeparators(bin_folder() + "/KV");
            site.user.expect_file(kv);
            click(about, "Choose a file");
            site.user.expect_file(std::nullopt);
            click(about, "Choose a file");
            EXPECT_EQ(find<QLineEdit>(about, "File:").text(), kv);
            click(about, "Refresh");
            EXPECT_TRUE(find<QPlainTextEdit>(about).toPlainText().contains("Product Version: 11.0.1"));
        });
    EXPECT_EQ(database_version(site.db()), "2.7");
}

TEST_F(Shell, TheHelpEntriesSayWhatTheyCouldNotOpen)
{
    site.fake_desktop.can_open = false;
    site.settings().product_page = "https://example.org/korvane";
    start();
    const QString guide = QDir::toNativeSeparators(path_below(site.folder(), {Installation::guide_file_name}));
    site.user.expect_message("The user guide could not be opened:\n" + guide);
    QTest::keyClick(window.get(), Qt::Key_F1);
    FakeDesktop::answer_now();
    site.user.expect_message("The page could not be opened in a web browser:\nhttps://example.org/korvane");
    entry("Korvane Online").trigger();
    FakeDesktop::answer_now();
}

} // namespace korvane::test

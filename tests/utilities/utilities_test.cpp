/*
 * Drives the windows of two maintenance programs as a user would and then reads the database to
 * see what they did. Each expected question or message is announced before the click that raises
 * it, so that the answer is ready when the box opens. Inner braces end the life of a window or a
 * second connection at a chosen point, since the outcome depends on who holds the database at that
 * moment.
 */
#include "companion_programs/dupcheck/duplicate_fix_form.h"
#include "companion_programs/reindexer/reindex_window.h"
#include "support/driving.h"
#include "support/test_installation.h"

namespace korvane::test {
namespace {

struct Utilities : testing::Test, TestSurroundings {
    Database open() const { return Database(Installation::tables_folder_of(root.path())); }
};

TEST_F(Utilities, ReindexerWaitsForOtherProgramsAndThenKeepsThemOut)
{
    {
        ReindexWindow window(root.path(), user);
        show(window);
        const auto start = [&] { click(window, "Copy and Repair Indexes Now"); };
        user.expect_question("restore your index files", Answer::cancel);
        start();
        {
            Database other = open();
            // Gives the run something to restore: the last check finds licenz_city again only if
            // the index was rebuilt.
            other.execute("DROP INDEX licenz_city");
            user.expect_question("restore your index files", Answer::ok);
            user.expect_message("in use by another program");
            start();
            // One title for the cancelled question, one for the accepted question and one for the
            // refusal that followed it.
            EXPECT_EQ(user.titles, QStringList({"Index Restore", "Index Restore", "Index Restore"}));
            EXPECT_FALSE(shows(window, "Re-Index completed...") || shows(window, "Please wait"));
        }
        user.expect_question("restore your index files", Answer::ok);
        start();
        EXPECT_TRUE(shows(window, "Re-Index completed..."));
        // While the completion text stands, the window still holds the database, so a second
        // connection has to fail.
        EXPECT_THROW(open(), Failure);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shows(window, "Re-Index completed..."); }, 5000));
    }
    EXPECT_TRUE(open().exists("SELECT 1 FROM sqlite_schema WHERE name = 'licenz_city'"));
}

TEST_F(Utilities, DupcheckRemovesOrphansAndPacksOnClose)
{
    // The photo is larger than the largest SQLite page, so deleting the row frees whole pages for
    // the freelist check at the end.
    open().insert("swpldata", {{"rptnumber", "LOST"}, {"photo_1", QByteArray(100'000, 'x')}});
    {
        DuplicateFixForm window(root.path(), user);
        show(window);
        EXPECT_EQ(window.minimumSize(), window.maximumSize()); // with no grip for a resize that does nothing
        user.expect_question("remove duplicate inspection records", Answer::cancel);
        click(window, "Check and Remove Duplicate Records Now");
        EXPECT_TRUE(open().exists("SELECT 1 FROM swpldata"));

        user.expect_question("remove duplicate inspection records", Answer::ok);
        user.expect_message("Duplicate utility check completed.");
        click(window, "Check and Remove Duplicate Records Now");
        click(window, "Close");
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_FALSE(open().exists("SELECT 1 FROM swpldata"));
    // Deleting a row can leave its pages in the file as free ones; a count of 0 after closing
    // shows that they were given back.
    EXPECT_EQ(open().value<int>("PRAGMA freelist_count"), 0);
}

// Its boxes bring its window up with them, over the refusal of a program that was started meanwhile. However the
// check ends, the window goes back beneath such windows.
TEST_F(Utilities, DupcheckStepsBackAfterEachCheck)
{
    DuplicateFixForm window(root.path(), user);
    show(window);
    Restacks restacks(window);
    user.expect_question("remove duplicate inspection records", Answer::cancel);
    click(window, "Check and Remove Duplicate Records Now");
    EXPECT_EQ(restacks.count, 1) << "cancelled";

    user.expect_question("remove duplicate inspection records", Answer::ok);
    user.expect_message("Duplicate utility check completed.");
    click(window, "Check and Remove Duplicate Records Now");
    EXPECT_EQ(restacks.count, 2) << "completed";
}

TEST_F(Utilities, DupcheckCanBeClosedWhileAnotherProgramHasTheDatabase)
{
    // Lives to the end of the test, so the close meets a database in use; it must report that and
    // still shut the window.
    const Database other = open();
    DuplicateFixForm window(root.path(), user);
    show(window);
    user.expect_message("in use by another program");
    click(window, "Close");
    EXPECT_EQ(user.titles, QStringList{"Record Duplication Check"});
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace korvane::test

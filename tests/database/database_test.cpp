/*
 * Tests the database layer against real SQLite files: the schema, the way records and blanks are
 * stored, the upgrade of an older table, transactions, exclusive use, packing and sorted reading
 * in rows. A large part deals with opening a database that is missing, damaged or accompanied by a
 * journal. For these tests child processes are forked and ended in the middle of a write, so the
 * journals are ones that SQLite itself left behind. Opening a Database is the act under test
 * there, so the tests open a new one for each check and compare the text of the failure.
 */
#include "database/rows.h"
#include "new_installation/sample.h"
#include "platform/paths.h"
#include "support/test_installation.h"
#include "system_setup/damage.h"

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

namespace korvane::test {
namespace {

// Runs the work and returns the text of the Failure it throws, or an empty string if it ends
// normally. Exceptions of other types pass through and fail the test.
QString failure_of(const std::function<void()>& work)
{
    try {
        work();
    } catch (const Failure& failure) {
        return failure.text();
    }
    return {};
}

} // namespace

// Looks up each index of the catalogue by name in a new database. The totals are written out, so
// an index lost from the catalogue shows as well as one that was never created; a deliberate
// change to the catalogue has to change them too.
TEST(Schema, HoldsTheWholeIndexCatalogue)
{
    TestInstallation site;
    int tagged_tables = 0;
    int tags = 0;
    int primary_keys = 0;
    for (const Table& table : tables()) {
        // Adds one for a table that has tags and nothing for one without.
        tagged_tables += !table.tags.empty();
        for (const Tag& tag : table.tags) {
            tags += site.db().value<int>("SELECT count(*) FROM sqlite_schema WHERE name = ?", {table.index_name(tag)});
            primary_keys += tag.primary;
        }
    }
    EXPECT_EQ(tagged_tables, 53);
    EXPECT_EQ(tags, 219);
    EXPECT_EQ(primary_keys, 19);
}

// Stores the same key twice in each table. The first insert has to succeed in all of them; the
// second may fail only where the key is a primary one. Old data can hold repeated numbers in the
// other tables, and those must go in.
TEST(Schema, OnlyAPrimaryKeyRefusesRows)
{
    struct Case {
        const char* table;
        const char* field;
        bool refused;
    };
    TestInstallation site;
    for (const Case c : {Case{"foodinsp", "rptnumber", false},
                         {"lodginsp", "rptnumber", true},
                         {"lodg_det", "rptnumber", false},
                         {"licenz", "estab", false},
                         {"nonlicenz", "estab", true},
                         {"fei_report", "rptnumber", false}}) {
        site.db().insert(c.table, {{c.field, "X"}});
        EXPECT_EQ(!failure_of([&] { site.db().insert(c.table, {{c.field, "X"}}); }).isEmpty(), c.refused) << c.table;
    }
}

// Writes one pool with awkward values and one without values, then compares what is read back and
// what lies in the columns.
TEST(Database, RecordsComeBackAsTheyWentIn)
{
    TestInstallation site;
    // The length is given because the bytes begin with a zero, which would otherwise end the
    // literal at once.
    const QByteArray photo("\0\xff\x1a", 3);
    site.db().insert("swpldata", PoolData{.location = "O'Neil's \"é\" 100%",
                                          .ph = 7.4,
                                          .alk = 0,
                                          .ladders = true,
                                          .photo_1 = photo,
                                          .insp_date = {2026, 2, 3}});
    site.db().insert("swpldata", {});

    const auto pools = site.db().all<PoolData>("SELECT * FROM swpldata ORDER BY rowid");
    EXPECT_EQ(pools[0].location, "O'Neil's \"é\" 100%");
    EXPECT_EQ(pools[0].ph, 7.4);
    EXPECT_TRUE(pools[0].ladders);
    EXPECT_EQ(pools[0].photo_1, photo);
    EXPECT_EQ(pools[0].insp_date, QDate(2026, 2, 3));
    EXPECT_FALSE(pools[1].insp_date.isValid());
    // One row has the date and the other has NULL, so a missing date is not stored as an empty
    // text.
    EXPECT_EQ(site.count("swpldata", "insp_date = '2026-02-03' OR insp_date IS NULL"), 2);
    EXPECT_EQ(std::tuple(pools[0].alk, pools[0].total, pools[1].ph),
              std::tuple(std::optional(0), std::optional<double>(), std::optional<double>()))
        << "an empty member is NULL, and a zero is a zero";
    EXPECT_EQ(site.count("swpldata", "alk = 0"), 1);
    EXPECT_EQ(site.count("swpldata", "total IS NULL AND watertemp IS NULL AND sub_num = 0"), 2)
        << "only what may be blank is NULL";
}

// Recreates a pool table that does not allow blank numbers, as an earlier build had it, and
// expects that opening the database brings it up to the present description without touching its
// rows.
TEST(Database, OneOfAnEarlierBuildTakesBlankNumbersAndKeepsItsRows)
{
    TestInstallation site;
    Table earlier = table("swpldata");
    // The present description serves as the earlier one, with just the permission for blanks taken
    // away, so nothing else differs between the two.
    for (Field& field : earlier.fields)
        field.may_be_blank = false;
    site.db().execute("DROP TABLE swpldata");
    site.db().execute(earlier.create_sql());
    for (const Tag& tag : earlier.indexes())
        site.db().execute(earlier.create_index_sql(tag));
    site.db().insert("swpldata", {{"location", "first"}, {"ph", 7.2}});
    site.db().insert("swpldata", {{"location", "second"}, {"alk", 0}});
    // With the first row gone, the remaining one has rowid 2. An upgrade that numbered the rows
    // afresh would turn it into 1.
    site.db().execute("DELETE FROM swpldata WHERE location = 'first'");

    // The constructor does the upgrade; no other call is needed.
    Database upgraded(site.tables_folder());
    EXPECT_EQ(upgraded.value<QString>("SELECT sql FROM sqlite_schema WHERE name = 'swpldata'"),
              table("swpldata").create_sql());
    // The ph of this row was never given and was stored as 0.0 under the earlier rules. It must
    // not become NULL, since a stored zero cannot be told from a blank afterwards.
    EXPECT_EQ(upgraded.texts("SELECT rowid || ' ' || location || ' ' || ph || ' ' || alk FROM swpldata"),
              QStringList{"2 second 0.0 0"})
        << "what it held stays as it was";
    EXPECT_EQ(upgraded.value<int>("SELECT count(*) FROM sqlite_schema WHERE tbl_name = 'swpldata' AND type = 'index'"),
              int(earlier.indexes().size()));
    upgraded.insert("swpldata", PoolData{.location = "third"});
    EXPECT_EQ(site.count("swpldata", "location = 'third' AND ph IS NULL AND alk IS NULL"), 1);
}

// A transaction may run inside another. If the inner one fails and the caller catches the failure,
// the outer one goes on and keeps its own changes.
TEST(Database, AFailedTransactionStoresNothingAndAFailedPartOnlyLosesItself)
{
    TestInstallation site;
    Database& db = site.db();
    const auto add_then_fail = [&] {
        db.insert("calendar", {{"activity", "lost"}});
        throw Failure("stop");
    };
    EXPECT_THROW(db.transaction(add_then_fail), Failure);
    db.transaction([&] {
        db.insert("calendar", {{"activity", "kept"}});
        // The failure is caught here, inside the outer work, so it does not reach the outer
        // transaction and undo "kept".
        EXPECT_THROW(db.transaction(add_then_fail), Failure);
    });
    EXPECT_EQ(db.texts("SELECT activity FROM calendar"), QStringList{"kept"});
}

// SQLite by default creates a file that is not there, which would hand the user an empty database
// in place of a lost one. The folder must therefore still be empty after the failed opening.
TEST(Database, AMissingOrDamagedOneIsNamedAndNeverMadeAnew)
{
    const QTemporaryDir folder;
    const auto open = [&] { Database db(folder.path()); };
    EXPECT_TRUE(failure_of(open).contains("no database in " + folder.path()));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    Disk disk;
    // SQLite takes a file of no bytes for a valid new database, so this case needs a refusal of
    // its own. The 9000 bytes of text are no database at all.
    for (const QByteArray& content : {QByteArray(), QByteArray(9000, 'x')}) {
        write_file(disk, folder.filePath(Database::file_name), content);
        EXPECT_TRUE(failure_of(open).contains(folder.path() + " is damaged")) << failure_of(open);
    }
}

/// Leaves the journal of an unfinished transaction beside the database in `folder`, as a program killed in the
/// middle of its work does.
void leave_journal(const QString& folder)
{
    // The child opens its own connection after the fork, because an SQLite connection must not be
    // carried from one process into another. It leaves through _exit, so no destructor runs to
    // roll the transaction back and remove the journal.
    if (const pid_t child = fork(); child == 0) {
        Database db(folder);
        db.execute("PRAGMA cache_size = 1"); // the changes reach the file before the end of the transaction
        db.execute("BEGIN IMMEDIATE");
        db.execute("UPDATE licenz SET name = hex(randomblob(100))");
        _exit(0);
    } else {
        // Once the child is gone, so are its file locks, and the caller can open the database.
        waitpid(child, nullptr, 0);
    }
    ASSERT_TRUE(QFile::exists(folder + "/data1.db-journal"));
}

// Goes through a journal that fits its database, one that does not, and the replacement of the
// damaged file by a sound one.
TEST(Database, AJournalBesideItIsAppliedAndTheWholeDatabaseChecked)
{
    TestInstallation site;
    add_sample_records(site.db(), 100, site.today());
    const QString folder = site.root.filePath("copy");
    const QString copy = folder + "/data1.db";
    // QFile::copy does not overwrite, so the old copy has to be removed first. A journal or other
    // file beside it is left alone.
    const auto put_in_place = [&] {
        QFile::remove(copy);
        QFile::copy(site.db().path(), copy);
    };
    make_folder(folder);
    put_in_place();
    // Opens the database anew at each call, so each call goes through the handling of the journal
    // again.
    const auto names = [&] { return Database(folder).texts("SELECT name FROM licenz ORDER BY rowid"); };
    const QStringList before = names();

    leave_journal(folder);
    EXPECT_EQ(names(), before) << "its own journal puts back what was there";
    EXPECT_FALSE(QFile::exists(copy + Database::unchecked_suffix));

    // A journal that belongs to another file damages this one.
    leave_journal(folder);
    // The journal is set aside while the source database grows and is copied into place again. Put
    // back, it holds pages of the smaller database, and applying them spoils the larger one.
    const QString journal = site.root.filePath("journal");
    QFile::rename(copy + "-journal", journal);
    site.db().execute("INSERT INTO food_det (rptnumber, order_num, ord_desc) SELECT rptnumber, order_num, ord_desc "
                      "FROM food_det");
    put_in_place();
    QFile::rename(journal, copy + "-journal");
    // The first opening uses the journal up. The second finds none and must still refuse the
    // damaged database with the same explanation.
    for (int opening = 0; opening < 2; ++opening) {
        const QString failure = failure_of([&] { Database{folder}; });
        EXPECT_TRUE(failure.contains("A journal that lay beside the database") && failure.contains("is damaged (") &&
                    failure.contains("Restore it from a backup"))
            << failure.toStdString();
    }

    put_in_place();
    EXPECT_FALSE(names().isEmpty()) << "a sound database in its place opens again";
    EXPECT_FALSE(QFile::exists(copy + Database::unchecked_suffix));
}

// SQLite's hook for a system call takes no context.
int journal_header_writes = 0;

/// Ends the process as SQLite is about to give its journal a valid header, which it writes only once the journal has
/// reached the disk: until then the header is zero.
ssize_t end_before_journal_header(int file, const void* bytes, size_t size, off64_t offset)
{
    // SQLite passes just a file descriptor. On Linux the link under /proc/self/fd gives the path
    // that belongs to it.
    const QString path = QFile::symLinkTarget(QString("/proc/self/fd/%1").arg(file));
    // The counter goes up only for writes at the start of a journal. The first of them is the zero
    // header and passes through; the second would make the header valid, and the process ends
    // before it. Exit code 0 tells the parent that this point was reached.
    if (offset == 0 && path.endsWith("-journal") && ++journal_header_writes == 2)
        _exit(0);
    return pwrite64(file, bytes, size, offset);
}

/// Leaves the journal of a transaction that was cut off before it wrote anything into the database: SQLite never
/// applies such a journal, and takes it away only at the next write.
void leave_stale_journal(const QString& folder)
{
    if (const pid_t child = fork(); child == 0) {
        Database db(folder);
        // Null asks for the default VFS. The replacement is made in the child alone, so the parent
        // goes on writing through the ordinary call.
        sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        vfs->xSetSystemCall(
            vfs, "pwrite64",
            reinterpret_cast<sqlite3_syscall_ptr>(reinterpret_cast<void (*)()>(end_before_journal_header)));
        db.execute("UPDATE licenz SET name = hex(randomblob(100))");
        // Reached only if the update ran to its end without being cut off, which the parent then
        // reports as a failure.
        _exit(1);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // The journal must be longer than its first 512 bytes, so that it holds saved pages and not
    // just a header, and the header must still begin with zeros.
    const QByteArray journal = read_file(folder + "/data1.db-journal");
    ASSERT_GT(journal.size(), 512);
    ASSERT_EQ(journal.first(12), QByteArray(12, 0));
}

// A journal that SQLite leaves alone would have every program check the whole database at every start until something
// is saved; one that it applies is checked each time.
TEST(Database, AStaleJournalHasTheDatabaseCheckedOnceAndAHotOneEachTime)
{
    TestInstallation site;
    add_sample_records(site.db(), 100, site.today());
    const QString folder = site.root.filePath("copy");
    const QString copy = folder + "/data1.db";
    make_folder(folder);
    QFile::copy(site.db().path(), copy);
    // Taken from the original database, whose rows the copy has to match after it is opened beside
    // the stale journal.
    const QStringList names = site.db().texts("SELECT name FROM licenz ORDER BY rowid");

    leave_stale_journal(folder);
    // Comparing the bytes before and after shows that opening the database neither applied nor
    // removed the journal.
    const QByteArray journal = read_file(copy + "-journal");
    EXPECT_EQ(Database(folder).texts("SELECT name FROM licenz ORDER BY rowid"), names);
    ASSERT_EQ(read_file(copy + "-journal"), journal) << "SQLite leaves it as it is";
    {
        // Damage that only a check of the whole database sees, so that a second check would be a failure.
        Database db(folder);
        damage(db, "nonlicenz_city");
    }
    EXPECT_EQ(failure_of([&] { Database{folder}; }), "") << "a database found sound is not checked again";
    EXPECT_FALSE(QFile::exists(copy + Database::unchecked_suffix));

    // A journal that SQLite applies has the database checked as before.
    leave_journal(folder);
    // Applying the hot journal brings the check back, and now it finds the damage done above. The
    // second opening has no journal left to apply and must still report it.
    for (int opening = 0; opening < 2; ++opening)
        EXPECT_TRUE(failure_of([&] { Database{folder}; }).contains("is damaged (")) << opening;
}

// The installation's own connection is open, so asking for exclusive access beside it fails at
// once. While that connection holds the database exclusively, another cannot open it, and
// afterwards it can again.
TEST(Database, ExclusiveUseWaitsForNobodyAndEndsWithTheWork)
{
    TestInstallation site;
    const auto open_beside = [&] { Database other(site.tables_folder()); };
    EXPECT_THROW(Database(site.tables_folder(), Access::exclusive), Failure);
    site.db().exclusively([&] { EXPECT_TRUE(failure_of(open_beside).contains("in use by another program")); });
    EXPECT_NO_THROW(open_beside());
}

// Deleting a row leaves its pages in the file as free space, so the size is measured after the
// deletion and only packing can reduce it. The limit of 1,900,000 leaves room for the difference
// between the 2,000,000 bytes of the photo and the pages given back.
TEST(Database, PackingGivesSpaceBack)
{
    TestInstallation site;
    site.db().insert("estab_info", {{"photo_1", QByteArray(2'000'000, 'x')}});
    site.db().execute("DELETE FROM estab_info");
    const qint64 before = QFileInfo(site.db().path()).size();
    site.db().pack();
    EXPECT_LT(QFileInfo(site.db().path()).size(), before - 1'900'000);
}

// Compares a sorted row source with the same query read in one go, so a row fetched from the wrong
// place shows as a wrong order number.
TEST(QueryRows, ReadsTheRightRowAcrossChunksAndOrders)
{
    TestInstallation site;
    QueryRows rows(site.db(), {.from = "food_ord", .where = "tier <> ?", .arguments = {"2"}},
                   {sortable("Order", "order_num")});
    rows.sort(0, Qt::DescendingOrder);

    const QStringList expected = site.db().texts("SELECT order_num FROM food_ord WHERE tier <> '2' ORDER BY 1 DESC");
    ASSERT_EQ(rows.size(), expected.size());
    // A short list might be read in a single piece, and the test would then show little.
    ASSERT_GT(rows.size(), 300);
    // Reading from the last row to the first asks for the rows against the order in which the
    // query delivers them.
    for (int row = rows.size() - 1; row >= 0; --row)
        ASSERT_EQ(rows.value(row, 0).toString(), expected[row]);
}

} // namespace korvane::test

/*
 * Creates installations in temporary folders, directly or through the new_installation tool, then
 * inspects the files and database rows they leave behind. Each test makes its own folders, which
 * QTemporaryDir deletes at the end, so the tests can run in any order.
 */
#include "new_installation/new_installation.h"
#include "platform/paths.h"
#include "records/password.h"
#include "records/pool_checks.h"
#include "records/stored_report.h"
#include "support/folders.h"
#include "support/peers.h"
#include "support/test_installation.h"

namespace korvane::test {
namespace {

// The date is fixed so that the sample can't vary with the day on which the tests run.
InstallationPlan plan_for(const QTemporaryDir& folder, int sample_size)
{
    return {folder.path(), source_folder() + "/reference", {2026, 6, 15}, sample_size};
}

} // namespace

TEST(NewInstallation, StoresOnlyADigestOfItsPasswordAndNeverReplacesADatabase)
{
    const QTemporaryDir folder;
    create_installation(plan_for(folder, 0));
    EXPECT_THROW(create_installation(plan_for(folder, 5)), Failure);

    Database db(Installation::tables_folder_of(folder.path()));
    // The first call asked for no sample and the refused second one for 5, so a row here would
    // mean that the second had written to the existing database.
    EXPECT_FALSE(db.exists("SELECT 1 FROM licenz"));
    const QString password = Settings::load(folder.path()).initial_password;
    EXPECT_EQ(password.size(), 5);
    EXPECT_TRUE(password_matches(password, load_setup(db).pass));
}

TEST(NewInstallation, TheToolDeliversEveryProgramAndTheGuide)
{
    const QTemporaryDir folder;
    run_peer(bin_folder() + "/new_installation", {folder.path()});
    // The list must match exactly, so an additional executable fails as well as a missing one.
    // IgnoreCase puts KV after dupcheck; a case-sensitive sort would put it first.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Executable, QDir::Name | QDir::IgnoreCase).join(u' '),
              "dataconvert docstow dupcheck KV penmark.exe reindexer setupwizard");
    EXPECT_TRUE(pdf_text(folder.filePath(Installation::guide_file_name)).contains("Recording an inspection"));
}

TEST(NewInstallation, ReferenceDataThatDoNotFitLeaveNoDatabase)
{
    // In turn: a column called nickname, a code of three digits, a row with fewer values than the
    // header has columns, and the same code twice.
    for (const char* content :
         {"cnty_code,nickname\n01,x\n", "cnty_code\n001\n", "cnty_code,cnty_name\n01\n", "cnty_code\n01\n01\n"}) {
        const QTemporaryDir folder;
        Disk disk;
        write_file(disk, folder.filePath("fblcnty.csv"), content);
        EXPECT_THROW(create_installation({folder.path(), folder.path()}), Failure) << content;
        // isEmpty is also true for a folder that doesn't exist, so it doesn't matter whether the
        // tables folder was ever made.
        EXPECT_TRUE(QDir(Installation::tables_folder_of(folder.path())).isEmpty());
    }
}

TEST(NewInstallation, TheSampleIsRepeatableCoversEveryKindAndFitsItsFields)
{
    const QTemporaryDir folders[2];
    for (const QTemporaryDir& folder : folders)
        create_installation(plan_for(folder, 60));
    Database db(Installation::tables_folder_of(folders[0].path()));
    Database again(Installation::tables_folder_of(folders[1].path()));

    for (const Kind& kind : kinds()) {
        // The inner join gives a row only where an order and a header share a rptnumber, so orders
        // without their header don't count as covering the kind.
        const QString sql = "SELECT * FROM " + kind.order_table + " JOIN " + kind.header_table + " USING (rptnumber)";
        EXPECT_TRUE(db.exists(sql)) << kind.name;
        EXPECT_TRUE(db.rows(sql) == again.rows(sql)) << kind.name;
    }
    for (const Table& table : tables()) {
        for (const Field& field : table.fields) {
            const QString sql = QString("SELECT 1 FROM %1 WHERE length(%2) > ?").arg(table.name, quoted(field.name));
            // The type is tested first, so only text fields are queried. With a width of 5, a
            // single value of six characters is enough to fail.
            EXPECT_FALSE(field.type == FieldType::text && db.exists(sql, {field.width})) << table.name << field.name;
        }
    }
}

TEST(NewInstallation, TheSamplePoolsHaveTheChecksThatTheirOrdersGive)
{
    const QTemporaryDir folder;
    create_installation(plan_for(folder, 40));
    Database db(Installation::tables_folder_of(folder.path()));

    int failed_checks = 0;
    for (const QString& rptnumber : db.texts("SELECT rptnumber FROM swpldata ORDER BY rowid")) {
        // The assertion ends the test when nothing was loaded, since the loop below dereferences
        // the report.
        const auto report = load_inspection(db, kind(KindId::pool), rptnumber);
        ASSERT_TRUE(report) << rptnumber;
        for (const PoolData& stored : report->temp_pool_data) {
            // The check runs on a copy without its settled checks, which leaves the stored flags
            // untouched for the comparison.
            PoolData derived = stored;
            derived.settled_checks.reset();
            swplordercheck(derived, *report);
            for (const PoolCheck& check : pool_checks()) {
                EXPECT_EQ(stored.*check.flag, derived.*check.flag) << rptnumber << ' ' << check.field;
                failed_checks += !(stored.*check.flag);
            }
        }
    }
    // If every flag were true, the comparisons above would show nothing about failing checks, so
    // the sample must contain at least one.
    EXPECT_GT(failed_checks, 0) << "no pool's orders fail one of its checks";
}

} // namespace korvane::test

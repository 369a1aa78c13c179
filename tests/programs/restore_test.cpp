/*
 * Takes a backup of one installation, puts its files into the tables folder of another, starts the
 * main program there and then reads the database directly.
 */
#include "platform/paths.h"
#include "support/folders.h"
#include "support/running_program.h"
#include "support/test_installation.h"
#include "system_setup/backup/core/backup.h"
#include "system_setup/maintenance/core/validation.h"

#include <QTest>

namespace korvane::test {

// The steps of the README, on another computer.
TEST(RestoredBackup, IsADatabaseThatKVStartsOn)
{
    SKIP_UNLESS_OFFERED(Offer::own_process_list);
    TestInstallation lost;
    const Establishment cafe = lost.add_licensed();
    lost.add_report(KindId::food, cafe);
    const QDir backup(lost.setup().backup_dir);
    back_up(lost, backup.path());

    TestSurroundings computer;
    const QString tables = Installation::tables_folder_of(computer.root.path());
    // The new computer's own tables are set aside, so whatever the program opens has come from the
    // backup.
    ASSERT_TRUE(QDir().rename(tables, tables + ".old"));
    make_folder(tables);
    for (const QString& name : backup.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(backup.filePath(name), path_below(tables, {name})));
    {
        // The program's object lives only within these braces and is gone before the database is
        // opened below. The wait is for the new folder's path, which a log naming the lost
        // computer's folder would not satisfy.
        const RunningProgram program("KV", computer.root.path());
        const QByteArray started = ("Install Directory: " + computer.root.path()).toUtf8();
        EXPECT_TRUE(QTest::qWaitFor([&] { return read_file(tables + "/log.log").contains(started); }));
    }

    Installation restored(computer.root.path(), computer.surroundings());
    EXPECT_EQ(restored.db().texts("SELECT licennum FROM foodinsp"), QStringList{cafe.estab});
    EXPECT_TRUE(read_file(validate_database(restored)).contains("The database is valid."));
}

} // namespace korvane::test

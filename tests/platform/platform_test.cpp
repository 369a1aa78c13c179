/*
 * Exercises the platform layer on real files, links, locks and child processes, mostly inside
 * temporary folders. File writes go through a Disk, and FailingDisk takes its place to break one
 * off at a chosen step. Refused paths and failed writes throw Failure, whereas lookups, locks and
 * program starts report through their result. Answers from opened documents and from a second
 * program copy arrive through the event loop, so those tests have to keep it running while they
 * wait.
 */
#include "platform/atomic_file.h"
#include "platform/desktop.h"
#include "platform/folder_lock.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/single_instance.h"
#include "support/failing_disk.h"
#include "support/folders.h"
#include "support/printers.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace korvane::test {

TEST(Paths, NoTextLeadsOutOfItsFolder)
{
    // Outer blanks go, separators and colons become underscores, and a name that is nothing but
    // two dots is replaced whole. Dots may stay in .._.._etc because without a slash it is a
    // single name. An empty text adds no level.
    const std::pair<const char*, const char*> cases[] = {
        {" St. Mary's & Co ", "/root/St. Mary's & Co"},
        {"..", "/root/__"},
        {"../../etc", "/root/.._.._etc"},
        {"a\\b:c", "/root/a_b_c"},
        {"", "/root"},
    };
    for (const auto& [text, path] : cases)
        EXPECT_EQ(path_below("/root", {text}), path);
}

TEST(Paths, NoLinkLeadsOutOfItsFolder)
{
    const QTemporaryDir root;
    // Both folders lie in one temporary directory, but pdf alone is the root that a path must not
    // leave.
    const QDir folder(root.filePath("pdf")), elsewhere(root.filePath("elsewhere"));
    make_folder(folder.filePath("Aldermoor"));
    make_folder(elsewhere.path());
    Disk disk;
    write_file(disk, elsewhere.filePath("secret.pdf"), "not the archive's");
    write_file(disk, folder.filePath("Aldermoor/own.pdf"), "the archive's");
    QFile::link(elsewhere.path(), folder.filePath("Bexley"));
    QFile::link(elsewhere.filePath("secret.pdf"), folder.filePath("Aldermoor/secret.pdf"));
    QFile::link(folder.filePath("Aldermoor/own.pdf"), folder.filePath("Aldermoor/again.pdf"));
    QFile::link(folder.filePath("Aldermoor"), folder.filePath("Ashby"));

    // The first case meets the outward link midway, found despite its lower-case spelling and
    // before a Town that does not exist; the second meets it as the last name.
    for (const QStringList& names : {QStringList{"bexley", "Town"}, {"Aldermoor", "secret.pdf"}})
        EXPECT_TRUE(failure_of([&] { path_below(folder.path(), names); }).contains("is a link that leads out"))
            << names.join(u'/').toStdString();
    // A link that stays below the root is followed, and the result keeps the link's own name,
    // Ashby, instead of its target's.
    EXPECT_EQ(path_below(folder.path(), {"ashby", "own.pdf"}), folder.filePath("Ashby/own.pdf"));
    QStringList listed = *file_names(folder.filePath("Aldermoor"));
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"again.pdf", "own.pdf"}));
}

TEST(Paths, FindsWhatExistsInAnyLetterCase)
{
    const QTemporaryDir root;
    make_folder(root.filePath("ALDER/east fork"));
    // Names that exist take their spelling from the disk, while New.pdf, which does not, keeps the
    // one given.
    EXPECT_EQ(path_below(root.path(), {"Alder", "East Fork", "New.pdf"}), root.filePath("ALDER/east fork/New.pdf"));
    EXPECT_FALSE(find_entry(root.path(), "Birch"));
}

TEST(Paths, ListsTheFilesOfAFolderAndNotItsFolders)
{
    const QTemporaryDir root;
    make_folder(root.filePath("ALDER/east fork"));
    QFile(root.filePath("ALDER/Ünïcode.pdf")).open(QIODevice::WriteOnly);
    QFile::link(root.filePath("ALDER/Ünïcode.pdf"), root.filePath("ALDER/linked.pdf"));
    QFile::link(root.filePath("ALDER/east fork"), root.filePath("ALDER/linked folder"));

    QStringList names = file_names(root.filePath("ALDER")).value();
    names.sort();
    EXPECT_EQ(names, (QStringList{"linked.pdf", "Ünïcode.pdf"}));
    // A missing folder yields no list at all, which callers can tell from the empty list of an
    // empty folder.
    EXPECT_FALSE(file_names(root.filePath("Birch")));
    EXPECT_FALSE(file_names(R"(C:\KV2007_PDF)"));
}

TEST(Paths, DriveLettersAreUnreachableAndNeverCreated)
{
    EXPECT_FALSE(folder_exists(""));
    // To Linux this is an ordinary relative name with backslashes in it. Without the refusal, a
    // folder called that would appear in the working directory.
    EXPECT_THROW(make_folder(R"(C:\KV2007_PDF\)"), Failure);
    Disk disk;
    EXPECT_THROW(write_file(disk, R"(O:\log.csv)", "x"), Failure);
}

TEST(AtomicFile, AFailedWriteLeavesTheEarlierFileAndNothingElse)
{
    const QTemporaryDir root;
    const QString path = root.filePath("report.pdf");
    FailingDisk disk;
    write_file(disk, path, "old");

    // The write breaks off once at its first step and once after one step has passed. The count of
    // one file shows that no temporary file stays behind either time.
    for (const int steps : {0, 1}) {
        disk.fail_after(steps);
        EXPECT_THROW(write_file(disk, path, "new"), Failure);
        EXPECT_EQ(read_file(path), "old");
        EXPECT_EQ(QDir(root.path()).entryList(QDir::Files).size(), 1);
    }
    disk.recover();
    write_file(disk, path, "new");
    EXPECT_EQ(read_file(path), "new");
}

TEST(AtomicFile, WhatACutOffWriteLeftIsClearedButALiveWriteAndOtherFilesStay)
{
    const QTemporaryDir root;
    const QDir folder(root.path());
    Disk disk;
    const auto entries = [&] { return folder.entryList(QDir::Files, QDir::Name); };
    // A writer that was killed leaves its file and no lock.
    for (const char* name : {"RP_TMP14.DBF.tmp", "RP_TMP14.DBF.1a2b3c.tmp", "LICTMP14.DBF.tmp", "notes.tmp"})
        QFile(folder.filePath(name)).open(QIODevice::WriteOnly);

    write_file(disk, folder.filePath("LICTMP14.DBF"), "whole");
    EXPECT_EQ(read_file(folder.filePath("LICTMP14.DBF")), "whole");
    EXPECT_FALSE(folder.exists("LICTMP14.DBF.tmp")) << "the next write of the file takes over what it left";

    AtomicFile live(disk, folder.filePath("CFP14.DBF"));
    // Two writers of one file may be open together. The first holds CFP14.DBF.tmp, so the second
    // has to take another temporary name.
    AtomicFile second(disk, folder.filePath("CFP14.DBF"));
    live.write("live");
    // Patterns match in any letter case, so both RP_TMP14 leftovers go. The two CFP14 files match
    // as well but stay because their writers are alive, and notes.tmp matches no pattern.
    remove_unfinished_writes(folder.path(), {"rp_tmp14.*", "CFP14.*"});
    QStringList kept = {"CFP14.DBF.tmp", QFileInfo(second.temporary_path()).fileName(), "LICTMP14.DBF", "notes.tmp"};
    kept.sort();
    EXPECT_EQ(entries(), kept);
    live.commit();
    // Each commit replaces the target whole, so the later one decides the content.
    second.write("second");
    second.commit();
    EXPECT_EQ(read_file(folder.filePath("CFP14.DBF")), "second");
    EXPECT_EQ(entries(), (QStringList{"CFP14.DBF", "LICTMP14.DBF", "notes.tmp"}));
}

TEST(FolderLock, ARefusedUpgradeKeepsTheSharedLock)
{
    const QTemporaryDir root;
    FolderLock first(root.path());
    ASSERT_TRUE(first.acquire(Access::shared));
    {
        FolderLock second(root.path());
        ASSERT_TRUE(second.acquire(Access::shared));
        EXPECT_FALSE(first.acquire(Access::exclusive));
        // This refusal also proves that first still has its shared lock after its own failed
        // upgrade; had it been lost, second would be alone and succeed.
        EXPECT_FALSE(second.acquire(Access::exclusive));
    }
    // The end of the block destroyed second and released its lock, so the same upgrade now goes
    // through.
    EXPECT_TRUE(first.acquire(Access::exclusive));
    // Locks belong to the object and not to the process, so even a second one in this program is
    // kept out.
    EXPECT_FALSE(FolderLock(root.path()).acquire(Access::shared));
}

TEST(Settings, KeepsBackslashesAndTellsEmptyFromAbsent)
{
    const QTemporaryDir root;
    Disk disk;
    // The path contains \n, \t and a comma, which a reader with escapes or lists, such as
    // QSettings, would alter. The line behind the semicolon must not count, so previous_data keeps
    // its default.
    write_file(
        disk, root.filePath("KORVANE.INI"),
        "; previous_data=no\r\ntransfer_log = P:\\new, too\\t.csv\r\ncalendar_process=\r\nmore_screens=True\r\n");

    const Settings settings = Settings::load(root.path());
    EXPECT_EQ(settings.transfer_log, R"(P:\new, too\t.csv)");
    EXPECT_EQ(settings.calendar_process, "");
    EXPECT_EQ(settings.previous_data, Settings().previous_data);
    EXPECT_TRUE(settings.more_screens);
}

TEST(Desktop, ListsAProcessUnderItsChosenNameWithCase)
{
    // Linux puts the process name in parentheses in its stat file under /proc, so a name with a
    // parenthesis and a blank of its own shows whether it is read whole. At 13 characters it also
    // fits the 15 that the kernel keeps.
    set_process_name("k(v) test.exe");
    EXPECT_TRUE(Desktop().is_running("k(v) test.exe"));
    EXPECT_FALSE(Desktop().is_running("K(V) TEST.EXE"));
}

TEST(Desktop, TellsAProgramThatRanFromOneThatIsMissing)
{
    EXPECT_TRUE(Desktop().run_and_wait("/bin/true", "/"));
    EXPECT_FALSE(Desktop().run_and_wait("/no/such/program", "/"));
}

TEST(Desktop, TellsWhetherAProgramTookTheDocument)
{
    const QTemporaryDir root;
    const QString document = root.filePath("Report 1.pdf");
    Disk disk;
    write_file(disk, document, "%PDF");
    // PATH belongs to the whole process, so it is put back however the test ends.
    const QByteArray path = qgetenv("PATH");
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });

    struct Case {
        QByteArray opener; ///< the script of `xdg-open`, if there is one
        QString document;
        QList<bool> answers;
    };
    const QString handed = root.filePath("handed");
    // The quotes around $1 keep the blank in the document's name, so the file read at the end
    // shows that the path arrived as one argument.
    const QByteArray hand_on = "printf %s \"$1\" > '" + handed.toLocal8Bit() + "'";
    const Case cases[] = {
        {"exit 3", document, {false}},
        {{}, document, {false}},
        {"exit 0", root.filePath("gone.pdf"), {false}},
        {"sleep 5", document, {true}},                // as a program that the opener waits for
        {"sleep 3; exit 4", document, {true, false}}, // and that fails after all
        {hand_on, document, {true}},
    };
    for (const Case& c : cases) {
        const QTemporaryDir bin;
        if (!c.opener.isEmpty()) {
            write_file(disk, bin.filePath("xdg-open"), QByteArray("#!/bin/sh\n") + c.opener + '\n');
            QFile::setPermissions(bin.filePath("xdg-open"), QFile::ReadOwner | QFile::ExeOwner);
        }
        // The script's folder comes first and hides an installed xdg-open, with the system folders
        // behind it for sleep. Without a script they are left out, so that no opener can be found.
        qputenv("PATH", bin.path().toLocal8Bit() + (c.opener.isEmpty() ? "" : ":/usr/bin:/bin"));

        // An opener still running after two seconds counts as having taken the document. So sleep
        // 5 gives true, and sleep 3 with exit 4 gives true at two seconds and false at three.
        Desktop desktop(std::chrono::seconds(2));
        QList<bool> answers;
        desktop.open_document(c.document, [&](bool taken) { answers << taken; });
        EXPECT_TRUE(answers.isEmpty()) << "an answer within the call";
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers.size() == c.answers.size(); }, 10000));
        // The extra wait gives a surplus answer time to arrive and spoil the comparison.
        QTest::qWait(100);
        EXPECT_EQ(answers, c.answers) << c.opener.constData();
    }
    EXPECT_EQ(read_file(handed), document);
}

TEST(SingleInstance, ASecondCopyWakesTheFirst)
{
    // The process number keeps test runs at the same time from meeting under one name.
    const QString service = QString("Korvane test %1").arg(QCoreApplication::applicationPid());
    {
        SingleInstance first(service);
        ASSERT_FALSE(first.handed_over());
        bool woken = false;
        first.on_second_start([&] { woken = true; });

        EXPECT_TRUE(SingleInstance(service).handed_over());
        EXPECT_TRUE(QTest::qWaitFor([&] { return woken; }));
    }
    // The first copy is gone with its block and has freed the name, so this start counts as a
    // first one again.
    EXPECT_FALSE(SingleInstance(service).handed_over());
}

} // namespace korvane::test

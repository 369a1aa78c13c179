#include "formats/dbf_reader.h"
#include "new_installation/sample.h"
#include "platform/paths.h"
#include "support/interruption.h"
#include "support/test_installation.h"
#include "system_setup/exchange/cut_exchanges.h"
#include "system_setup/exchange/transfer/core/file_transfer.h"

#include <QDir>
#include <QSet>

namespace korvane::test {
namespace {

/// An installation whose transfers are cut off again and again, each time with one report more to send.
struct CutTransfers {
    CutTransfers() { write_central_office_files(site.db(), site.today()); }

    void add_report()
    {
        const InspectionHeader header = site.add_report(KindId::food, diner, {}, {{.order_num = "1"}});
        site.db().insert("fei_report", CfpRecord{.rptnumber = header.rptnumber, .estab = diner.estab});
    }

    /// The report numbers that the office finds in the file of the download folder that begins with `prefix`.
    QSet<QString> in_folder(const QString& prefix)
    {
        const QString path = path_below(site.setup().download, {prefix + "14.DBF"});
        QSet<QString> numbers;
        if (!QFile::exists(path))
            return numbers;
        DbfReader file(path);
        const int rptnumber = file.field("rptnumber");
        while (file.next())
            numbers << file.value(rptnumber).toString();
        return numbers;
    }

    QSet<QString> sent(const QString& table)
    {
        const QStringList numbers = site.db().texts("SELECT rptnumber FROM " + table + " WHERE trans");
        return {numbers.begin(), numbers.end()};
    }

    QStringList left_over()
    {
        QStringList names;
        for (const QString& name : QDir(site.setup().download).entryList(QDir::Files)) {
            if (!name.endsWith(".DBF"))
                names << name;
        }
        return names;
    }

    /// The office never finds what the database counts as unsent. What it counts as sent, the office finds once the
    /// next start has finished what the cut left.
    void expect_folder_agrees_with_marks(const QString& moment)
    {
        for (const auto& [file, table] :
             {std::pair{"RP_TMP", "foodinsp"}, {"CFP", "fei_report"}, {"CFPTMP", "fei_report"}})
            EXPECT_TRUE(in_folder(file).subtract(sent(table)).isEmpty()) << file << " at the cut " << moment;

        if (sent("foodinsp").contains(latest) && !left_over().isEmpty())
            site.user.expect_message("The files of your last transfer are now in place");
        finish_cut_exchanges(site);
        EXPECT_TRUE(site.user.all_seen()) << moment;
        for (const auto& [file, table] :
             {std::pair{"RP_TMP", "foodinsp"}, {"CFP", "fei_report"}, {"CFPTMP", "fei_report"}})
            EXPECT_EQ(in_folder(file), sent(table)) << file << " after the start that follows the cut " << moment;
        EXPECT_EQ(left_over(), QStringList()) << moment;
    }

    void next_report()
    {
        add_report();
        latest = site.db().value<QString>("SELECT rptnumber FROM foodinsp ORDER BY rowid DESC LIMIT 1");
    }

    TestInstallation site;
    Establishment diner = site.add_licensed();
    QString latest;
};

// Before each rename, among them those that come after the commit; and at moments of the whole run, among them the
// database's own writes.
TEST(TransferCutOff, LeavesTheDownloadFolderAndTheSentMarksInAgreementWhereverItIsCut)
{
    CutTransfers cuts;
    const auto transfer = [&] { exchange_files(cuts.site); };

    cuts.next_report();
    int renames = 0;
    for (int cut_at = 0;; ++cut_at) {
        int seen = 0;
        const bool cut = cut_off_before_naming(
            cuts.site.failing_disk, [&](const QString&) { return seen++ == cut_at; }, transfer);
        cuts.expect_folder_agrees_with_marks("before rename " + QString::number(cut_at));
        if (!cut)
            break;
        renames = cut_at + 1;
        cuts.next_report();
    }
    // Four files and their four names after the commit, at the least.
    EXPECT_GE(renames, 8);
    EXPECT_EQ(cuts.sent("foodinsp").size(), cuts.site.count("foodinsp"));

    int moment = 0;
    cuts.next_report();
    cut_off_at_many_moments(transfer, [&] {
        cuts.expect_folder_agrees_with_marks("at moment " + QString::number(moment++));
        cuts.next_report();
    });
}

} // namespace
} // namespace korvane::test

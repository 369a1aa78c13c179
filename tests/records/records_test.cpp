/*
 * Checks the small services around the records, each with values picked to sit at an edge: report
 * numbers, archive paths, passwords, the system log, the tables that are exchanged and the export
 * to a spreadsheet. The tests are independent and those that touch data build their own
 * TestInstallation. One test compares the members of the record types with the columns of their
 * tables, so it has to be kept in step whenever either changes.
 */
#include "platform/paths.h"
#include "records/archive_path.h"
#include "records/password.h"
#include "records/report_numbers.h"
#include "records/spreadsheet_export.h"
#include "records/system_information.h"
#include "records/table_files.h"
#include "records/text_lists.h"
#include "support/test_installation.h"

namespace korvane::test {

TEST(ReportNumbers, TheNextIsTheFirstThatTheKindDoesNotHold)
{
    struct Case {
        const char* last;
        QStringList held;
        std::optional<QString> next;
    };
    TestInstallation site;
    const Kind& lodging = kind(KindId::lodging);
    // A number is four characters for the inspector, two for the year and four that count. The
    // count skips numbers already held and carries as usual, from 0999 to 1000. After 9998 with
    // 9999 held there is no number left, so the result is nullopt.
    for (const Case& c : {Case{"KR14261009", {}, "KR14261010"},
                          {"KR14260999", {}, "KR14261000"},
                          {"KR14251000", {"KR14251001", "KR14251002"}, "KR14251003"},
                          {"K7  261000", {}, "K7  261001"},
                          {"KR14269998", {"KR14269999"}, std::nullopt}}) {
        store_report_number(site.db(), lodging, c.last);
        // Numbers held in one case stay in the table for the next. They do no harm because no
        // later case passes through them.
        for (const QString& number : c.held)
            site.db().insert("lodginsp", {{"rptnumber", number}});
        EXPECT_EQ(next_report_number(site.db(), lodging), c.next) << c.last;
    }
    // Food still stands at its first number, as each kind keeps its own count.
    EXPECT_EQ(next_report_number(site.db(), kind(KindId::food)), "KR14261001");
}

TEST(ReportNumbers, AResetPadsTheInspectorAndFillsAShortTable)
{
    TestInstallation site;
    // Leaves at most three rows, so the reset has to add the missing ones and not just update what
    // it finds.
    site.db().execute("DELETE FROM rept_num WHERE rowid > 3");
    const QDate next_year(2027, 1, 1);
    EXPECT_TRUE(report_numbers_are_of_another_year(site.db(), next_year));

    reset_report_numbers(site.db(), " 77", next_year);
    // " 77" is trimmed and then padded to four characters. Both forms are ten long: "77  " + "27"
    // + "1000", and "F" + "77  " + "27" + "000".
    EXPECT_EQ(current_report_numbers(site.db()),
              QStringList(5, "77  271000") +
                  QStringList({"F77  27000", "L77  27000", "M77  27000", "P77  27000", "Y77  27000"}));
    EXPECT_FALSE(report_numbers_are_of_another_year(site.db(), next_year));
}

TEST(ArchivePath, IsByCountyAndCityAndStaysInTheArchive)
{
    InspectionHeader header{.rptnumber = "KR14261001", .licennum = "N77", .city = "ST. ODILE", .county = "EMBER LAKE"};
    // The slash at the end of the folder is not doubled, and the kind's letter goes in front of
    // the number.
    EXPECT_EQ(archive_path("/pdf/", kind(KindId::pool), header), "/pdf/Ember Lake/St. Odile/SKR14261001_N77.pdf");
    EXPECT_EQ(archive_path(" ", kind(KindId::pool), header), "");

    // A county of ".." would climb out of the archive, so its dots become "__". In the file name
    // only the slashes are replaced, since dots there cannot change the folder.
    header.county = "..";
    header.licennum = "/../x";
    EXPECT_EQ(archive_path("/pdf", kind(KindId::food), header), "/pdf/__/St. Odile/FKR14261001__.._x.pdf");
}

TEST(Password, MatchesOnlyItsOwnSaltedDigest)
{
    const QString digest = password_digest("HERON", 10);
    // The same password gives a different digest each time because of the salt, so digests cannot
    // be compared directly; password_matches has to do it.
    EXPECT_NE(digest, password_digest("HERON", 10));
    // Trailing spaces are ignored, but upper and lower case count.
    EXPECT_TRUE(password_matches("HERON  ", digest));
    EXPECT_FALSE(password_matches("heron", digest));
    EXPECT_FALSE(password_matches(digest, digest));
    EXPECT_FALSE(password_matches("", ""));
}

TEST(SystemInformation, TellsWhenTheNumbersAreAnotherInspectors)
{
    TestInstallation site;
    // "KR1" is the beginning of the "KR14" in the stored numbers, so comparing only as far as the
    // shorter name would wrongly find them valid.
    update_setup(site.db(), {{"insp_id", "KR1"}});
    write_system_information(site, "11.0.0", site.setup());

    const QByteArrayList lines = read_file(site.tables_folder() + "/log.log").split('\n');
    // Stops the test here if the number of lines changes, as the next check reads a line by its
    // position.
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[7], "Report Numbers Valid?: No");
}

TEST(TableFiles, TheTablesThatLeaveTheInstallationAreKnown)
{
    // Establishments and reports are exchanged, while settings and lookup tables stay behind.
    for (const char* table : {"licenz", "nonlicenz", "address2", "estab_info", "foodinsp", "food_det", "youth_det",
                              "swpldata", "fei_report"})
        EXPECT_TRUE(travels(table)) << table;
    for (const char* table : {"setup", "agency", "calendar", "city", "lic_code", "rp_tmp"})
        EXPECT_FALSE(travels(table)) << table;
}

// An insert passes over a member that the table lacks, so a misspelt one would be lost in silence.
TEST(Records, EveryMemberIsStoredExceptThoseKnownNotToBe)
{
    const auto unstored = [](auto record, const QStringList& table_names) {
        QStringList names;
        for (const FieldRef& field : record.fields()) {
            // A member counts as stored if any one of the tables has it, so a field that only
            // lodginsp holds is not reported for InspectionHeader.
            if (std::ranges::none_of(table_names, [&](const QString& name) { return table(name).find(field.name); }))
                names << field.name;
        }
        return names.join(u' ');
    };
    // Qualified because googletest's Test class declares a member called Setup, which the plain
    // name would find inside a test body.
    EXPECT_EQ(unstored(korvane::Setup(), {"setup"}), "");
    // The comparison is exact, so a name listed here also fails the test once the table gains that
    // column.
    EXPECT_EQ(unstored(Establishment(), {"nonlicenz"}), "rowid cnty_name");
    EXPECT_EQ(unstored(InspectionHeader(), {"foodinsp", "lodginsp"}), "county");
    EXPECT_EQ(unstored(Order(), {"food_det", "lodg_det"}), "deleted");
    EXPECT_EQ(unstored(Reading(), {"food_san"}), "");
    EXPECT_EQ(unstored(CfpRecord(), {"fei_report"}), "");
    EXPECT_EQ(unstored(PoolData(), {"swpldata"}), "deleted");
    EXPECT_EQ(unstored(PoolOperator(), {"pool_cpo"}), "");
}

TEST(SpreadsheetExport, NamesTheRowsOfAListWhoseTextsItsCellsHoldOtherwise)
{
    TestInstallation site;
    // Code page 1252 has "é" but not "ở", so only the second row is reported. It is row 2 of the
    // list and row 3 of the file, where the headings take the first.
    ValueRows rows({{"Number"}, {"Name"}}, {{"0100001", "Café"}, {"0100002", "Phở Bar"}});
    const QString path = site.root.filePath("list.xls");
    site.user.expect_message("The value \"Phở Bar\" in the field Name of row 2 of the list holds \"ở\", which Excel "
                             "files in code page 1252 (Western European) cannot carry (list.xls, row 3).");
    export_spreadsheet(site, path, rows);
    EXPECT_EQ(site.user.titles, QStringList{"Export to Excel"});
    EXPECT_TRUE(
        QString::fromUtf8(read_file(site.root.filePath(spreadsheet_list))).contains("Its whole text:\r\n    Phở Bar"));

    // Clears the title of the first export, which would otherwise look like a message from the
    // second.
    site.user.titles.clear();
    ValueRows plain({{"Name"}}, {{"Café"}});
    export_spreadsheet(site, path, plain);
    EXPECT_TRUE(site.user.titles.isEmpty()) << "a text that the code page holds goes without a word";
}

} // namespace korvane::test

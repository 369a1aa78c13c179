#include "inspecting.h"
#include "inspection_forms/core/save_report.h"
#include "platform/paths.h"
#include "records/report_numbers.h"
#include "records/stored_report.h"
#include "report_programs/inspection_report/core/unsaved_pdf.h"
#include "support/folders.h"
#include "support/interruption.h"

namespace korvane::test {
namespace {

const Kind& food = kind(KindId::food);
using Closing = OpenReport::Closing;

struct Saving : testing::Test {
    Saving()
    {
        open.select({diner});
        open.report.current_orders = {site.order(KindId::food, "3-501.16A1")};
    }

    /// Saves the new report and opens it again.
    std::unique_ptr<OpenReport> reopened()
    {
        print(open);
        close(site, open, Answer::yes);
        site.user.expect_message("no outstanding violations");
        return std::make_unique<OpenReport>(site, InspectionStart{&food, "KR14261001", true});
    }

    TestInstallation site;
    Establishment diner = site.add_licensed({.name = "Diner", .city = "OAK FALLS"});
    OpenReport open{site, new_start(site, food)};
};

} // namespace

TEST_F(Saving, AFailedSaveChangesNothingAndCanBeRepeated)
{
    open.header().resp_perso = "Pat Doe";
    site.db().insert("foodtemp", {{"rptnumber", "KR14261001"}, {"product", "Of a deleted report"}});
    print(open);

    site.break_table("fei_report");
    EXPECT_THROW(close(site, open, Answer::yes), Failure);
    EXPECT_EQ(site.count("foodinsp") + site.count("food_det") + site.count("licenz", "resp_perso <> ''"), 0);
    EXPECT_EQ(next_report_number(site.db(), food), "KR14261001");

    site.mend_table("fei_report");
    EXPECT_EQ(close(site, open, Answer::cancel), Closing::stays_open);
    EXPECT_EQ(close(site, open, Answer::yes), Closing::saved);
    EXPECT_EQ(site.count("foodinsp", "tier1 = 1") + site.count("food_det") + site.count("fei_report"), 3);
    EXPECT_EQ(site.count("licenz", "resp_perso = 'Pat Doe'"), 1);
    EXPECT_EQ(site.count("foodtemp"), 0);
    EXPECT_EQ(current_report_numbers(site.db())[0], "KR14261001");
}

TEST_F(Saving, IsAllOrNothingWhereverItIsCutOff)
{
    print(open);
    expect_all_or_nothing(site.db(), [&] { close(site, open, Answer::yes); });
    EXPECT_EQ(site.count("foodinsp") + site.count("food_det") + site.count("fei_report"), 3);
}

TEST_F(Saving, FoldersThatRefuseWritesAreReportedAndKeepTheWork)
{
    {
        UnwritableFolder archive(site.setup().pdf_dir);
        site.user.expect_message("Aldermoor");
        print(open);
        EXPECT_EQ(archived(site), QStringList());
    }
    {
        UnwritableFolder tables(site.tables_folder());
        EXPECT_THROW(close(site, open, Answer::yes), Failure);
        EXPECT_EQ(site.count("foodinsp") + site.count("food_det") + site.count("fei_report"), 0);
    }
    EXPECT_EQ(close(site, open, Answer::yes), Closing::saved);
    EXPECT_EQ(site.count("foodinsp") + site.count("food_det") + site.count("fei_report"), 3);
    EXPECT_EQ(archived(site), QStringList{"Aldermoor/Oak Falls/FKR14261001_0000001.pdf"});
}

TEST_F(Saving, ThePdfGoesWithTheEstablishmentOrTheDiscardedReport)
{
    print(open);
    EXPECT_EQ(archived(site), QStringList{"Aldermoor/Oak Falls/FKR14261001_0000001.pdf"});

    open.select({site.add_licensed({.city = "../.."})});
    EXPECT_EQ(archived(site), QStringList());
    site.user.expect_question("You have not previewed this report", Answer::no);
    EXPECT_EQ(open.close(), Closing::stays_open);

    print(open);
    EXPECT_EQ(archived(site).size(), 1);
    EXPECT_EQ(close(site, open, Answer::no), Closing::discarded);
    EXPECT_EQ(archived(site), QStringList());
    EXPECT_EQ(site.count("foodinsp"), 0);
}

TEST_F(Saving, ThePdfOfAReportThatWasCutOffIsSetAsideAtTheNextStart)
{
    print(open);
    site.user.expect_message("Report KR14261001 was printed, but");
    set_unsaved_pdf_aside(site);
    EXPECT_EQ(archived(site), QStringList());
    EXPECT_EQ(QDir(site.folder() + "/unsaved reports").entryList(QDir::Files),
              QStringList{"2026-06-15 103000 FKR14261001_0000001.pdf"});

    // Cut off between the database's commit and the end of the save.
    print(open);
    save_report(site.db(), finalize(open.report), false);
    set_unsaved_pdf_aside(site);
    EXPECT_EQ(archived(site).size(), 1);
}

TEST_F(Saving, TheSaveFilesTheLastPreviewWhereTheReportIsLookedFor)
{
    print(open);
    open.header().city = "ELM";
    close(site, open, Answer::yes);
    EXPECT_EQ(archived(site), QStringList{"Aldermoor/Elm/FKR14261001_0000001.pdf"});
}

TEST_F(Saving, TheSaveMakesUpForAPdfThatWasNotStored)
{
    print(open);
    open.header().comment = "Second thoughts";
    site.failing_disk.fail_after(0);
    site.user.expect_message("The archive still holds the earlier one.");
    print(open);

    site.failing_disk.recover();
    close(site, open, Answer::yes);
    EXPECT_TRUE(archived_text(site).contains("Second thoughts"));
}

TEST_F(Saving, AnArchiveThatFailsIsReportedAndDoesNotStopTheSave)
{
    site.failing_disk.fail_after(0);
    site.user.expect_message("No space left on device.");
    print(open);
    EXPECT_EQ(archived(site), QStringList());

    for (const auto& [folder, text] : {std::pair("", "You must define"), {"/nowhere", "PDF directory invalid."}}) {
        update_setup(site.db(), {{"pdf_dir", folder}});
        site.user.expect_message(text);
        print(open);
    }
    update_setup(site.db(), {{"do_pdf", false}});
    print(open);
    EXPECT_FALSE(site.user.notices.contains("PDF Document Saved..."));
    EXPECT_EQ(close(site, open, Answer::yes), Closing::saved);
}

TEST_F(Saving, AModificationReplacesThePdfOnlyWhenItIsSaved)
{
    const auto modified = reopened();
    const QString path = site.setup().pdf_dir + archived(site).first();
    const QByteArray original = read_file(path);

    modified->header().comment = "Second thoughts";
    print(*modified);
    modified->select({site.add_licensed()});
    print(*modified);
    close(site, *modified, Answer::no);
    EXPECT_EQ(archived(site).size(), 1);
    EXPECT_EQ(read_file(path), original);

    print(*modified);
    close(site, *modified, Answer::yes);
    EXPECT_EQ(archived(site), QStringList{"Aldermoor/Ashgrove/FKR14261001_0000002.pdf"});
    EXPECT_TRUE(archived_text(site).contains("Second thoughts"));
    EXPECT_EQ(site.count("foodinsp"), 1);
    EXPECT_EQ(site.count("food_det", "e_num = '0000002'"), site.count("food_det"));
}

TEST_F(Saving, AModificationKeepsItsReadingsAsWideAsTheyWereStored)
{
    const QString location(254, u'L');
    const Reading temperature{.product = QString(30, u'T'), .location = location, .temp = "1234567"};
    const Reading sanitizer{.product = QString(28, u'S'),
                            .location = location,
                            .temp = "1234567",
                            .concentrat = "1234567",
                            .operator_ = ">"};
    open.report.current_foodtemp = {temperature};
    open.report.current_food_san = {sanitizer};
    const auto modified = reopened();
    print(*modified);
    close(site, *modified, Answer::yes);

    const auto whole = [](const Reading& reading) {
        return reading.product + reading.location + reading.temp + reading.concentrat + reading.operator_;
    };
    EXPECT_EQ(site.db().texts("SELECT product || location || temp FROM foodtemp"), QStringList{whole(temperature)});
    EXPECT_EQ(site.db().texts("SELECT product || location || temp || concentrat || operator FROM food_san"),
              QStringList{whole(sanitizer)});
}

TEST_F(Saving, AModificationReplacesTheCfpFormOnlyIfThatWasCompleted)
{
    open.report.fei_report.emplace().item(21).status = CfpStatus::out;
    reopened();
    site.db().execute("UPDATE fei_report SET trans = 1");

    for (const bool through_the_form : {false, true}) {
        update_setup(site.db(), {{"fei_form", through_the_form}});
        site.user.expect_message("no outstanding violations");
        OrderForm screen(site, {&food, "KR14261001", true});
        show(screen);
        if (through_the_form) {
            print_through_cfp_form(screen);
        } else {
            open_tab(screen, "Browse/Edit");
            set_cell(screen, "Current Orders", 0, "Delete", true);
            in_dialog(
                "fei_form", [&] { click(screen, "CFP Form"); }, [](QWidget&) {});
            previewed_text([&] { click(screen, "Print Report"); });
        }
        save(site, screen);

        const CfpRecord stored = load_inspection(site.db(), food, "KR14261001")->fei_report.value();
        EXPECT_EQ(stored.item(21).status, through_the_form ? CfpStatus::in : CfpStatus::out);
        EXPECT_TRUE(stored.trans);
        EXPECT_EQ(site.count("fei_report"), 1);
    }
}

} // namespace korvane::test

/*
 * Drives the setup screens by the captions a user sees and checks what reaches the setup record or
 * the tables. Most tests open pages of one SetupScreen, which is created at the first request and
 * then only switched from page to page. Values are stored when a page or the screen is left, so
 * the tests change pages or close before they read them back. The signature dialog and the list of
 * report numbers are shown on their own.
 */
#include "platform/paths.h"
#include "records/password.h"
#include "records/report_numbers.h"
#include "records/signature_capture.h"
#include "support/driving.h"
#include "support/test_installation.h"
#include "system_setup/controls/ui/inspector_sign.h"
#include "system_setup/setup/ui/cur_rpt_num.h"
#include "system_setup/setup/ui/setup_screen.h"
#include "widgets/ink_pad.h"
#include "widgets/rows_view.h"

namespace korvane::test {
namespace {

struct SystemSetup : testing::Test {
    QWidget& open(const QString& page)
    {
        // Created at the first request, so a test can still change the database before the screen
        // reads it, as the password and county tests do.
        if (!screen)
            show(screen.emplace(site));
        click(*screen, page);
        return *screen;
    }

    TestInstallation site;
    // Declared after `site` so that it is destroyed first, while the installation it refers to
    // still exists.
    std::optional<SetupScreen> screen;
};

TEST_F(SystemSetup, StoresWhatIsTypedWhenThePageOrTheScreenIsLeft)
{
    type(open("User Profile"), "Inspector", "Ola Berg");
    QWidget& page = open("System Profile");
    EXPECT_EQ(site.setup().insp, "Ola Berg");

    // With its 85 characters and the slash that is added, the folder must be stored whole.
    const QString long_folder = "/srv/" + QString(80, u'p');
    site.user.expect_folder(long_folder);
    click(page, "find_pdf_dir");
    // Stands for a cancelled choice, which must leave the folder chosen before.
    site.user.expect_folder(std::nullopt);
    click(page, "find_pdf_dir");
    // The page is not changed after this, so only closing the screen can store the text.
    type(page, "Backup Directory:", "/media/stick");
    click(page, "Close");
    EXPECT_EQ(site.setup().pdf_dir, long_folder + u'/');
    EXPECT_EQ(site.setup().backup_dir, "/media/stick");
}

TEST_F(SystemSetup, ShowsTheStoredValueAgainIfAChangeCannotBeStored)
{
    QWidget& page = open("System Options");
    // SQLite now refuses writes on this connection but still answers queries, so the screen can
    // read the stored value again.
    site.db().execute("PRAGMA query_only = ON");
    site.user.expect_message("Nothing was changed.");
    click(page, "Enable Inking:");
    EXPECT_TRUE(find<QCheckBox>(page, "Enable Inking:").isChecked());
    // The signing button follows the inking box, so it must come back together with the tick.
    EXPECT_TRUE(is_enabled(page, "Sign Screen Now"));
}

TEST_F(SystemSetup, OnlyALocalAgencyHasANumberAndAutomaticNumbering)
{
    EXPECT_FALSE(is_enabled(open("System Options"), "Auto Sequence:"));
    EXPECT_FALSE(is_enabled(open("System Profile"), "Agency Number:"));
    choose(*screen, "Agency Type:", "Local");
    type(*screen, "Agency Number:", "07");
    click(open("System Options"), "Auto Sequence:");
    EXPECT_TRUE(site.setup().autoseq);

    // Passing through State clears automatic numbering for good: going back to Local makes it
    // available again but does not switch it on.
    choose(open("System Profile"), "Agency Type:", "State");
    choose(*screen, "Agency Type:", "Local");
    EXPECT_FALSE(site.setup().autoseq);
    EXPECT_FALSE(find<QCheckBox>(open("System Options"), "Auto Sequence:").isChecked());
}

TEST_F(SystemSetup, EachResetNeedsThePasswordAndAnInspectorId)
{
    update_setup(site.db(), {{"pass", password_digest("OPEN", 10)}});
    // Enters both values and checks that the reset button is locked until the password is
    // confirmed. Later calls thereby show that an earlier unlocking does not last.
    const auto unlock = [&](const QString& insp_id, const QString& password) {
        type(open("User Profile"), "Inspector ID", insp_id);
        type(open("System Profile"), "Enter Password:", password);
        EXPECT_FALSE(is_enabled(*screen, "Reset Report Numbers"));
        click(*screen, "Password");
    };

    site.user.expect_message("Incorrect password");
    // The beginning of the password is not enough.
    unlock("WXYZ", "OPE");
    // A trailing blank is forgiven, so no message is queued here. What stops this reset is the
    // missing inspector ID.
    unlock("", "OPEN ");
    site.user.expect_message("Enter your inspector ID first.");
    click(*screen, "Reset Report Numbers");
    unlock("WXYZ", "OPEN");
    site.user.expect_question("reset ALL report numbers", Answer::cancel);
    click(*screen, "Reset Report Numbers");
    EXPECT_EQ(current_report_numbers(site.db()).first(), "KR14261000");

    // The cancelled reset changed nothing, yet the password has to be given again for the next
    // try.
    unlock("WXYZ", "OPEN");
    site.user.expect_question("reset ALL report numbers", Answer::ok);
    site.user.expect_message("Reset Successful");
    click(*screen, "Reset Report Numbers");
    CurRptNum numbers(site);
    show(numbers);
    // Both numbers have ten characters. The P in front of the pool number costs its numeric part a
    // digit: 26000 instead of 261000.
    EXPECT_EQ(find<QLineEdit>(numbers, "Licensed: Youth Camps").text(), "WXYZ261000");
    EXPECT_EQ(find<QLineEdit>(numbers, "Non-Licensed: Swimming Pools/Spas").text(), "PWXYZ26000");
}

TEST_F(SystemSetup, TheReminderDaysShowWithTheReminderAndStopAt120)
{
    EXPECT_FALSE(shows(open("System Options"), "Days Between Backup Reminder:"));
    click(*screen, "Backup Reminder:");
    type(*screen, "Days Between Backup Reminder:", "130");
    click(*screen, "Close");
    EXPECT_TRUE(site.setup().location);
    // The field takes 1 and 3, but the 0 would make 130, above the limit of 120, and is refused.
    // So 13 is stored.
    EXPECT_EQ(site.setup().num_crit, 13);
}

TEST_F(SystemSetup, PicturesChangeOnlyWhenANewOneArrives)
{
    const QByteArray picture = picture_bytes("bmp");
    const QString file = site.root.filePath("seal.bmp");
    write_file(site.disk(), file, picture);
    QWidget& page = open("System Options");
    QWidget& slot = find(page, "Secondary Logo");
    // The second round cancels both choices, and the pictures from the first must survive it.
    for (const auto& chosen : {std::optional(file), std::optional<QString>()}) {
        site.user.expect_picture_file(chosen);
        click(slot, "Get logo image");
        site.user.expect_picture_file(chosen);
        click(page, "Use Image File");
    }
    EXPECT_EQ(site.setup().logo2, picture);
    click(slot, "Delete existing image");
    EXPECT_TRUE(site.setup().logo2.isEmpty());

    write_file(site.disk(), site.root.filePath(signing_program), {});
    // The program runs but leaves no signature file, so the stored signature must stay as it is.
    // The next run writes one, and that replaces it.
    site.fake_desktop.on_run = [](const QString&) { return true; };
    click(page, "Sign Screen Now");
    EXPECT_EQ(site.setup().insp_sign, picture);
    site.fake_desktop.on_run = [&](const QString&) {
        write_file(site.disk(), site.root.filePath(signature_file), picture_bytes());
        return true;
    };
    click(page, "Sign Screen Now");
    EXPECT_EQ(site.setup().insp_sign, picture_bytes());

    click(page, "Enable Inking:");
    EXPECT_FALSE(is_enabled(page, "Sign Screen Now"));
}

TEST_F(SystemSetup, WorkingCountiesAreTickedOneByOneOrAllAtOnce)
{
    site.db().execute("UPDATE fblcnty SET selected = 0");
    auto& list = find<RowsView>(open("Counties"));
    // The page opens with the selected counties only, and there are none, so there is nothing to
    // select either.
    EXPECT_EQ(list.row_count(), 0);
    EXPECT_FALSE(is_enabled(*screen, "Select All"));

    click(*screen, "Show All Counties");
    list.setCurrentIndex(list.model()->index(1, 2));
    QTest::keyClick(&list, Qt::Key_Space);
    // The name has to be read before the list is narrowed, as that may change the current row.
    const QString ticked = list.current_value("cnty_name").toString();
    click(*screen, "Show Selected Counties");
    EXPECT_EQ(column_texts(list, "County Name"), QStringList{ticked});

    click(*screen, "Show All Counties");
    click(*screen, "Select All");
    EXPECT_EQ(site.count("fblcnty", "NOT selected"), 0);
    click(*screen, "Un-Select All");
    EXPECT_EQ(site.count("fblcnty", "selected"), 0);
}

TEST_F(SystemSetup, AcceptStoresTheInkAndReTryTakesTheStoredSignatureBack)
{
    update_setup(site.db(), {{"insp_sign", picture_bytes()}});
    InspectorSign dialog(site, nullptr);
    show(dialog);
    // A single click on the pad counts as ink.
    const auto sign = [&] { QTest::mouseClick(&find<InkPad>(dialog), Qt::LeftButton); };

    click(dialog, "Accept");
    EXPECT_EQ(site.setup().insp_sign, picture_bytes()) << "nothing drawn, nothing stored";
    EXPECT_TRUE(dialog.isVisible());
    sign();
    // Clears the pad and also deletes the stored signature at once, without waiting for Accept.
    click(dialog, "Re-Try");
    EXPECT_TRUE(find<InkPad>(dialog).is_empty());
    EXPECT_TRUE(site.setup().insp_sign.isEmpty()) << "withdrawn at once";
    click(dialog, "Accept");
    EXPECT_TRUE(dialog.isVisible());
    sign();
    click(dialog, "Accept");
    // GIF files begin with GIF87a or GIF89a, so four characters suffice to show that the drawn ink
    // was stored as a GIF.
    EXPECT_TRUE(site.setup().insp_sign.startsWith("GIF8"));
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace korvane::test

/*
 * Plays the setup wizard as a user would, by the captions and names of its controls, and then
 * compares the stored setup and the screens with what was entered. Each test builds a
 * TestInstallation of its own, prepares its database before the wizard or page is made, and drives
 * the widgets with the helpers of support/driving.h. Answers to questions and file choosers are
 * laid ready in site.user before the click that asks for them. One test goes through the whole
 * wizard; the others look at the withdrawn signature, the return from the conversion and the
 * report number view.
 */
#include "companion_programs/setupwizard/ui/identity_pages.h"
#include "companion_programs/setupwizard/ui/preference_pages.h"
#include "companion_programs/setupwizard/ui/wizard_flow.h"
#include "records/report_numbers.h"
#include "support/driving.h"
#include "support/test_installation.h"
#include "widgets/ink_pad.h"
#include "widgets/picture_slot.h"

namespace korvane::test {
namespace {

/// Goes on, which must not be possible before the last of `answers` is given.
void answer_and_go_on(const QWidget& wizard, const QStringList& answers = {})
{
    // The button is checked before each answer, so it is the last one that must enable it. Without
    // answers the loop does nothing, and click() itself expects that the page already lets the
    // user go on.
    for (const QString& answer : answers) {
        EXPECT_FALSE(is_enabled(wizard, "Next>>")) << answer;
        click(wizard, answer);
    }
    click(wizard, "Next>>");
}

} // namespace

TEST(Wizard, ConfiguresALocalAgencyFromFirstPageToLast)
{
    TestInstallation site;
    // These values come back at the end: the logo and num_crit must survive the run, location must
    // be switched off by its answer, and the empty install must be filled in.
    update_setup(site.db(), {{"install", ""}, {"logo", picture_bytes()}, {"location", true}, {"num_crit", 9}});
    site.db().insert("agency", {{"agency", "Lakeside Health"}, {"agency_num", "77"}});
    WizardFlow flow(site);
    Screen& wizard = flow.screen();
    show(wizard);
    // After Yes the button must still be disabled, since it is checked again before No is clicked.
    answer_and_go_on(wizard, {"convert_Yes", "convert_No"});

    EXPECT_TRUE(find<QLineEdit>(wizard, "Inspector").isReadOnly());
    // type() checks only that the box is enabled, not that it can be written in. Were it still
    // read-only, the keys would be lost and the comparison of insp at the end would fail.
    click(wizard, "correct_No");
    type(wizard, "Inspector", "Ada Lind");
    answer_and_go_on(wizard);

    EXPECT_FALSE(find<QComboBox>(wizard, "Your Agency Name:").isEnabled());
    // The type has to come first, because choose() throws on a list that is still disabled.
    click(wizard, "agcytype_Local");
    choose(wizard, "Your Agency Name:", "Lakeside Health");
    choose(wizard, "Your Computer Number:", "12");
    answer_and_go_on(wizard);

    EXPECT_TRUE(find<QLineEdit>(wizard, "Your Inspector ID:").isReadOnly());
    // The agency number 77 and the computer number 12 make the inspector ID 7712, with which the
    // first new report number begins.
    site.user.expect_question("reset ALL report numbers", Answer::ok);
    click(wizard, "Create New Report Numbers");
    EXPECT_TRUE(shows(wizard, "New Numbers Established..."));
    EXPECT_EQ(current_report_numbers(site.db()).first(), "7712261000");
    answer_and_go_on(wizard);

    // The folder is given without a final slash; the setup must hold it with one, as "/srv/pdf/".
    site.user.expect_folder("/srv/pdf");
    click(wizard, "find_pdf_dir");
    answer_and_go_on(wizard, {"do_pdf_Yes"});

    // No file stands for a chooser that the user cancels.
    site.user.expect_picture_file(std::nullopt);
    click(wizard, "Get Logo");
    answer_and_go_on(wizard);

    EXPECT_FALSE(is_enabled(wizard, "Sign Screen Now"));
    click(wizard, "can_ink_Yes");
    in_dialog(
        "inspector_sign_wiz", [&] { click(wizard, "Sign Screen Now"); },
        [](QWidget& dialog) {
            // One click leaves enough ink for the signature to be accepted and stored.
            QTest::mouseClick(&find<InkPad>(dialog), Qt::LeftButton);
            click(dialog, "Accept");
        });
    answer_and_go_on(wizard, {"dosign_Yes"});
    answer_and_go_on(wizard, {"print_count_No", "fei_form_Yes", "location_No"});

    // Going back and on again without answers passes only if the page has kept those given before.
    click(wizard, "<<Back");
    answer_and_go_on(wizard);
    click(wizard, "Select All Counties");
    answer_and_go_on(wizard);
    site.user.expect_message("Congratulations!!");
    click(wizard, "Finished!!");

    const korvane::Setup setup = site.setup();
    EXPECT_EQ((QStringList{setup.install, setup.insp, setup.agcytype, setup.insp_id, setup.pdf_dir}),
              (QStringList{site.folder() + u'/', "Ada Lind", "Local", "7712", "/srv/pdf/"}));
    EXPECT_TRUE(setup.do_pdf && setup.can_ink && setup.dosign && setup.fei_form);
    EXPECT_FALSE(setup.location || setup.print_count);
    EXPECT_EQ(setup.num_crit, 9);
    EXPECT_EQ(setup.logo, picture_bytes()) << "a cancelled dialog keeps the logo";
    EXPECT_TRUE(setup.insp_sign.startsWith("GIF8"));
    EXPECT_EQ(site.count("fblcnty", "NOT selected"), 0);
}

// An inspector who starts the signature again and then gives up must not find the old one on later reports.
TEST(Wizard, ASignatureTakenBackWithReTryIsGoneWhenTheWindowIsClosed)
{
    TestInstallation site;
    // A signature is stored beforehand, so that an empty one at the end proves that it was taken
    // away.
    update_setup(site.db(), {{"insp_sign", picture_bytes()}});
    SignaturePage page(site);
    show(page);
    click(page, "can_ink_Yes");
    in_dialog(
        "inspector_sign_wiz", [&] { click(page, "Sign Screen Now"); },
        [](QWidget& dialog) {
            QTest::mouseClick(&find<InkPad>(dialog), Qt::LeftButton);
            click(dialog, "Re-Try");
            dialog.close(); // the close box
        });
    EXPECT_TRUE(site.setup().insp_sign.isEmpty());
    const auto pictures = page.findChildren<QFrame*>();
    // The frames are told apart by dynamic_cast, which yields null for those that are not a
    // Picture; the static_cast below relies on that.
    const auto shown = std::ranges::find_if(pictures, [](QFrame* frame) { return dynamic_cast<Picture*>(frame); });
    ASSERT_NE(shown, pictures.end());
    EXPECT_TRUE(static_cast<Picture*>(*shown)->image().isNull()) << "the page still shows the withdrawn signature";
}

TEST(Wizard, ComesBackAfreshFromTheConversion)
{
    TestInstallation site;
    WizardFlow flow(site);
    bool ended = false;
    QObject::connect(&flow, &WizardFlow::ended, [&] { ended = true; });
    // The screen is asked for anew at each step, because the conversion takes the wizard's place
    // and another screen follows it. The flag is written before the conversion is closed, so that
    // the wizard that comes back can show the outcome. A failed ASSERT_EQ leaves only this lambda,
    // not the test.
    const auto visit_conversion = [&](bool converted) {
        click(flow.screen(), "convert_Yes");
        click(flow.screen(), "Get Data Now");
        ASSERT_EQ(flow.screen().objectName(), "conversion_wiz");
        update_setup(site.db(), {{"converted", converted}});
        flow.screen().close();
    };

    visit_conversion(false);
    // The button is disabled again until Yes is clicked once more, which the second visit does.
    EXPECT_FALSE(is_enabled(flow.screen(), "Get Data Now"));
    visit_conversion(true);
    EXPECT_TRUE(shows(flow.screen(), "Data Converted Successfully!!"));
    EXPECT_EQ(flow.screen().focusWidget(), &find<QPushButton>(flow.screen(), "Next>>"));
    answer_and_go_on(flow.screen());
    EXPECT_EQ(flow.screen().focusWidget(), &find<QLineEdit>(flow.screen(), "Name"));
    answer_and_go_on(flow.screen(), {"correct_Yes"});
    answer_and_go_on(flow.screen(), {"agcytype_State"});
    EXPECT_EQ(find<QLineEdit>(flow.screen(), "Your Inspector ID:").text(), "KR14");
    EXPECT_FALSE(is_enabled(flow.screen(), "Create New Report Numbers"));

    // Closing the screen must not end the flow; only the Close button on the screen that the flow
    // then gives does.
    flow.screen().close();
    EXPECT_FALSE(ended);
    click(flow.screen(), "Close");
    EXPECT_TRUE(ended);
    // No event loop runs here to carry out deleteLater(), so pending deletions are delivered by
    // hand while the flow and the installation still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Wizard, ItsReportNumberViewShowsTheNumbersAsTheyStoodAndBringsTheWizardBack)
{
    TestInstallation site;
    WizardFlow flow(site);
    Screen& wizard = flow.screen();
    show(wizard);
    const QStringList before = current_report_numbers(site.db());

    Screen& view = show_report_numbers(site, wizard);
    ASSERT_TRUE(view.isVisible());
    EXPECT_EQ(view.objectName(), "cur_rpt_num_wiz");
    // The view is a child of the wizard, as the search at the end presumes, and yet a window of
    // its own.
    EXPECT_TRUE(view.isWindow() && view.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QStringList shown;
    for (const QLineEdit* box : view.findChildren<QLineEdit*>()) {
        EXPECT_TRUE(box->isReadOnly());
        shown << box->text();
    }
    EXPECT_EQ(shown, before);

    // The stored numbers change behind the open view, which must go on showing those read when it
    // was opened.
    reset_report_numbers(site.db(), "KX07", site.today());
    EXPECT_EQ(view.findChildren<QLineEdit*>().first()->text(), before.first()) << "the view keeps what it showed";
    click(view, "Close");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(wizard.findChild<Screen*>("cur_rpt_num_wiz"), nullptr);
    EXPECT_TRUE(wizard.isVisible());
}

} // namespace korvane::test

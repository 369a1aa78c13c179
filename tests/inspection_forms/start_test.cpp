/*
 * Drives the inspection screens by the captions a user sees and checks the window, record or file
 * that results. A test first fills a TestInstallation with establishments and reports, then shows
 * a window and works in it. A message or question has to be announced through site.user before the
 * step that raises it. A start screen passes the next screen on through its handed_over signal, so
 * a test catches it with successor() and goes on in the screen it returns.
 */
#include "inspecting.h"
#include "inspection_forms/ui/inspections.h"
#include "inspection_forms/ui/options.h"
#include "inspection_forms/ui/quick_start.h"
#include "support/peers.h"
#include "widgets/rows_view.h"
#include "widgets/time_box.h"

namespace korvane::test {
namespace {

const Kind& food = kind(KindId::food);

/// The screen that `start` hands over to when its button `caption` is pressed.
std::unique_ptr<Screen> successor(Screen& start, const QString& caption)
{
    // The signal carries a bare pointer, and this takes ownership of it, so the caller ends up
    // owning the new screen.
    std::unique_ptr<Screen> next;
    // Connected without a context object, the lambda runs directly within the emit, so a hand-over
    // during the click has filled next by the time it is looked at.
    const auto watch = QObject::connect(&start, &Screen::handed_over, [&](Screen* screen) { next.reset(screen); });
    click(start, caption);
    // The lambda holds a reference to the local next. Were it still connected after the return, a
    // second press on the same start screen would write into a variable that is gone.
    QObject::disconnect(watch);
    if (!next)
        throw std::runtime_error("No screen followed.");
    show(*next);
    return next;
}

QString text_of(const QWidget& root, const QString& name)
{
    return find<QLineEdit>(root, name).text();
}

} // namespace

TEST(Chooser, OffersWhatTheAgencyMayStillModify)
{
    TestInstallation site;
    const Establishment diner = site.add_licensed();
    // The three ages and the sent mark separate two rules. A State agency is offered what has not
    // been sent, however old, so Old at 30 days stays and Sent drops out. A Local agency is
    // offered what is at most 29 days old, sent or not, so Sent stays and Old drops out.
    site.add_report(KindId::food, diner, {.inspdate = site.today().addDays(-29), .name = "Sent", .trans = true});
    site.add_report(KindId::food, diner, {.inspdate = site.today().addDays(-1), .name = "Fresh"});
    site.add_report(KindId::food, diner, {.inspdate = site.today().addDays(-30), .name = "Old"});

    for (const auto& [agency, listed] : {std::pair("State", "Old Fresh"), {"Local", "Sent Fresh"}}) {
        update_setup(site.db(), {{"agcytype", agency}});
        Inspections chooser(site, food);
        show(chooser);
        auto& reports = find<RowsView>(chooser, "Completed Reports");
        EXPECT_EQ(column_texts(reports, "Establishment").join(u' '), listed);
        EXPECT_FALSE(is_enabled(chooser, "Modify Report"));

        // Rows run from the oldest date to the newest, so row 1 is Fresh for both agencies.
        // Choosing a report enables its modification and blocks the buttons for a new one.
        reports.set_current_row(1);
        EXPECT_FALSE(is_enabled(chooser, "Full"));
        site.user.expect_message("no outstanding violations");
        EXPECT_EQ(successor(chooser, "Modify Report")->windowTitle(), "Food & Beverage Inspection (Modify): Fresh; ");

        // On the chosen row, on another one and below the rows.
        const auto middle = [&](int row) { return reports.visualRect(reports.model()->index(row, 0)).center(); };
        for (const QPoint place : {middle(1), middle(0), QPoint(4, reports.viewport()->height() - 4)}) {
            // The right click of the pass before has cleared the selection, so it is made anew for
            // each place.
            reports.set_current_row(1);
            right_click(*reports.viewport(), place);
            EXPECT_FALSE(is_enabled(chooser, "Modify Report")) << place.y();
            EXPECT_TRUE(is_enabled(chooser, "Full")) << place.y();
            EXPECT_TRUE(reports.selectionModel()->selectedRows().isEmpty()) << place.y();
        }
    }
}

TEST(Chooser, StartsANewReportWithTheTypedDateAndTheTimeOfTheClick)
{
    TestInstallation site;
    site.add_licensed({.name = "Diner"});
    Inspections chooser(site, food);
    show(chooser);
    click(chooser, "Follow-Up");
    type(chooser, "Date:", "6/12/2026");
    // The clock moves only after the chooser is shown. The 14:05 expected below therefore proves
    // that the time is read at the press of New Report and not when the window opened.
    site.fixed_clock.moment.setTime({14, 5});

    auto screen = successor(chooser, "New Report");
    click(*screen, "Select Record");
    EXPECT_EQ(screen->windowTitle(), "Food & Beverage Follow-Up Inspection: Diner");
    open_tab(*screen, "Inspection Details");
    EXPECT_EQ(text_of(*screen, "Date:") + ' ' + text_of(*screen, "Time:"), "06/12/2026 14:05:00");

    // Typed times are taken whole, here into the minutes that a click put in hand.
    click(chooser, "Use");
    auto& time = find<TimeBox>(chooser, "Time:");
    click_character(time, 4);
    QTest::keyClicks(&time, "7:45");
    screen = successor(chooser, "New Report");
    open_tab(*screen, "Inspection Details");
    EXPECT_EQ(text_of(*screen, "Time:"), "07:45:00");

    click(*screen, "Use New Time");
    auto& new_time = find<TimeBox>(*screen, "New Time");
    click_character(new_time, 1);
    QTest::keyClicks(&new_time, "17:30");
    EXPECT_EQ(text_of(*screen, "Time:"), "17:30:00");
    QTest::keyClick(&new_time, Qt::Key_Return);
    // A click at character 6 lands in the seconds, and two digits without a colon replace that
    // part alone: 17:30:00 becomes 17:30:15. The colon in the entry before made it a whole time.
    click_character(new_time, 6);
    QTest::keyClicks(&new_time, "15");
    EXPECT_EQ(text_of(*screen, "Time:"), "17:30:15");
}

// The office's files can bring a NUL in a name, which once cut the texts of the appointment there.
TEST(Options, AFollowUpTakesTheTypedTimesAndEveryTextWhole)
{
    TestInstallation site;
    site.settings().calendar_process.clear();
    InspectionHeader saved;
    // The NUL is added as a QChar because a NUL inside the literal would end the conversion to
    // QString there.
    saved.name = QString("Diner") + QChar(0) + " East";
    saved.addr1 = "1 Main";
    saved.city = "Ely";
    Options dialog(site, nullptr, food, saved);
    show(dialog);
    type(dialog, "Schedule Date", "06/16/2026");
    auto& start = find<TimeBox>(dialog, "Start Time");
    click_character(start, 3);
    QTest::keyClicks(&start, "9:15");
    auto& end = find<TimeBox>(dialog, "End Time");
    click_character(end, 4, true);
    QTest::keyClicks(&end, "1030");
    click(dialog, "Add to Outlook Calendar");
    FakeDesktop::answer_now();

    ASSERT_EQ(site.fake_desktop.opened.size(), 1);
    // The calendar file holds UTC while the dialog takes local time, so the expected value depends
    // on the machine's zone. At seven hours behind UTC, 9:15 becomes 16:15:00+00:00.
    const auto utc = [](QTime time) {
        return QDateTime({2026, 6, 16}, time).toUTC().toString("yyyy-MM-dd HH:mm:ss+00:00");
    };
    // Unpacking into a single name makes the script fail unless the file has exactly one event.
    // The NUL comes back as U+FFFD with the text after it intact, and the last line break is that
    // of print.
    EXPECT_EQ(run_python(R"(
import icalendar, sys
e, = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read()).walk('VEVENT')
print(e['DTSTART'].dt, e['DTEND'].dt, e['LOCATION'], e['DESCRIPTION'].split('\n')[0], sep='|'))",
                         {site.fake_desktop.opened[0].toLocalFile()}),
              utc({9, 15}) + '|' + utc({10, 30}) + "|Diner\uFFFD East, Ely|Diner\uFFFD East, 1 Main, Ely\n");
}

TEST(QuickStart, SelectsTheDueSubfacilityOfItsOwnKind)
{
    TestInstallation site;
    site.add_licensed();
    const Establishment resort = site.add_licensed({.name = "Resort"});
    site.db().insert("subfacility",
                     Subfacility{.estab = resort.estab, .facility_id = 2, .master_id = 4, .desc = "Spa"});
    // Both records share facility number 2 and differ in master_id, so a lookup by number alone
    // could return Spa. The food kind has to lead to Bar.
    site.db().insert("subfacility",
                     Subfacility{.estab = resort.estab, .facility_id = 2, .master_id = 1, .desc = "Bar"});
    site.add_report(KindId::food, resort, {.sub_num = 2}, {{.order_num = "A"}});

    QuickStart start(site, {.kind = &food, .type = "Food Inspection", .licennum = resort.estab, .sub_num = 2});
    show(start);
    site.user.expect_message("There is 1 outstanding order for this establishment sub-facility.");
    const auto screen = successor(start, "New Report");
    EXPECT_EQ(screen->windowTitle(), "Food & Beverage Full Inspection: Resort; Sub-Facility: Bar");
    EXPECT_EQ(text_of(*screen, "Estab ID:"), resort.estab);
    EXPECT_FALSE(is_enabled(*screen, "Select Record"));
    EXPECT_TRUE(is_enabled(*screen, "Edit Record"));
}

TEST(Subfacilities, AreNumberedPastEveryReportAndChosenForTheReport)
{
    TestInstallation site;
    const Establishment resort = site.add_licensed({.name = "Resort"});
    // No sub-facility is on record yet, so the numbers come from the reports of the chosen type:
    // none gives 1 for lodging, 5 gives 6 for food, and 99 leaves nothing for the pool although
    // lower numbers are unused.
    site.add_report(KindId::food, resort, {.sub_num = 5});
    site.add_report(KindId::pool, resort, {.sub_num = 99});
    OrderForm screen(site, new_start(site, food));
    show(screen);

    const auto manage = [&] { click(screen, "Manage Sub-Facilities"); };
    in_dialog("subfacilityadd", manage, [&](QWidget& manager) {
        open_tab(manager, "New Sub-Facility");
        choose(manager, "Type:", "Lodging");
        click(manager, "Get Number...");
        EXPECT_EQ(text_of(manager, "Sub-Facility Number:"), "1");
        // Get Number is not pressed for this type; choosing it is enough to bring the message.
        site.user.expect_message("All 99 sub-facility numbers");
        choose(manager, "Type:", "Swimming Pool/Spa");
        EXPECT_FALSE(is_enabled(manager, "OK"));

        choose(manager, "Type:", "Food & Beverage");
        for (const char* description : {"Bar", "Deli"}) {
            click(manager, "Get Number...");
            type(manager, "Description:", description);
            click(manager, "OK");
        }
        open_tab(manager, "Sub-Facilities");
        EXPECT_EQ(column_texts(find<RowsView>(manager), "Facility ID"), (QStringList{"6", "7"}));
    });
    // The refusal has to come first: it leaves both records, so the second pass can mark row 0
    // again. Deletion only sets isdeleted, which is why the count filters on it.
    for (const Answer answer : {Answer::no, Answer::yes}) {
        in_dialog("subfacilityadd", manage, [&](QWidget& manager) {
            set_cell(manager, "Assigned Sub-Facilities", 0, "Delete", true);
            site.user.expect_question("marked for deletion", answer);
            click(manager, "Close");
        });
        EXPECT_EQ(site.count("subfacility", "NOT isdeleted"), answer == Answer::no ? 2 : 1);
    }

    const auto select = [&] { click(screen, "Select Record"); };
    in_dialog("subfacilityfound", select, [](QWidget& chooser) { EXPECT_FALSE(is_enabled(chooser, "Accept")); });
    EXPECT_EQ(screen.windowTitle(), "Food & Beverage Inspection For:");
    // Bar, in row 0, was deleted above, so the first row is now Deli.
    in_dialog("subfacilityfound", select, [](QWidget& chooser) {
        find<RowsView>(chooser).set_current_row(0);
        click(chooser, "Accept");
    });
    EXPECT_EQ(screen.windowTitle(), "Food & Beverage Full Inspection: Resort; Sub-Facility: Deli");
}

} // namespace korvane::test

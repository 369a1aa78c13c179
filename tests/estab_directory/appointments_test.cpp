/*
 * Checks the text of calendar entries and the dialog that hands them to a calendar program. The
 * add button checks the times, then whether a calendar program runs, then writes the entry to a
 * file and passes it to the desktop. Success is announced once the desktop has answered, which it
 * does when FakeDesktop::answer_now() is called, so the state before and after can be told apart.
 */
#include "estab_directory/appointments/ui/outlook.h"
#include "platform/paths.h"
#include "support/driving.h"
#include "support/peers.h"
#include "support/test_installation.h"

#include "widgets/time_box.h"

namespace korvane::test {

TEST(Appointments, EachSortHasItsText)
{
    Establishment e{.name = "Inn",
                    .addr1 = "1 Main",
                    .city = "Ashgrove",
                    .fone = "555",
                    .o_corp = "Corp",
                    .olname = "Roe",
                    .ofname = "Al"};
    InspectionHeader header{.tier1 = 1, .tier2 = 2, .tiernon = 3, .score = 104};
    // The follow-up texts take address and owner from the report's header, so the establishment's
    // fields are copied there.
    copy_fields(e.fields(), header.fields());
    const Visit visit{.outlooknotes = " Ring twice "};
    const auto follow_up = [&](KindId id) { return follow_up_inspection(kind(id), header, visit).body; };
    const QString address = "Inn, 1 Main, Ashgrove\n";
    const QString owner = address + "Corporation Name: Corp\nOwner Name: Al Roe\nPhone: 555\n\n";

    // The licensed text gives corporation and owner without labels, the non-licensed one with
    // them. Notes are trimmed, and the blank lines stay when there are none.
    EXPECT_EQ(scheduled_inspection(e, Directory::licensed, visit).body,
              address + "Corp\nAl Roe\nPhone: 555\n\n\n\nRing twice");
    EXPECT_EQ(scheduled_inspection(e, Directory::non_licensed, {}).body,
              address + "Corporation Name:Corp\nOwner Name: Al Roe\nPhone: 555\n\n\n\n");
    EXPECT_EQ(follow_up(KindId::food),
              owner + "Previous Priority 1: 1\nPrevious Priority 2: 2\nPrevious Priority 3: 3\n\nRing twice");
    // The score is shown as 100 less the stored 104, so it can fall below zero.
    EXPECT_EQ(follow_up(KindId::lodging), owner + "Previous Inspection Score: -4\n\nRing twice");
    EXPECT_EQ(follow_up(KindId::pool), owner + "Ring twice");
}

TEST(Appointments, SuccessIsAnnouncedOnlyOnceACalendarProgramTookTheEntry)
{
    TestInstallation site;
    Outlook dialog(site, nullptr, Directory::licensed, site.add_licensed({.name = "Inn"}));
    show(dialog);
    const auto refused = [&](const QString& reason) {
        site.user.expect_message(reason);
        click(dialog, "Add to Outlook Calendar");
        FakeDesktop::answer_now();
        EXPECT_EQ(site.user.notices, QStringList());
    };

    find<TimeBox>(dialog, "End Time").set_time({10, 30, 45});
    refused("Invalid start time");
    find<TimeBox>(dialog, "End Time").set_time({11, 15});
    refused("You must have Microsoft Outlook accessible");
    site.fake_desktop.running = {"OUTLOOK.EXE"};
    site.fake_desktop.can_open = false;
    refused("No calendar program took the appointment. It is kept in the file\n" +
            QDir::toNativeSeparators(site.folder() + "/appointments/2026-06-15_"));
    ASSERT_EQ(site.fake_desktop.opened.size(), 1);
    EXPECT_TRUE(QFile::exists(site.fake_desktop.opened[0].toLocalFile()));

    site.fake_desktop.opened.clear();
    site.fake_desktop.can_open = true;
    site.settings().calendar_process.clear();
    click(dialog, "Add to Outlook Calendar");
    // Two clicks before any answer must make two files; with one name for both, the second entry
    // would overwrite the first.
    click(dialog, "Add to Outlook Calendar");
    EXPECT_EQ(site.user.notices, QStringList()) << "before the calendar program has answered";
    FakeDesktop::answer_now();
    EXPECT_EQ(site.user.notices.value(0), "Calendar entry was successful...");
    ASSERT_EQ(site.fake_desktop.opened.size(), 2);
    EXPECT_NE(site.fake_desktop.opened[0], site.fake_desktop.opened[1]);
    const QString entry = read_file(site.fake_desktop.opened[0].toLocalFile());
    for (const char* line : {"SUMMARY:Scheduled Inspection", "LOCATION:Inn\\, Ashgrove", "CATEGORIES:10"})
        EXPECT_TRUE(entry.contains(line)) << entry;
}

TEST(Appointments, TypedHoursAndMinutesAreTaken)
{
    TestInstallation site;
    site.fixed_clock.moment = {{2026, 6, 15}, {21, 45}};
    Outlook dialog(site, nullptr, Directory::licensed, site.add_licensed({.name = "Inn"}));
    show(dialog);

    // Where the inspector clicks into the box before typing: on the hour, on its first digit, on the minute.
    struct Case {
        const char* box;
        int character;
        const char *typed, *taken;
    };
    // Characters count from 0 in HH:mm, so 0 and 1 are the hour, 3 and 4 the minute. The cases
    // build on one another: the 20 typed on the minute meets the 18 left by 18:05 and gives 18:20.
    // A full time typed on the minute, as 9:15 is, still sets the hour.
    for (const Case c : {Case{"Start Time", 1, "17:30", "17:30"},
                         {"End Time", 0, "18:05", "18:05"},
                         {"Start Time", 4, "9:15", "09:15"},
                         {"End Time", 3, "20", "18:20"},
                         {"End Time", 1, "0820", "08:20"}}) {
        auto& box = find<TimeBox>(dialog, c.box);
        click_character(box, c.character);
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.time().toString("HH:mm"), c.taken) << c.box << " " << c.typed;
    }

    // What is typed is what the button takes: here an end that is not after the start.
    site.user.expect_message("Invalid start time");
    // Start Time was left at 09:15 above, so this makes the end equal to it.
    auto& end = find<TimeBox>(dialog, "End Time");
    click_character(end, 3);
    QTest::keyClicks(&end, "09:15");
    click(dialog, "Add to Outlook Calendar");
}

TEST(Appointments, ATimeThatTheDayLacksIsRefused)
{
    // The clocks of Chicago go from 02:00 to 03:00 on that day.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "America/Chicago");
    tzset();
    // Puts TZ back however the case ends, since a failed ASSERT returns early. A null zone means
    // the variable was not set, which differs from set but empty; tzset() makes the C library read
    // it again.
    const auto restore = qScopeGuard([&] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });

    TestInstallation site;
    // With no calendar process named, the check for a running program does not stop the entry.
    site.settings().calendar_process.clear();
    Outlook dialog(site, nullptr, Directory::licensed, site.add_licensed({.name = "Inn"}));
    show(dialog);
    type(dialog, "Schedule Date", "03/14/2027");
    const auto add = [&](const char* start, const char* end) {
        type(dialog, "Start Time", start);
        type(dialog, "End Time", end);
        click(dialog, "Add to Outlook Calendar");
        FakeDesktop::answer_now();
    };
    // The times from 02:00 up to 03:00 do not exist on this day. The pairs cover a missing start,
    // a missing end and both.
    for (const auto& [start, end] : {std::pair("02:30", "03:15"), {"01:30", "02:00"}, {"02:10", "02:50"}}) {
        site.user.expect_message("Invalid start time or endtime for this appointment");
        add(start, end);
    }
    EXPECT_TRUE(site.fake_desktop.opened.isEmpty());

    // 01:30 is still six hours behind UTC and 03:15 only five, so the entry runs from 07:30 to
    // 08:15 UTC, 45 minutes. The Python unpacking fails unless the file holds exactly one event.
    add("01:30", "03:15");
    ASSERT_EQ(site.fake_desktop.opened.size(), 1);
    EXPECT_EQ(run_python(R"(
import icalendar, sys
e, = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read()).walk('VEVENT')
print(e['DTSTART'].dt, e['DTEND'].dt))",
                         {site.fake_desktop.opened[0].toLocalFile()}),
              "2027-03-14 07:30:00+00:00 2027-03-14 08:15:00+00:00\n");
}

} // namespace korvane::test

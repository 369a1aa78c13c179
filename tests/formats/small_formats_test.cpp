/*
 * Holds three formats to an outside measure: calendar entries are parsed by Python's icalendar
 * module, GIFs are decoded again by Qt, and version resources are read from a DLL in the source
 * tree. Each test builds its input, runs one function on it and compares what comes back. Bad
 * input must end in a Failure or an empty result.
 */
#include "formats/appointment.h"
#include "formats/gif.h"
#include "formats/version_resource.h"
#include "platform/atomic_file.h"
#include "platform/failure.h"
#include "platform/paths.h"
#include "support/folders.h"
#include "support/peers.h"
#include "support/printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

TEST(Appointment, PeerReadsEveryProperty)
{
    // At six hours behind UTC, 09:30 must reach the peer as 15:30 UTC. The reminder of 4320
    // minutes is 3 * 24 * 60, hence the trigger of minus three days.
    const QDateTime start({2026, 3, 4}, {9, 30}, Qt::OffsetFromUTC, -6 * 3600);
    // The 90 accented letters take 180 bytes in UTF-8, more than one calendar line holds, so the
    // text has to be folded without splitting a letter. Trailing blanks, an empty line, a
    // semicolon and a comma must also survive.
    const QString body = "Phone: 555  \n\n" + QString(90, u'é') + "; a, b";
    const QByteArray entry = to_icalendar({"Visit", "Café, Ely", body, start, start.addSecs(3600), 4320,
                                           Importance::high, BusyStatus::out_of_office, "10"},
                                          start);
    EXPECT_EQ(run_python(R"(
import icalendar, sys
e, = icalendar.Calendar.from_ical(sys.argv[1]).walk('VEVENT')
print(e['SUMMARY'], e['LOCATION'], e['DTSTART'].dt, e['DTEND'].dt, e.walk('VALARM')[0]['TRIGGER'].dt, e['PRIORITY'],
      e['X-MICROSOFT-CDO-BUSYSTATUS'], *e['CATEGORIES'].cats, e['DESCRIPTION'], sep='|'))",
                         {entry}),
              "Visit|Café, Ely|2026-03-04 15:30:00+00:00|2026-03-04 16:30:00+00:00|-3 days, 0:00:00|1|OOF|10|" + body +
                  '\n');
}

TEST(Appointment, EveryTextArrivesWholeWithWhatTextCannotHoldReplacedVisibly)
{
    const QDateTime start({2026, 3, 4}, {9, 30}, Qt::UTC);
    const auto with = [](const char* before, QChar control, const char* after) {
        return QString(before) + control + after;
    };
    const QString location = with("Inn", QChar(0), ", Ely");
    // The breaks "\r\n", "\r" and "\n" must each arrive as one "\n" and the tab as itself. The
    // other controls each become U+FFFD.
    const QString body = with("Inn, 1 Main", QChar(0x0B), ", Ely\r\nOwner") + with("\tAl", QChar(0x1B), " Roe") +
                         with("\rPhone: 555", QChar(0x7F), "") + with("\nRing", QChar(0x90), " twice");
    const QByteArray entry =
        to_icalendar({with("Visit", QChar(0x07), ""), location, body, start, start.addSecs(3600), 10}, start);
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative and fail.
    // DEL (0x7F) passes this check, so only the peer's output below proves its replacement.
    for (const char byte : entry)
        EXPECT_TRUE(uchar(byte) >= 0x20 || byte == '\r' || byte == '\n' || byte == '\t') << int(byte);
    EXPECT_EQ(run_python(R"(
import icalendar, sys
e, = icalendar.Calendar.from_ical(sys.argv[1]).walk('VEVENT')
print(e['SUMMARY'], e['LOCATION'], e['DESCRIPTION'], e.walk('VALARM')[0]['DESCRIPTION'], sep='|'))",
                         {entry}),
              "Visit\uFFFD|Inn\uFFFD, Ely|Inn, 1 Main\uFFFD, Ely\nOwner\tAl\uFFFD Roe\nPhone: 555\uFFFD\nRing\uFFFD "
              "twice|Visit\uFFFD\n");
}

TEST(Gif, KeepsFewColoursExactlyAndPutsThemOnWhite)
{
    QImage image(33, 7, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QImage expected(image.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    // One pixel per column gives 33 colours beside the background, few enough for a GIF palette to
    // hold exactly.
    for (int x = 0; x < image.width(); ++x) {
        image.setPixel(x, x % 7, qRgb(x, 3 * x, 200));
        expected.setPixel(x, x % 7, qRgb(x, 3 * x, 200));
    }
    const QByteArray gif = to_gif(image);
    EXPECT_TRUE(QImage::fromData(gif, "GIF").convertToFormat(QImage::Format_RGB32) == expected);
    EXPECT_TRUE(gif.endsWith(';'));
    EXPECT_THROW(to_gif({}), Failure);
}

TEST(VersionResource, ListsTheStandardItemsInOrder)
{
    const auto resource = read_version_resource(source_folder() + "/tests/formats/data/versioned.dll");
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->items, (QList<VersionResource::Item>{{"Company Name", "Korvane"}, {"Product Version", "1.2"}}));
    EXPECT_EQ(resource->language, "English (United States)");
    EXPECT_FALSE(read_version_resource(source_folder() + "/CMakeLists.txt"));
}

TEST(VersionResource, SurvivesDamageToAnyByte)
{
    const QByteArray whole = read_file(source_folder() + "/tests/formats/data/versioned.dll");
    const QTemporaryDir folder;
    QFile file(folder.filePath("damaged.dll"));
    // Unbuffered, so that each damaged copy is on disk before the reader opens the file by name.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    int failures = 0;
    for (int offset = 0; offset < whole.size(); ++offset) {
        for (const char byte : {'\x00', '\x07', '\xFF'}) {
            QByteArray damaged = whole;
            damaged[offset] = byte;
            // Every copy has the same length, so writing from the start replaces the one before
            // completely.
            ASSERT_TRUE(file.seek(0) && file.write(damaged) == whole.size());
            try {
                read_version_resource(file.fileName());
            } catch (const Failure& failure) {
                EXPECT_TRUE(failure.text().contains(file.fileName()));
                ++failures;
            }
        }
    }
    // Many damaged bytes may go unnoticed, but with no failure at all the check of the message
    // above would never have run.
    EXPECT_GT(failures, 0);
}

} // namespace
} // namespace korvane::test

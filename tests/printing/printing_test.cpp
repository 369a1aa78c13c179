/*
 * Lays text out on pages and checks the outcome at three depths: the texts that a Document reports
 * for each page, the text read back from a written PDF, and what the preview dialog shows and
 * prints. The pager tests share one path: bands are added in order, sometimes after reserve has
 * used up most of a page, and finish on the moved pager yields the Document. Where a page has to
 * be nearly full, the heights are taken from the pager's own room instead of from a known page
 * size. Tests that need a database or a disk build their own TestInstallation.
 */
#include "printing/listing.h"
#include "printing/my_preview.h"
#include "printing/output.h"
#include "records/text.h"
#include "support/driving.h"
#include "support/peers.h"
#include "support/test_installation.h"

namespace korvane::test {
namespace {

// The PDF and preview tests both print this listing. Its rows come from food_ord of the
// installation passed in, and the PDF test searches for the wording of one of them.
Document catalogue_listing(TestInstallation& site)
{
    QueryRows rows(site.db(), {"food_ord"}, {{"Number", "order_num", 14}, {"Order", "desc", 70}, {"Row", "rowid", 5}});
    return listing(site, {"Food Catalogue", {"Every order"}}, rows);
}

} // namespace

TEST(Wrapping, NoLineIsTooWideAndNoCharacterIsLost)
{
    // Covers an accented letter, two line ends in a row, and sixty letters without a space, which
    // offer no gap between words to break at.
    const QString text = "Keep the café's walk-in cooler clean.\r\n\r\n" + QString(60, u'W') + " end";
    const QStringList lines = wrap_text(text, {}, 80);
    // The hundredth above 80 allows for rounding when the widths of the characters are added up.
    for (const QString& line : lines)
        EXPECT_LE(text_width(line, {}), 80.01) << line;
    // Spaces may vanish where a line is broken, and simplified turns the line ends into spaces.
    // Both sides therefore drop their spaces, and what remains must agree character for character.
    EXPECT_EQ(lines.join("").remove(u' '), text.simplified().remove(u' '));
    EXPECT_TRUE(lines.contains(""));
}

TEST(Pager, ALongTextFlowsAcrossPagesUnderItsGroupHeading)
{
    QStringList lines;
    for (int number = 0; number < 200; ++number)
        lines << QString("line %1").arg(number);
    Pager pager({});
    pager.begin_group({section_band("Comment")});
    // All 200 lines are one cell of one band, so the pager has to split within a band and not just
    // between bands.
    pager.add({.cells = {{lines.join(u'\n')}}});
    const Document document = std::move(pager).finish();

    ASSERT_EQ(document.sheets.size(), 4u);
    // Comparing the whole list in order catches a line that is lost, printed twice or misplaced at
    // a page break.
    EXPECT_EQ(document.text().split(u'\n').filter("line "), lines);
    for (int page = 0; page < document.page_count(); ++page) {
        const QStringList texts = document.page_texts(page);
        EXPECT_EQ(texts.first(), page == 0 ? "Comment" : "Comment (continued)");
        // "Comment (continued)" contains "Comment" as well, so a count of one means that a page
        // has exactly one of the two headings.
        EXPECT_EQ(texts.filter("Comment").size(), 1) << page;
    }
    EXPECT_EQ(document.page_texts(1).last(), "Page 2 of 4");
}

TEST(Pager, AHeadingNeverEndsAPage)
{
    Pager pager({});
    // Uses up all but 30 of the first page, too little for the heading together with a line below
    // it.
    pager.reserve(pager.room() - 30);
    pager.begin_group({section_band("Orders")});
    pager.add({.cells = {{"first\nsecond"}}});
    const Document document = std::move(pager).finish();

    EXPECT_EQ(document.page_texts(1), QStringList({"Orders", "first", "second", "Page 2 of 2"}));
    // The one text left on the first page is its page number. A second would be the heading,
    // stranded without its rows.
    EXPECT_EQ(document.page_texts(0).size(), 1);
}

TEST(Pager, AClosingBandTakesAlongTheEndOfWhatComesBeforeIt)
{
    // Two lines are few enough to move as a whole, while twelve have to be divided between the
    // pages.
    for (const int count : {2, 12}) {
        QStringList lines;
        for (int number = 0; number < count; ++number)
            lines << QString("line %1").arg(number);
        Pager pager({});
        // The 150 that remain hold the heading and a few lines, but not those and the band of 100
        // that follows.
        pager.reserve(pager.room() - 150);
        pager.begin_group({section_band("Comment")});
        pager.add({.cells = {{lines.join(u'\n')}}});
        pager.end_group();
        pager.add({.cells = {{"Signatures"}}, .min_height = 100, .keep_with_previous = true});
        const Document document = std::move(pager).finish();

        ASSERT_EQ(document.page_count(), 2) << count;
        EXPECT_EQ(document.text().split(u'\n').filter("line "), lines);
        const QStringList first = document.page_texts(0);
        const QStringList second = document.page_texts(1);
        // The heading counts as continued only if part of its text stayed behind. With two lines
        // nothing did, so the second page begins with the plain heading.
        EXPECT_EQ(second.first(), count == 2 ? "Comment" : "Comment (continued)") << count;
        EXPECT_TRUE(second.contains("Signatures")) << count;
        if (count == 2) {
            EXPECT_FALSE(first.contains("Comment")) << "a short text moves whole, with its heading";
        } else {
            EXPECT_GE(first.filter("line ").size(), 3) << "a long one leaves its beginning where there is room";
            EXPECT_GE(second.filter("line ").size(), 3);
        }
    }
}

TEST(Pager, LeavesOutTheSpaceBeforeABandAtTheTopOfAPage)
{
    Pager pager({});
    pager.add({.cells = {{"first"}}});
    pager.page_break();
    // Measured right after the break, so this is the room of a page with nothing on it yet.
    const qreal room = pager.room();
    // The two bands fill the page exactly: room - 100 and then 100. If the 30 of space were
    // counted at the top of the page, "last" would be pushed on to a third page.
    pager.add({.cells = {{"spaced"}}, .space_before = 30, .min_height = room - 100});
    pager.add({.cells = {{"last"}}, .min_height = 100});
    const Document document = std::move(pager).finish();

    ASSERT_EQ(document.page_count(), 2);
    EXPECT_EQ(document.page_texts(1), QStringList({"spaced", "last", "Page 2 of 2"}));
}

TEST(Listing, RepeatsTheLineOfARunOfRowsOnEachPageThatItGoesOnTo)
{
    // Runs of several lengths, so that some begin at the top of a page and some go on over one or two.
    std::vector<QVariantList> values;
    const std::vector<std::pair<const char*, int>> runs = {
        {"ASHGROVE", 70}, {"BEXLEY", 3}, {"CRANLEY", 120}, {"DALE", 1}};
    for (const auto& [city, count] : runs) {
        for (int number = 0; number < count; ++number)
            values.push_back({"ALDERMOOR", city, QString("%1 %2").arg(city).arg(number)});
    }
    ValueRows rows({{"County"}, {"City"}, {"Name", {}, 20}}, values);
    TestInstallation site;
    // The 2 takes County and City out of the rows and into the line above them, as in "Aldermoor ›
    // Dale".
    const Document document = listing(site, {"Directory", {}, letter_landscape, 2}, rows);
    ASSERT_GE(document.page_count(), 4);

    QStringList begun;
    int continued = 0;
    for (int page = 0; page < document.page_count(); ++page) {
        QString group; // the line that the rows of the page stand under, as printed
        for (const QString& text : document.page_texts(page)) {
            if (text.startsWith("Aldermoor  \u203a  ")) {
                group = text;
                if (text.endsWith(" (continued)")) {
                    ++continued;
                    // Chopping 12 characters removes " (continued)" with its leading space, which
                    // leaves the line as it was first printed.
                    EXPECT_TRUE(begun.contains(text.chopped(12))) << "a run not yet begun: " << text.toStdString();
                } else {
                    EXPECT_FALSE(begun.contains(text)) << text.toStdString();
                    begun << text;
                }
            } else if (const QString city = text.section(u' ', 0, 0);
                       text.size() > city.size() && city == city.toUpper()) {
                // A row is known by its first word in capitals with more after it, such as "DALE
                // 0"; the page number begins with "Page" and is passed over. Since group starts
                // empty on each page, a row printed before any line fails here.
                EXPECT_TRUE(group.startsWith("Aldermoor  \u203a  " + proper_case(city)))
                    << text.toStdString() << " on page " << page + 1 << " under " << group.toStdString();
            }
        }
    }
    EXPECT_EQ(begun.size(), 4);
    EXPECT_GE(continued, 2);
    EXPECT_EQ(document.text().split(u'\n').filter("CRANLEY ").size(), 120) << "no row is printed twice";
}

TEST(Pdf, CountsThePagesOfJoinedDocumentsOnceFromFirstToLast)
{
    // The break comes only between pages, so the loop runs count - 1 times and a count of 1 makes
    // no break at all.
    const auto pages = [](int count, const QString& footer) {
        Pager pager({.footer = footer});
        for (int page = 1; page < count; ++page) {
            pager.add({.cells = {{footer}}});
            pager.page_break();
        }
        pager.add({.cells = {{footer}}});
        return std::move(pager).finish();
    };
    // The three parts have 2, 1 and 2 pages and were each finished on their own, so their numbers
    // have to run on to 5 after joining.
    Document document = pages(2, "Report");
    document.append(pages(1, "Form"));
    document.append(pages(2, "Appendix"));

    TestInstallation site;
    const QString path = site.root.filePath("joined.pdf");
    write_file(site.disk(), path, to_pdf(document));
    QStringList printed = pdf_text(path).split(u'\f');
    printed.removeAll("");
    ASSERT_EQ(printed.size(), 5);
    for (int page = 0; page < 5; ++page) {
        const QString place = QString("Page %1 of 5").arg(page + 1);
        EXPECT_TRUE(printed[page].contains(place)) << printed[page].toStdString();
        // A second " of " would mean that a part's own count, such as "Page 1 of 2", is still
        // printed beside the joint one.
        EXPECT_EQ(printed[page].count(" of "), 1) << place;
        EXPECT_TRUE(document.page_texts(page).contains(place));
    }
}

TEST(Pdf, HasItsPropertiesAndSearchableText)
{
    TestInstallation site;
    const QString path = site.root.filePath("list.pdf");
    // The accent, the brackets and the ampersand are characters that need care inside a PDF:
    // brackets delimit its strings, and an ampersand is special in XML.
    write_file(site.disk(), path, to_pdf(catalogue_listing(site), {.author = "Inés (RS)", .subject = "Bar & Grill"}));

    const QString info = run_peer("pdfinfo", {path}).simplified();
    // Only author and subject are passed in, so the title has to come from the listing itself.
    for (const char* expected : {"Title: Food Catalogue", "Author: Inés (RS)", "Subject: Bar & Grill", "(letter)"})
        EXPECT_TRUE(info.contains(expected)) << info;
    EXPECT_TRUE(pdf_text(path).contains("Hold hot food at 135 degrees F or above."));
}

TEST(Preview, MovesThroughThePagesAndPrintsThemAll)
{
    TestInstallation site;
    const Document document = catalogue_listing(site);
    // arg replaces both %1 at once, so five pages give "5 of 5".
    const QString last_page = QString("%1 of %1").arg(document.sheets.size());
    const QString path = site.root.filePath("printed.pdf");
    // The expectations are used in order: the first print gets no printer, the second a file. The
    // dialog must stay usable after the first.
    site.user.expect_printer(std::nullopt);
    site.user.expect_printer(path);

    in_dialog(
        "MyPreview", [&] { preview(site, nullptr, document); },
        [&](QWidget& dialog) {
            click(dialog, "Last Page");
            EXPECT_TRUE(shows(dialog, last_page));
            click(dialog, "Print");
            click(dialog, "Print");
        });
    EXPECT_TRUE(pdf_text(path).contains("Page " + last_page));
}

} // namespace korvane::test

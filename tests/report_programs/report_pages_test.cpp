/*
 * Renders reports of different lengths to PDF and measures where their words stand, to see that
 * page breaks fall well. printed_report builds a report and reduces each printed page to its body
 * words, find_word locates the marks of the closing block, and the test compares their positions.
 * Vertical positions grow downwards, so a smaller top is higher on the page.
 */
#include "printing/output.h"
#include "report_programs/inspection_report/layouts/inspection_report.h"
#include "support/peers.h"
#include "support/test_installation.h"

namespace korvane::test {
namespace {

// Where the text of a page lies: below the heading that a following page repeats, above the footer.
constexpr qreal body_top = 60;
constexpr qreal body_bottom = 736;
constexpr qreal page_middle = 396;

/// A report of `count` orders, every third with a comment, and a short general comment, as poppler reads its PDF: the
/// words of each page between its heading and its footer.
std::vector<std::vector<PdfWord>> printed_report(TestInstallation& site, KindId id, int count)
{
    const Kind& of = kind(id);
    const QStringList numbers = site.db().texts("SELECT order_num FROM " + of.catalogue_table + " ORDER BY rowid");
    Inspection report{.kind = &of,
                      .current_insp = {.rptnumber = "KR14260001",
                                       .inspdate = {2026, 6, 1},
                                       .comment = "The kitchen was clean on the whole.",
                                       .name = "Main Cafe",
                                       .closure = 1}};
    for (int place = 0; place < count; ++place) {
        // The modulo starts the catalogue over when count exceeds it; the table must hold at least
        // one row.
        Order order = site.order(id, numbers[place % numbers.size()]);
        // Places 0, 3, 6 and so on get a comment, so 7 orders carry 3 comments and the orders
        // differ in height.
        order.comment = place % 3 == 0 ? "Observed at the back counter; the person in charge was told." : "";
        report.current_orders.push_back(order);
    }
    if (id == KindId::pool)
        report.temp_pool_data = {{.pool_num = "1", .location = "Main", .total = 2, .free = 1.5, .ph = 7.4}};

    const QString path = site.root.filePath("report.pdf");
    write_file(site.disk(), path, to_pdf(inspection_report(site.setup(), finalize(report), std::nullopt)));
    std::vector<std::vector<PdfWord>> pages = pdf_words(path);
    for (std::vector<PdfWord>& page : pages) {
        // Left in, the heading repeated on a following page would pass for content above the
        // closing block, and the footer for text that reaches the lower half.
        std::erase_if(page,
                      [](const PdfWord& word) { return word.box.top() < body_top || word.box.top() > body_bottom; });
    }
    return pages;
}

struct Place {
    std::size_t page;
    qreal top;
};

/// Where `word` first stands, after `before` on the same line if that is given.
std::optional<Place> find_word(const std::vector<std::vector<PdfWord>>& pages, const QString& word,
                               const QString& before = {})
{
    for (std::size_t page = 0; page < pages.size(); ++page) {
        for (std::size_t index = 0; index < pages[page].size(); ++index) {
            // The index check keeps the look back within the page: the first word of a page has no
            // word before it.
            if (pages[page][index].text == word &&
                (before.isEmpty() || (index > 0 && pages[page][index - 1].text == before)))
                return Place{page, pages[page][index].box.top()};
        }
    }
    return std::nullopt;
}

} // namespace

TEST(ReportPages, TheClosingBlockNeverStandsAloneAndNoPageLooksEmpty)
{
    TestInstallation site;
    update_setup(site.db(), {{"print_count", true}, {"fei_form", false}});
    for (const KindId id : {KindId::food, KindId::lodging, KindId::pool}) {
        for (const int count : {1, 5, 7, 9, 12, 13, 30, 60}) {
            const auto pages = printed_report(site, id, count);
            const std::string name = kind(id).short_name.toStdString() + ' ' + std::to_string(count) + " orders";
            // A food report's closing block starts at Order Count, which needs print_count
            // switched on above; for the others the mark is the sentence with "reviewed".
            const auto start = id == KindId::food ? find_word(pages, "Count", "Order") : find_word(pages, "reviewed");
            const auto signatures = find_word(pages, "Responsible");
            // Ends the test if a mark is absent, since both are dereferenced below.
            ASSERT_TRUE(start && signatures) << name;

            EXPECT_EQ(start->page, signatures->page) << name << ": the closing block is split";
            const std::vector<PdfWord>& last = pages[start->page];
            // On the first page the block may begin anywhere; on a later one some word has to end
            // above it.
            EXPECT_TRUE(start->page == 0 ||
                        std::ranges::any_of(last, [&](const PdfWord& word) { return word.box.bottom() < start->top; }))
                << name << ": the closing block stands alone on page " << start->page + 1;
            // The last page is left out, as it may end early. Adding 1 to page rather than taking
            // 1 from the unsigned size keeps the condition right even for no pages.
            for (std::size_t page = 0; page + 1 < pages.size(); ++page) {
                const qreal end =
                    std::ranges::max(pages[page], {}, [](const PdfWord& w) { return w.box.bottom(); }).box.bottom();
                EXPECT_GT(end, page_middle) << name << ": page " << page + 1 << " ends at " << end;
            }
        }
    }
}

} // namespace korvane::test

/*
 * Lays out a set of reference texts for printing, chapter by chapter, turning plain lines into
 * headings, body lines and gaps.
 */
#include "inspection_forms/rules/layouts/reference_document.h"

#include "printing/listing.h"

namespace korvane {
namespace {

/// The texts are plain, and mark their headings by capitals.
bool is_heading(const QString& line)
{
    constexpr int longest = 90;
    // A line without letters, such as "12.5", equals both its upper and its lower case form; the
    // last test keeps it from passing as a heading.
    return line.size() <= longest && line.isUpper() && !line.isLower();
}

void add_text(Pager& pager, const QString& text)
{
    constexpr qreal paragraph_gap = 6;
    qreal gap = paragraph_gap;
    bool after_heading = false;
    for (QString line : text.split(u'\n')) {
        if (line.remove(u'\r').trimmed().isEmpty()) {
            gap = paragraph_gap;
            continue;
        }
        // Only the first line of a run of headings is kept with the next, so a long passage in
        // capitals is not chained together.
        const bool heading = is_heading(line);
        // The exchange uses the gap up: the first line after blank ones gets 6, the lines that
        // follow 0.
        pager.add({.cells = {{.text = line, .style = heading ? print_style::strong : print_style::body}},
                   .padding = 1,
                   .space_before = std::exchange(gap, 0),
                   .keep_with_next = heading && !after_heading});
        after_heading = heading;
    }
}

} // namespace

Document reference_document(Installation& site, const ReferenceTexts& texts)
{
    Pager pager = report_pager(site, {texts.title});
    bool first = true;
    for (const ReferenceTexts::Chapter& chapter : texts.chapters) {
        const QString text = texts.all_texts(site.db(), chapter).join("\n\n");
        if (text.trimmed().isEmpty())
            continue;
        // Breaks only before a second or later printed chapter, so skipped empty ones leave no
        // blank page.
        if (!std::exchange(first, false))
            pager.page_break();
        pager.begin_group({section_band(chapter.caption)});
        add_text(pager, text);
        pager.end_group();
    }
    return std::move(pager).finish();
}

} // namespace korvane

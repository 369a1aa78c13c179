/*
 * Breaks a band into lines for a fixed width, then draws them in one go or slice by slice. The
 * constructor settles the columns and their lines once; after that only the drawn index of each
 * cell moves forward. fit() decides how many lines a room takes, and both height_within() and
 * draw() rely on it, so measuring and drawing agree for the same room. A band that is cut short
 * takes further draw() calls until done() is true.
 */
#include "printing/band.h"

#include <limits>

namespace korvane {
namespace {

constexpr qreal endless = std::numeric_limits<qreal>::infinity();

} // namespace

Band section_band(const QString& title)
{
    return {.cells = {{.text = title, .style = print_style::section}},
            .rule = print_style::accent,
            .space_before = 9,
            .keep_with_next = true,
            .marks_continuation = true};
}

SetBand::SetBand(Band band, qreal width) : band_(std::move(band)), width_(width)
{
    // Shares count only against each other: 1 and 3 over a width of 200 give columns of 50 and
    // 150. Their sum must not be 0.
    qreal shares = 0;
    for (const Cell& cell : band_.cells)
        shares += cell.share;

    qreal left = 0;
    for (const Cell& cell : band_.cells) {
        SetCell& set = cells_.emplace_back(SetCell{left, width * cell.share / shares});
        left += set.width;
        const auto add = [&](const QString& text, const TextStyle& style) {
            if (text.isEmpty())
                return;
            for (const QString& line : wrap_text(text, style, set.width - 2 * cell_side_padding))
                set.lines.push_back({line, style, style.line_height()});
        };
        // The image is one line of its own, so a slice never cuts through it.
        if (cell.image_height > 0)
            set.lines.push_back({.height = cell.image_height, .is_image = true});
        add(cell.label, print_style::label);
        // A label without text still gets a blank line below it, which keeps the height of a
        // labelled cell with one line of text.
        add(cell.text.isEmpty() && !cell.label.isEmpty() ? " " : cell.text, cell.style);
        for (const Paragraph& paragraph : cell.more)
            add(paragraph.text, paragraph.style);
    }
}

qreal SetBand::height() const
{
    return height_within(endless);
}

qreal SetBand::draw(Sheet& sheet, QPointF top_left, qreal room)
{
    const QRectF area(top_left, QSizeF(width_, height_within(room)));
    if (band_.fill.isValid())
        sheet.fill(area, band_.fill);

    done_ = true;
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        SetCell& set = cells_[index];
        const Cell& cell = band_.cells[index];
        const QRectF box(area.left() + set.left, area.top(), set.width, area.height());
        const QRectF inner = box.adjusted(cell_side_padding, band_.padding, -cell_side_padding, -band_.padding);
        const auto [end, height] = fit(set, room - 2 * band_.padding);

        const qreal across = cell.align & Qt::AlignRight ? 1 : cell.align & Qt::AlignHCenter ? 0.5 : 0;
        const qreal down = cell.align & Qt::AlignBottom ? 1 : cell.align & Qt::AlignVCenter ? 0.5 : 0;
        // Moves the cell's drawn index, so the area and the fit above must be worked out first.
        // The next slice resumes from here.
        for (qreal y = inner.top() + down * (inner.height() - height); set.drawn < end; ++set.drawn) {
            const Line& line = set.lines[set.drawn];
            const qreal spare = across > 0 ? inner.width() - text_width(line.text, line.style) : 0;
            if (line.is_image)
                sheet.image({inner.left(), y, inner.width(), line.height}, cell.image, cell.align);
            else
                sheet.text({inner.left() + across * spare, y}, line.text, line.style);
            y += line.height;
        }
        if (band_.framed)
            sheet.frame(box, print_style::rule);
        done_ = done_ && end == set.lines.size();
    }
    // A band drawn in slices gets its rule under the last one only.
    if (band_.rule.isValid() && done_)
        sheet.line(area.bottomLeft(), area.bottomRight(), band_.rule);
    return area.height();
}

std::pair<std::size_t, qreal> SetBand::fit(const SetCell& cell, qreal room)
{
    std::size_t end = cell.drawn;
    qreal height = 0;
    // The first undrawn line is taken even if it is too high, so that each slice makes progress.
    // With lines of 11.25, a room of 30 takes two, as a third would need 33.75. The 0.01 forgives
    // rounding in the sums.
    while (end < cell.lines.size() && (end == cell.drawn || height + cell.lines[end].height <= room + 0.01))
        height += cell.lines[end++].height;
    return {end, height};
}

qreal SetBand::height_within(qreal room) const
{
    // The minimum gives way to a smaller room, but the line that fit() forces in can still make
    // the result higher than the room.
    qreal height = std::min(band_.min_height, room);
    for (const SetCell& cell : cells_)
        height = std::max(height, fit(cell, room - 2 * band_.padding).second + 2 * band_.padding);
    return height;
}

qreal draw_band(Sheet& sheet, const Band& band, QPointF top_left, qreal width)
{
    return SetBand(band, width).draw(sheet, top_left, endless);
}

} // namespace korvane

/*
 * Lays out addresses as a document with one sheet per address, for a stock of a given size. Both
 * public functions give their stock in inches, scaled to points, and hand it to `addressed`, which
 * fits the type, centres the block of lines by height and starts it at the left edge of the
 * address area.
 */
#include "estab_directory/envelopes/layouts/envelope.h"

namespace korvane {
namespace {

constexpr qreal inch = 72;

struct Stock {
    const char* title;
    QSizeF size;
    QRectF address_area;
    qreal type_size;
};

/// An address is neither wrapped nor cut: its type shrinks until it fits.
TextStyle fitting_style(const QStringList& lines, const Stock& stock)
{
    TextStyle style{.size = stock.type_size};
    // Starting at 1 keeps short addresses at the stock's own size, as type is shrunk here but not
    // enlarged. The worst overrun in height or width decides: a line twice as wide as the area
    // gives 2, so 12 becomes 6.
    qreal excess = std::max(1.0, qreal(lines.size()) * style.line_height() / stock.address_area.height());
    for (const QString& line : lines)
        excess = std::max(excess, text_width(line, style) / stock.address_area.width());
    style.size /= excess;
    return style;
}

Document addressed(const std::vector<DirPrint>& dir_print, const Stock& stock)
{
    Document document{stock.title, stock.size};
    for (const DirPrint& address : dir_print) {
        const QStringList lines = address.lines();
        const TextStyle style = fitting_style(lines, stock);
        QPointF place(stock.address_area.left(),
                      stock.address_area.center().y() - qreal(lines.size()) * style.line_height() / 2);
        Sheet& sheet = document.sheets.emplace_back();
        for (const QString& line : lines) {
            sheet.text(place, line, style);
            place.ry() += style.line_height();
        }
    }
    return document;
}

} // namespace

Document envelope(const std::vector<DirPrint>& dir_print)
{
    return addressed(
        dir_print, {"Envelope", QSizeF(9.5, 4 + 1.0 / 8) * inch, {QPointF(4, 1.75) * inch, QSizeF(5, 1.4) * inch}, 12});
}

Document lbl_printer(const std::vector<DirPrint>& dir_print)
{
    return addressed(
        dir_print,
        {"Label", QSizeF(3.5, 1 + 1.0 / 8) * inch, {QPointF(0.2, 0.1) * inch, QSizeF(3.1, 0.925) * inch}, 10});
}

} // namespace korvane

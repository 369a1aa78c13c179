/*
 * Measures and wraps text, records what is drawn on a Sheet as a list of marks, and replays that
 * list onto a painter. Wrapping and alignment add up the same character widths, so they agree with
 * each other. Marks stay in points until paint() turns them into tenths of a point. A page number
 * is stored without its text, which is made from the place that Document passes in, so append()
 * can join sheets without touching them.
 */
#include "printing/document.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <array>

namespace korvane {
namespace {

/// A font's size is a whole number of pixels, so pages are painted in tenths of a point.
constexpr qreal units_per_point = 10;
constexpr qreal measuring_size = 100;
constexpr qreal image_dots_per_point = 300.0 / 72;

// Without hinting and kerning a text is exactly as wide as its characters together, on every device.
QFont font_for(const TextStyle& style)
{
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    // Size 10.5 becomes 105 pixels. A size that is no multiple of 0.1 is rounded here but not in
    // advance(), so painted and measured widths would drift apart.
    font.setPixelSize(qRound(style.size * units_per_point));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

/// As a share of the font's size.
qreal measure(QChar character, bool bold, bool italic)
{
    // The font is 1000 pixels high here, so an advance of 500 pixels comes back as 0.5.
    const QFontMetricsF metrics(font_for({measuring_size, bold, italic}));
    return metrics.horizontalAdvance(QString(character)) / (measuring_size * units_per_point);
}

qreal advance(QChar character, const TextStyle& style)
{
    // Liberation Sans Italic has the widths of the upright face.
    static const auto ascii = [] {
        // Filled at the first call, which needs a QGuiApplication for its fonts. Codes below 32
        // and code 127 keep the width 0.
        std::array<std::array<qreal, 128>, 2> widths{};
        for (const bool bold : {false, true}) {
            for (char16_t code = u' '; code < 127; ++code)
                widths[bold][code] = measure(code, bold, false);
        }
        return widths;
    }();
    const char16_t code = character.unicode();
    // Scales the share to points: 0.5 at size 9 is 4.5. Characters outside the table are measured
    // anew at each call.
    return style.size * (code < 128 ? ascii[style.bold][code] : measure(character, style.bold, style.italic));
}

void wrap_line(QStringView line, const TextStyle& style, qreal width, QStringList& lines)
{
    // The test comes last, so that an empty line still yields one empty entry and blank lines
    // survive.
    do {
        qsizetype end = 0;
        qsizetype last_break = 0;
        for (qreal used = 0; end < line.size(); ++end) {
            // Noted before the width is tested, so a word that just fills the line stays whole
            // when the space after it overflows.
            if (line[end] == u' ')
                last_break = end;
            used += advance(line[end], style);
            // At least one character is taken, or a very narrow width would loop forever. A
            // surrogate pair is not split: the break waits for the character after it.
            if (used > width + 0.01 && end > 0 && !line[end].isLowSurrogate())
                break;
        }
        // With room for four equal characters, "ab cd" overflows at d and goes back to the space,
        // giving "ab" and then "cd". Without a space after the first character, the word is cut
        // where it overflows.
        if (end < line.size() && last_break > 0)
            end = last_break;
        lines << line.left(end).toString();
        // Drops the spaces at the break, so the next line starts flush and trailing spaces add no
        // line. The indent of the first line is kept.
        line = line.mid(end).trimmed();
    } while (!line.isEmpty());
}

QRectF in_units(const QRectF& area)
{
    return {area.topLeft() * units_per_point, area.size() * units_per_point};
}

/// On a screen, the painter's own scaling would break thin strokes such as a signature's into dots.
void draw_image(QPainter& painter, const QRectF& area, const QImage& image)
{
    // The width in device pixels, with the painter's scaling included. Other engines, such as the
    // PDF one, get the image as it is stored.
    const int pixels = qRound(painter.deviceTransform().mapRect(area).width());
    const bool shrinks = painter.paintEngine()->type() == QPaintEngine::Raster && pixels > 0 && pixels < image.width();
    painter.drawImage(area, shrinks ? image.scaledToWidth(pixels, Qt::SmoothTransformation) : image);
}

QString page_number_text(PagePlace place)
{
    return QString("Page %1 of %2").arg(place.number).arg(place.count);
}

} // namespace

qreal text_width(QStringView text, const TextStyle& style)
{
    qreal width = 0;
    for (const QChar character : text)
        width += advance(character, style);
    return width;
}

QStringList wrap_text(const QString& text, const TextStyle& style, qreal width)
{
    QString plain = text;
    // Tabs must become spaces because the width table holds 0 for them. "\r\n" goes before the
    // lone "\r", or it would count as two line ends.
    plain.replace(u'\t', "    ").replace("\r\n", "\n").replace(u'\r', u'\n');
    QStringList lines;
    for (const QStringView line : QStringView(plain).tokenize(u'\n'))
        wrap_line(line, style, width, lines);
    return lines;
}

void Sheet::text(QPointF position, const QString& text, const TextStyle& style)
{
    if (!text.isEmpty())
        marks_.emplace_back(TextMark{position, text, style});
}

void Sheet::line(QPointF from, QPointF to, const QColor& color, qreal thickness)
{
    marks_.emplace_back(LineMark{{from, to}, color, thickness});
}

void Sheet::fill(const QRectF& area, const QColor& color)
{
    marks_.emplace_back(FillMark{area, color});
}

void Sheet::frame(const QRectF& area, const QColor& color, qreal thickness)
{
    line(area.topLeft(), area.topRight(), color, thickness);
    line(area.topRight(), area.bottomRight(), color, thickness);
    line(area.bottomRight(), area.bottomLeft(), color, thickness);
    line(area.bottomLeft(), area.topLeft(), color, thickness);
}

void Sheet::image(const QRectF& area, const QImage& image, Qt::Alignment alignment)
{
    if (image.isNull())
        return;

    // An image of 400 by 200 in an area of 100 by 100 becomes 100 by 50, at the top left unless
    // the alignment moves it.
    QRectF target(area.topLeft(), QSizeF(image.size()).scaled(area.size(), Qt::KeepAspectRatio));
    if (alignment & Qt::AlignRight)
        target.moveRight(area.right());
    else if (alignment & Qt::AlignHCenter)
        target.moveLeft(area.center().x() - target.width() / 2);
    if (alignment & Qt::AlignBottom)
        target.moveBottom(area.bottom());

    // A camera's photo would swell the PDF with dots that no printer shows.
    const int dots = qRound(target.width() * image_dots_per_point);
    // A target 72 points wide keeps at most 300 pixels across; an image with fewer is not
    // enlarged.
    marks_.emplace_back(
        ImageMark{target, image.width() > dots ? image.scaledToWidth(dots, Qt::SmoothTransformation) : image});
}

void Sheet::page_number(QPointF top_right, const TextStyle& style)
{
    marks_.emplace_back(PageNumberMark{top_right, style});
}

void Sheet::paint(QPainter& painter, PagePlace place) const
{
    painter.save();
    painter.scale(1 / units_per_point, 1 / units_per_point);
    // The style that the painter is set to, so that a run of texts in one style sets font and pen
    // once.
    std::optional<TextStyle> current;
    const auto draw_text = [&](QPointF position, const QString& text, const TextStyle& style) {
        if (current != style) {
            current = style;
            painter.setFont(font_for(style));
            painter.setPen(style.color);
        }
        // drawText() wants the baseline, while marks hold the top of the line: at size 9 it lies
        // 8.73 points further down.
        painter.drawText((position + QPointF(0, style.size * 0.97)) * units_per_point, text);
    };
    for (const auto& any : marks_) {
        if (const auto* mark = std::get_if<TextMark>(&any)) {
            draw_text(mark->position, mark->text, mark->style);
        } else if (const auto* mark = std::get_if<PageNumberMark>(&any)) {
            const QString text = page_number_text(place);
            // The width depends on the digits, so the left end can be found only now that the
            // numbers are known.
            draw_text(mark->top_right - QPointF(text_width(text, mark->style), 0), text, mark->style);
        } else if (const auto* mark = std::get_if<FillMark>(&any)) {
            painter.fillRect(in_units(mark->area), mark->color);
        } else if (const auto* mark = std::get_if<LineMark>(&any)) {
            // The line takes over the pen. Without the reset, a following text in the same style
            // would be painted in the line's colour.
            current.reset();
            painter.setPen(QPen(mark->color, mark->thickness * units_per_point));
            painter.drawLine(mark->line.p1() * units_per_point, mark->line.p2() * units_per_point);
        } else if (const auto* mark = std::get_if<ImageMark>(&any)) {
            draw_image(painter, in_units(mark->area), mark->image);
        }
    }
    painter.restore();
}

QStringList Sheet::texts(PagePlace place) const
{
    QStringList lines;
    for (const auto& any : marks_) {
        if (const auto* mark = std::get_if<TextMark>(&any))
            lines << mark->text;
        else if (std::holds_alternative<PageNumberMark>(any))
            lines << page_number_text(place);
    }
    return lines;
}

void Document::append(const Document& other)
{
    // Title and size stay those of this document. `other` must not be this document itself, as
    // insert() may not read from the vector that it grows.
    sheets.insert(sheets.end(), other.sheets.begin(), other.sheets.end());
}

void Document::paint_page(QPainter& painter, int index) const
{
    // The index counts from 0 and the page number from 1: index 0 of three sheets is "Page 1 of
    // 3". at() throws for an index out of range.
    sheets.at(index).paint(painter, {index + 1, page_count()});
}

QStringList Document::page_texts(int index) const
{
    return sheets.at(index).texts({index + 1, page_count()});
}

QString Document::text() const
{
    QStringList lines;
    for (int index = 0; index < page_count(); ++index)
        lines << page_texts(index);
    return lines.join(u'\n');
}

} // namespace korvane

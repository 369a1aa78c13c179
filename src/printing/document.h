#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>
#include <variant>
#include <vector>

class QPainter;

// A laid-out document is plain data, measured in points. Preview, printer and PDF all paint the same one.

namespace korvane {

inline constexpr QSizeF letter_portrait{612, 792};
inline constexpr QSizeF letter_landscape{792, 612};

struct TextStyle {
    qreal size = 9;
    bool bold = false;
    bool italic = false;
    QColor color{0, 0, 0};

    qreal line_height() const { return size * 1.25; }
    bool operator==(const TextStyle&) const = default;
};

qreal text_width(QStringView text, const TextStyle& style);
/// Breaks at line ends and between words; a word that is wider than `width` is broken where it must be.
QStringList wrap_text(const QString& text, const TextStyle& style, qreal width);

/// Where a page stands in the document that it ends up in. Only the whole document knows it.
struct PagePlace {
    int number = 1;
    int count = 1;
};

/// What is drawn on one page, in the order of drawing.
class Sheet {
public:
    /// One line, with `position` at its top left.
    void text(QPointF position, const QString& text, const TextStyle& style);
    void line(QPointF from, QPointF to, const QColor& color, qreal thickness = 0.5);
    void fill(const QRectF& area, const QColor& color);
    void frame(const QRectF& area, const QColor& color, qreal thickness = 0.5);
    /// As large as fits `area` with its proportions kept.
    void image(const QRectF& area, const QImage& image, Qt::Alignment alignment = Qt::AlignLeft);

    /// "Page n of m", ending at `top_right`. The numbers are set when the page is drawn, so that a page keeps its
    /// right place when documents are joined.
    void page_number(QPointF top_right, const TextStyle& style);

    /// `painter` must be scaled to points.
    void paint(QPainter& painter, PagePlace place) const;
    /// Every line of text, in the order of drawing.
    QStringList texts(PagePlace place) const;

    bool operator==(const Sheet&) const = default;

private:
    struct TextMark {
        QPointF position;
        QString text;
        TextStyle style;
        bool operator==(const TextMark&) const = default;
    };
    struct FillMark {
        QRectF area;
        QColor color;
        bool operator==(const FillMark&) const = default;
    };
    struct LineMark {
        QLineF line;
        QColor color;
        qreal thickness;
        bool operator==(const LineMark&) const = default;
    };
    struct ImageMark {
        QRectF area;
        QImage image;
        bool operator==(const ImageMark&) const = default;
    };
    struct PageNumberMark {
        QPointF top_right;
        TextStyle style;
        bool operator==(const PageNumberMark&) const = default;
    };

    std::vector<std::variant<TextMark, FillMark, LineMark, ImageMark, PageNumberMark>> marks_;
};

struct Document {
    QString title;
    QSizeF size = letter_portrait;
    std::vector<Sheet> sheets;

    /// Adds the pages of a document of the same size, as the pages that follow. Every document that is printed in one
    /// piece is joined here, so that its pages are counted once, from the first to the last.
    void append(const Document& other);

    int page_count() const { return int(sheets.size()); }
    /// Draws the page at `index`; `painter` must be scaled to points.
    void paint_page(QPainter& painter, int index) const;
    /// Every line of text of the page at `index`.
    QStringList page_texts(int index) const;
    /// The whole text, a line of it to a line.
    QString text() const;

    /// Whether the two would paint the same.
    bool operator==(const Document&) const = default;
};

} // namespace korvane

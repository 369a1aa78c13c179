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

    /// `painter` must be scaled to points.
    void paint(QPainter& painter) const;
    /// Every line of text, in the order of drawing.
    QStringList texts() const;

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

    std::vector<std::variant<TextMark, FillMark, LineMark, ImageMark>> marks_;
};

struct Document {
    QString title;
    QSizeF size = letter_portrait;
    std::vector<Sheet> sheets;

    /// Adds the pages of a document of the same size. They keep their own page numbers.
    void append(const Document& other);
    /// The whole text, a line of it to a line.
    QString text() const;

    /// Whether the two would paint the same.
    bool operator==(const Document&) const = default;
};

} // namespace korvane

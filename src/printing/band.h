#pragma once

#include "printing/document.h"

namespace korvane {

/// The type and colours that all printed pages share.
namespace print_style {
inline constexpr QColor accent{0x0b, 0x5a, 0x54};
inline constexpr QColor grey{0x55, 0x5f, 0x68};
inline constexpr QColor rule{0xb8, 0xc0, 0xc7};
inline constexpr QColor tint{0xe4, 0xef, 0xed};
inline constexpr QColor stripe{0xf4, 0xf6, 0xf7};

inline constexpr TextStyle body{};
inline constexpr TextStyle strong{.bold = true};
inline constexpr TextStyle small{.size = 8};
inline constexpr TextStyle note{.size = 8, .color = grey};
inline constexpr TextStyle label{.size = 7, .color = grey};
inline constexpr TextStyle column_heading{.size = 8, .bold = true, .color = accent};
inline constexpr TextStyle section{.size = 10.5, .bold = true, .color = accent};
inline constexpr TextStyle title{.size = 15, .bold = true, .color = accent};
} // namespace print_style

/// Between the side of a cell and its text.
inline constexpr qreal cell_side_padding = 3;

struct Paragraph {
    QString text;
    TextStyle style;
};

/// One column of a band. From the top it holds its image, its label, its text and further paragraphs.
struct Cell {
    QString text;
    qreal share = 1; ///< Of the band's width, against the other cells' shares.
    TextStyle style;
    Qt::Alignment align = Qt::AlignLeft;
    QString label;               ///< A small caption above the text.
    std::vector<Paragraph> more; ///< Blank ones are left out.
    QImage image;
    qreal image_height = 0; ///< Kept free even if the image is null.
};

/// Cells side by side across the page. It is as high as its fullest cell.
struct Band {
    std::vector<Cell> cells;
    QColor fill;
    QColor rule; ///< A line below the band.
    bool framed = false;
    qreal padding = 2.5;
    qreal space_before = 0;
    qreal min_height = 0;
    bool keep_with_next = false;
    /// Starts a page only together with the band before it, where that one is short enough to move whole. So a closing
    /// block such as the signatures never stands alone on a page.
    bool keep_with_previous = false;
    /// Repeated as a heading at the top of a page that its group runs on to, its first cell adds "(continued)".
    bool marks_continuation = false;
};

/// A heading with a line below it, which never ends a page. Repeated on a page that its group runs on to, it says so.
Band section_band(const QString& title);

/// A band broken into lines for one width, which can be drawn whole or in slices.
class SetBand {
public:
    SetBand(Band band, qreal width);

    const Band& band() const { return band_; }
    /// Of what has not been drawn yet.
    qreal height() const;
    bool done() const { return done_; }
    /// Draws the lines that fit into `room`, and at least one, and returns the height used.
    qreal draw(Sheet& sheet, QPointF top_left, qreal room);

private:
    struct Line {
        QString text;
        TextStyle style;
        qreal height;
        bool is_image = false;
    };
    struct SetCell {
        qreal left;
        qreal width;
        std::vector<Line> lines;
        std::size_t drawn = 0;
    };

    /// Where the lines of `cell` that fit into `room` end, and their height.
    static std::pair<std::size_t, qreal> fit(const SetCell& cell, qreal room);
    qreal height_within(qreal room) const;

    Band band_;
    qreal width_;
    std::vector<SetCell> cells_;
    bool done_ = false;
};

/// Draws a whole band at a place of the caller's choosing, and returns its height.
qreal draw_band(Sheet& sheet, const Band& band, QPointF top_left, qreal width);

} // namespace korvane

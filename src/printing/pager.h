#pragma once

#include "printing/band.h"

namespace korvane {

struct PageSetup {
    QString title; ///< The document's.
    QSizeF size = letter_portrait;
    qreal margin = 40;
    std::vector<Band> first_header; ///< Of the first page; `header` if empty.
    std::vector<Band> header;
    QString footer; ///< Beside "Page n of m".
};

/// Runs bands down the pages. A short band moves to the next page whole; a long one is split between its lines.
class Pager {
public:
    explicit Pager(PageSetup setup);

    void add(Band band);
    /// Adds `heading`, and repeats it at the top of each page until the next begin_group() or end_group().
    void begin_group(const std::vector<Band>& heading);
    void end_group();
    /// What follows starts a page, unless this one is still empty.
    void page_break();

    /// Takes `height` across the page, on the next page if need be, for the caller to draw on sheet().
    QRectF reserve(qreal height);
    Sheet& sheet() { return document_.sheets.back(); }
    qreal width() const { return setup_.size.width() - 2 * setup_.margin; }
    /// The height that is left on this page.
    qreal room() const;

    /// Numbers the pages and hands them over.
    Document finish() &&;

private:
    void start_page();
    /// Draws the bands that wait for their follower, on a page that has room for `following` below them.
    void release_kept(qreal following);
    void place(SetBand& band);
    void draw_whole(const std::vector<Band>& bands);

    PageSetup setup_;
    Document document_;
    std::vector<SetBand> kept_;
    std::vector<Band> group_heading_;
    std::optional<std::vector<Band>> next_group_heading_;
    qreal y_ = 0;
    qreal content_top_ = 0;
};

} // namespace korvane

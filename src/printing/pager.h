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

/// Runs bands down the pages. A short band moves to the next page whole; a long one is split between its lines. The
/// space before a band is left out at the top of a page.
class Pager {
public:
    explicit Pager(PageSetup setup);

    /// The band is drawn when the next one shows whether it is to go along with that one to a new page.
    void add(Band band);
    /// Adds `heading`, and repeats it at the top of each page until the next begin_group() or end_group().
    void begin_group(const std::vector<Band>& heading);
    /// Adds `heading` within the group, such as the line above a run of a table's rows, and repeats it below the
    /// group's heading at the top of each page until the next begin_subgroup(), begin_group() or end_group(). Where a
    /// heading is repeated, the bands that mark their continuation say so.
    void begin_subgroup(const std::vector<Band>& heading);
    void end_group();
    /// What follows starts a page, unless this one is still empty.
    void page_break();

    /// Takes `height` across the page, on the next page if need be, for the caller to draw on sheet().
    QRectF reserve(qreal height);
    Sheet& sheet() { return document_.sheets.back(); }
    qreal width() const { return setup_.size.width() - 2 * setup_.margin; }
    /// The height that is left on this page below what has been added, save the bands that wait for their follower.
    qreal room();

    /// Numbers the pages and hands them over.
    Document finish() &&;

private:
    /// What a page that a group runs on to repeats at its top. Shared by the group's bands.
    using Heading = std::shared_ptr<const std::vector<Band>>;
    /// A band, with the heading of the group that it belongs to.
    struct Placing {
        SetBand band;
        Heading heading;
    };

    /// The heading under which a band that is added now stands.
    const Heading& current_heading() const { return continued_heading_; }
    /// Opens the group of `heading` within `outer`: its bands wait for the group's first band.
    void open_group(const std::vector<Band>& outer, const std::vector<Band>& heading);
    void start_page(const Heading& heading);
    /// Draws the bands that wait for their follower, on a page that has room for `following` below them.
    void release_kept(qreal following);
    /// Draws the last band added, with those that it followed, where the next one did not ask to go with it.
    void release_held();
    /// Draws `bands` from where the page stands, or from the top of the next if they and `following` do not fit.
    void place_together(std::vector<Placing>& bands, qreal following);
    void place(Placing& placing);
    /// Draws `placing` so that its last lines go to the next page with `following`, if they cannot all stay here.
    void place_with_last_lines(Placing& placing, qreal following);
    qreal room_left() const;
    void draw_whole(const std::vector<Band>& bands);

    PageSetup setup_;
    Document document_;
    std::vector<Placing> kept_;
    /// The last band added, and the ones that waited for it: a band that keeps with the previous may still take them
    /// along to the next page.
    std::vector<Placing> held_;
    /// How many of the bands that wait, in kept_ or held_, a band that keeps with the previous took along.
    std::size_t carried_ = 0;
    std::vector<Band> group_heading_;
    Heading continued_heading_;
    qreal y_ = 0;
    qreal content_top_ = 0;
};

} // namespace korvane

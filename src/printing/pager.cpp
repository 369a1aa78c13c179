/*
 * Lays bands out down a series of pages, delaying each until it is known what must move with it.
 * add() and the group openers put bands that wait for a follower into kept_; once a follower
 * arrives they all pass to held_, where a later band may still claim them. The release methods
 * then draw them through place_together(), which decides on page breaks. y_ is the place on the
 * current page, and y_ <= content_top_ means that nothing stands below its headings yet.
 */
#include "printing/pager.h"

#include <span>

namespace korvane {
namespace {

constexpr qreal footer_height = 18;
// A band up to 150 high is moved whole rather than split. When a longer one is split, at least 40
// is sought on either side.
constexpr qreal longest_unsplit = 150;
constexpr qreal shortest_slice = 40;

/// The bands of `heading`, as they stand on a page that continues their group.
void add_continued(std::vector<Band>& bands, const std::vector<Band>& heading)
{
    // Works on a copy, so the mark never gets into the caller's heading and cannot pile up from
    // page to page.
    for (Band band : heading) {
        if (band.marks_continuation && !band.cells.empty())
            band.cells.front().text += " (continued)";
        bands.push_back(std::move(band));
    }
}

} // namespace

// The continued heading starts as an empty list, not as null, because start_page() reads through
// it at once.
Pager::Pager(PageSetup setup)
    : setup_(std::move(setup)), document_{setup_.title, setup_.size},
      continued_heading_(std::make_shared<const std::vector<Band>>())
{
    start_page(continued_heading_);
}

void Pager::add(Band band)
{
    // The flags are read first because the band is moved into its placing below.
    const bool keep_with_next = band.keep_with_next;
    const bool keep_with_previous = band.keep_with_previous && !held_.empty();
    Placing placing{SetBand(std::move(band), width()), current_heading()};
    // Takes back the bands still held, so they can move with this one. After row B, a total T
    // turns held_ from {B} into {B, T} with carried_ at 1.
    if (keep_with_previous) {
        carried_ = held_.size();
        kept_.insert(kept_.begin(), std::make_move_iterator(held_.begin()), std::make_move_iterator(held_.end()));
        held_.clear();
    } else {
        release_held();
    }

    kept_.push_back(std::move(placing));
    if (!keep_with_next)
        held_ = std::exchange(kept_, {});
}

void Pager::begin_group(const std::vector<Band>& heading)
{
    open_group({}, heading);
    group_heading_ = heading;
}

void Pager::begin_subgroup(const std::vector<Band>& heading)
{
    open_group(group_heading_, heading);
}

void Pager::open_group(const std::vector<Band>& outer, const std::vector<Band>& heading)
{
    // Bands already added must be drawn before the new heading begins to wait in kept_. The
    // heading does not enter held_ until a first band follows, so headings of a group and subgroup
    // opened in turn move together with that band.
    release_held();
    // Where the group's first bands move to a new page, that page repeats only what they stand within.
    std::vector<Band> above;
    add_continued(above, outer);
    const auto within = std::make_shared<const std::vector<Band>>(std::move(above));
    for (const Band& band : heading)
        kept_.push_back({SetBand(band, width()), within});

    std::vector<Band> continued = *within;
    add_continued(continued, heading);
    continued_heading_ = std::make_shared<const std::vector<Band>>(std::move(continued));
}

void Pager::end_group()
{
    group_heading_.clear();
    // A new list is made instead of clearing the old one, which bands still waiting may share.
    continued_heading_ = std::make_shared<const std::vector<Band>>();
}

void Pager::page_break()
{
    release_held();
    release_kept(0);
    // Skipped on a fresh page, which prevents an empty sheet.
    if (y_ > content_top_)
        start_page(current_heading());
}

QRectF Pager::reserve(qreal height)
{
    release_held();
    // Bands that wait for a follower are kept on the same page as the reserved strip, as if it
    // were that follower.
    release_kept(height);
    return {setup_.margin, std::exchange(y_, y_ + height), width(), height};
}

qreal Pager::room()
{
    release_held();
    return room_left();
}

Document Pager::finish() &&
{
    release_held();
    release_kept(0);
    // The footer's rule stands 6 below the end of the content: on a page 792 high with a margin of
    // 40, content ends at 734 and the rule is at 740.
    const qreal top = setup_.size.height() - setup_.margin - footer_height + 6;
    const Band footer{.cells = {{setup_.footer, 5, print_style::note}, {{}, 1}}};
    for (Sheet& page : document_.sheets) {
        page.line({setup_.margin, top}, {setup_.margin + width(), top}, print_style::rule);
        draw_band(page, footer, {setup_.margin, top}, width());
        page.page_number({setup_.margin + width() - cell_side_padding, top + footer.padding}, print_style::note);
    }
    return std::move(document_);
}

void Pager::start_page(const Heading& heading)
{
    const bool first = document_.sheets.empty();
    document_.sheets.emplace_back();
    y_ = setup_.margin;
    draw_whole(first && !setup_.first_header.empty() ? setup_.first_header : setup_.header);
    draw_whole(*heading);
    // Set after the headers and the repeated heading, so that these do not count as content.
    content_top_ = y_;
}

void Pager::release_kept(qreal following)
{
    place_together(kept_, following);
    kept_.clear();
}

void Pager::release_held()
{
    if (held_.empty())
        return;
    // A short band moves whole; a long one needs room only for its first slice below what waited for it.
    std::vector<Placing> bands = std::exchange(held_, {});
    // Bands taken along by a later one go to place_together() whole, whatever their height, since
    // that is where carried_ is used.
    if (carried_ > 0 || bands.back().band.height() <= longest_unsplit)
        return place_together(bands, 0);

    Placing last = std::move(bands.back());
    bands.pop_back();
    place_together(bands, last.band.band().space_before + shortest_slice);
    place(last);
}

void Pager::place_together(std::vector<Placing>& bands, qreal following)
{
    // The count holds for this batch alone and is reset before any way out.
    const std::size_t carried = std::exchange(carried_, 0);
    if (bands.empty() && following <= 0)
        return;
    const auto height_of = [](std::span<const Placing> placings) {
        qreal height = 0;
        for (const Placing& placing : placings)
            height += placing.band.band().space_before + placing.band.height();
        return height;
    };
    // On a fresh page another break would gain no room, so the bands are placed even if they do
    // not fit; place() then splits them.
    if (y_ <= content_top_ || height_of(bands) + following <= room_left()) {
        for (Placing& placing : bands)
            place(placing);
        return;
    }
    if (carried == 0) {
        start_page(bands.empty() ? current_heading() : bands.front().heading);
        for (Placing& placing : bands)
            place(placing);
        return;
    }

    // What keeps with the previous band takes along no more of it than it must: the last lines of a long one, or a
    // short one whole, with what waited for it.
    const auto before = std::span(bands).first(carried - 1);
    Placing& last = bands[carried - 1];
    // Both parts need at least 40, so a band below 80 is not split here.
    const bool splits = last.band.height() >= 2 * shortest_slice;
    if (!splits || height_of(before) + last.band.band().space_before + shortest_slice > room_left())
        start_page(bands.front().heading);
    for (Placing& placing : before)
        place(placing);
    std::vector<Placing> after(std::make_move_iterator(bands.begin() + qsizetype(carried)),
                               std::make_move_iterator(bands.end()));
    place_with_last_lines(last, height_of(after) + following);
    for (Placing& placing : after)
        place(placing);
}

// Draws what fits and goes on over as many pages as the band needs, each opened with the heading
// of the band's own group.
void Pager::place(Placing& placing)
{
    SetBand& band = placing.band;
    if (y_ > content_top_)
        y_ += band.band().space_before;
    y_ += band.draw(sheet(), {setup_.margin, y_}, room_left());
    while (!band.done()) {
        start_page(placing.heading);
        y_ += band.draw(sheet(), {setup_.margin, y_}, room_left());
    }
}

void Pager::place_with_last_lines(Placing& placing, qreal following)
{
    SetBand& band = placing.band;
    if (y_ > content_top_)
        y_ += band.band().space_before;
    for (;;) {
        const qreal rest = band.height();
        const bool fresh = y_ <= content_top_;
        // Either all the rest fits together with what follows, or the rest is too short to split
        // and already has a fresh page.
        if (rest + following <= room_left() || (fresh && rest < 2 * shortest_slice)) {
            y_ += band.draw(sheet(), {setup_.margin, y_}, room_left());
            if (band.done())
                return;
        } else if (const qreal head = std::min(room_left(), rest - shortest_slice); head >= shortest_slice) {
            // Holds back at least 40 for the next page. With 200 left to draw, 30 to follow and
            // room for 180, the head is min(180, 160) = 160, and the last 40 go along with what
            // follows.
            y_ += band.draw(sheet(), {setup_.margin, y_}, head);
        }
        start_page(placing.heading);
    }
}

qreal Pager::room_left() const
{
    return setup_.size.height() - setup_.margin - footer_height - y_;
}

void Pager::draw_whole(const std::vector<Band>& bands)
{
    for (const Band& band : bands) {
        y_ += band.space_before;
        y_ += draw_band(sheet(), band, {setup_.margin, y_}, width());
    }
}

} // namespace korvane

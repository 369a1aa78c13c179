#include "printing/pager.h"

namespace korvane {
namespace {

constexpr qreal footer_height = 18;
constexpr qreal longest_unsplit = 150;
constexpr qreal shortest_slice = 40;

} // namespace

Pager::Pager(PageSetup setup) : setup_(std::move(setup)), document_{setup_.title, setup_.size}
{
    start_page();
}

void Pager::add(Band band)
{
    SetBand set(std::move(band), width());
    if (set.band().keep_with_next) {
        kept_.push_back(std::move(set));
        return;
    }
    release_kept(set.band().space_before + (set.height() <= longest_unsplit ? set.height() : shortest_slice));
    place(set);
}

void Pager::begin_group(const std::vector<Band>& heading)
{
    end_group();
    next_group_heading_ = heading;
    for (const Band& band : heading)
        kept_.emplace_back(band, width());
}

void Pager::end_group()
{
    group_heading_.clear();
    next_group_heading_.reset();
}

void Pager::page_break()
{
    release_kept(0);
    if (y_ > content_top_)
        start_page();
}

QRectF Pager::reserve(qreal height)
{
    release_kept(height);
    return {setup_.margin, std::exchange(y_, y_ + height), width(), height};
}

qreal Pager::room() const
{
    return setup_.size.height() - setup_.margin - footer_height - y_;
}

Document Pager::finish() &&
{
    release_kept(0);
    const qreal top = setup_.size.height() - setup_.margin - footer_height + 6;
    const Band footer{.cells = {{setup_.footer, 5, print_style::note}, {{}, 1}}};
    for (Sheet& page : document_.sheets) {
        page.line({setup_.margin, top}, {setup_.margin + width(), top}, print_style::rule);
        draw_band(page, footer, {setup_.margin, top}, width());
        page.page_number({setup_.margin + width() - cell_side_padding, top + footer.padding}, print_style::note);
    }
    return std::move(document_);
}

void Pager::start_page()
{
    const bool first = document_.sheets.empty();
    document_.sheets.emplace_back();
    y_ = setup_.margin;
    draw_whole(first && !setup_.first_header.empty() ? setup_.first_header : setup_.header);
    draw_whole(group_heading_);
    content_top_ = y_;
}

void Pager::release_kept(qreal following)
{
    qreal needed = following;
    for (const SetBand& band : kept_)
        needed += band.band().space_before + band.height();
    if (needed > room() && y_ > content_top_)
        start_page();

    for (SetBand& band : kept_)
        place(band);
    kept_.clear();
    if (next_group_heading_)
        group_heading_ = *std::exchange(next_group_heading_, std::nullopt);
}

void Pager::place(SetBand& band)
{
    y_ += band.band().space_before;
    y_ += band.draw(sheet(), {setup_.margin, y_}, room());
    while (!band.done()) {
        start_page();
        y_ += band.draw(sheet(), {setup_.margin, y_}, room());
    }
}

void Pager::draw_whole(const std::vector<Band>& bands)
{
    for (const Band& band : bands) {
        y_ += band.space_before;
        y_ += draw_band(sheet(), band, {setup_.margin, y_}, width());
    }
}

} // namespace korvane

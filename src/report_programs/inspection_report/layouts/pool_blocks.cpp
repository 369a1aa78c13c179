/*
 * Builds the bands for swimming pools: one for the operator's certificate and, for each pool, a
 * titled group with flow, chemistry, checks, comment and photos. Numbers arrive as optionals, so a
 * zero prints as a reading while a missing value prints as a placeholder. The group is opened and
 * closed in add_pool_block, and the pool's bands must be added in between.
 */
#include "report_programs/inspection_report/layouts/pool_blocks.h"

#include "records/pool_checks.h"
#include "records/text.h"
#include "report_programs/inspection_report/layouts/report_bands.h"
#include "widgets/picture_slot.h"

namespace korvane {
namespace {

/// A reading as entered, zero included, or `blank` where none was entered.
template <class Number>
QString reading_text(const std::optional<Number>& value, int decimals, const QString& blank = not_entered)
{
    return value ? QString::number(double(*value) + 0.0, 'f', decimals) : blank; // + 0.0 prints -0 as 0
}

/// A chemistry reading, or what stands in its place: "No Reading" when the inspector said that none was taken.
template <class Number>
QString pool_reading(const PoolData& pool, const std::optional<Number>& value, int decimals)
{
    // The no_reading flag matters only for a missing value; an entered one is printed even when
    // the flag is set.
    return reading_text(value, decimals, pool.no_reading ? "No Reading" : not_entered);
}

Band chemistry_band(const PoolData& pool)
{
    return facts_band({{"Total Cl2/Br", pool_reading(pool, pool.total, 1)},
                       {"Free Cl2/Br", pool_reading(pool, pool.free, 1)},
                       {"Combined Cl2/Br", pool_reading(pool, pool.comb, 1)},
                       {"pH", pool_reading(pool, pool.ph, 1)},
                       {"Water Temp (F.)", pool_reading(pool, pool.watertemp, 0)},
                       {"Alkalinity", pool_reading(pool, pool.alk, 0)},
                       {"Cyanuric", pool_reading(pool, pool.cyanuric, 0)}});
}

Band checks_band(const PoolData& pool, std::span<const PoolCheck> checks)
{
    std::vector<Fact> facts;
    for (const PoolCheck& check : checks)
        facts.push_back({check.caption, pool.*check.flag ? "Yes" : "No"});
    Band band = facts_band(facts);
    // The cells stand in the order of the checks, one each, so the same index finds the box of a
    // check that reads "No".
    for (std::size_t place = 0; place < checks.size(); ++place) {
        if (!(pool.*checks[place].flag))
            band.cells[place].style = alarm_style;
    }
    return band;
}

void add_photos(Pager& pager, const PoolData& pool)
{
    Band photos{.padding = 4};
    for (const auto& [bytes, description] : {std::pair(pool.photo_1, pool.desc_1), std::pair(pool.photo_2, pool.desc_2),
                                             std::pair(pool.photo_3, pool.desc_3)}) {
        if (const QImage photo = decode_picture(bytes); !photo.isNull())
            photos.cells.push_back(
                {.text = description, .style = print_style::note, .image = photo, .image_height = 110});
    }
    if (photos.cells.empty())
        return;
    // Pads the row to three cells, so that a single photo keeps a third of it. Pictures that do
    // not decode were skipped, so later ones move up to the left.
    photos.cells.resize(3);
    photos.keep_with_next = true; // a picture cannot be split
    pager.add(photos);
    // The empty band gives the photos a neighbour to be kept with, so that the flag does not tie
    // them to whatever the caller adds next.
    pager.add({});
}

} // namespace

Band pool_operator_band(const PoolOperator& certificate)
{
    return facts_band({{"Certified Pool Operator", certificate.cpo_name, 4},
                       {"CTO ID", certificate.cpo_id, 2},
                       {"CTO Renewal Date", date_text(certificate.cpo_exp), 2},
                       {"CTO Since", date_text(certificate.since_date), 2}});
}

void add_pool_block(Pager& pager, const PoolData& pool)
{
    pager.begin_group({section_band(join_filled({"Pool " + pool.pool_num, pool.location}, ": "))});
    for (Band band : {facts_band({{"Pool Type", pool.pool_type, 1.5},
                                  {"Chemical", pool.disinfect, 2.5},
                                  {"Required Flow (GPM)", reading_text(pool.flowrate_min, 0), 1.5},
                                  {"Current Flow (GPM)", reading_text(pool.flowrate, 0), 1.5}}),
                      chemistry_band(pool), checks_band(pool, pool_checks().first(3))}) {
        // Chains flow, chemistry and the first checks to the band added after the loop, which ends
        // the chain because its own flag is not set here.
        band.keep_with_next = true;
        pager.add(band);
    }
    // With six checks, first(3) and last(3) show each of them once. Fewer than three would be out
    // of range, and with more than six the middle ones would not be shown.
    pager.add(checks_band(pool, pool_checks().last(3)));
    if (!pool.comment.trimmed().isEmpty())
        pager.add(facts_band({{"Pool Comment", pool.comment.trimmed()}}));
    add_photos(pager, pool);
    pager.end_group();
}

} // namespace korvane

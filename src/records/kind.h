#pragma once

#include <QStringList>
#include <span>

namespace korvane {

/// A kind's number is also its sub-facility type `master_id` and its record of `rept_num`.
enum class KindId { food = 1, lodging, mhrc, pool, youth };

/// What tells one kind of inspection from the others. Code that serves all five takes one of these.
struct Kind {
    KindId id;
    QString name;          ///< As in the menu bar.
    QString short_name;    ///< In front of "Inspection" in a screen's caption.
    QString activity_text; ///< In the due, recent and daily lists.
    QString icon;

    QString header_table;
    QString order_table;
    QString catalogue_table;
    QString category_table;

    QString archive_letter;  ///< In archive file names and activity lists.
    QString transfer_letter; ///< In the transfer files and the lettered number series.

    QStringList state_categories; ///< A State agency inspects those who hold one of these in `l_type`.
    QStringList local_flags;      ///< A Local agency inspects those with one of these set in `local_cat`.

    bool is_plan_review = false;

    /// The order table, and those of the readings or pools: every row of them belongs to one report.
    QStringList detail_tables() const;
    /// A condition on a row of the header table: whether it is a report of this kind. Plan reviews share the lodging
    /// tables, marked by `archve`.
    QString own_reports() const;
    /// Lodging orders carry a severity weight, from their category, and a lodging report a score; a plan review's do
    /// not.
    bool weighs_orders() const { return id == KindId::lodging && !is_plan_review; }
    int number() const { return int(id); }
    bool is(KindId other) const { return id == other; }
};

/// The five kinds, in the order of their numbers.
std::span<const Kind> kinds();
const Kind& kind(KindId id);
/// A plan review has a catalogue of its own, and is numbered, stored and archived as a lodging report.
const Kind& plan_review_kind();

} // namespace korvane

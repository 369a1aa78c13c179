/*
 * Finds, shapes and checks establishment numbers. An automatic number starts from the greatest
 * running number in the form the directory uses, and `first_free` counts up from there until one
 * is unused in both directories, in `subfacility` and in the report tables, or until the width is
 * exceeded. Typed numbers take another path: they are padded here, and the caller checks their
 * width and whether they exist.
 */
#include "estab_directory/establishments/core/estab_numbers.h"

#include "records/kind.h"

namespace korvane {
namespace {

constexpr qint64 first_running_number = 10001;

/// The number that the leading digits form.
qint64 value_of(QStringView text)
{
    // Digits are read up to the first other character, so `12A` gives 12, and text without leading
    // digits gives 0.
    text = text.trimmed();
    const auto end = std::ranges::find_if_not(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
    return text.first(end - text.begin()).toLongLong();
}

/// A deleted establishment leaves its reports and sub-facilities, which a new one must not inherit.
bool has_history(Database& db, const QString& estab)
{
    return db.exists("SELECT 1 FROM subfacility WHERE estab = ?", {estab}) ||
           std::ranges::any_of(kinds(), [&](const Kind& kind) {
               return db.exists("SELECT 1 FROM " + kind.header_table + " WHERE licennum = ?", {estab});
           });
}

std::optional<QString> first_free(Database& db, const QString& prefix, qint64 running)
{
    const QStringList numbers = db.texts("SELECT fold(estab) FROM licenz UNION ALL SELECT fold(estab) FROM nonlicenz");
    const QSet<QString> taken(numbers.begin(), numbers.end());
    // The loop ends because a rising number at last outgrows the width: after `N999999` comes
    // `N1000000`, which has eight characters.
    for (;; ++running) {
        const QString estab = prefix + QString::number(running);
        if (estab.size() > estab_width)
            return std::nullopt;
        if (!taken.contains(estab.toCaseFolded()) && !has_history(db, estab))
            return estab;
    }
}

} // namespace

std::optional<QString> next_estab_number(Database& db, Directory directory, const QString& agency)
{
    const bool licensed = directory == Directory::licensed;
    const QString own_prefix = licensed ? agency : "N";
    const QStringList numbers = db.texts("SELECT estab FROM " + directory_table(directory) + " ORDER BY estab");
    if (numbers.isEmpty())
        return first_free(db, own_prefix, first_running_number);

    // An agency that took over numbers of another form goes on counting in that form.
    const QString prefix = licensed && !numbers.last().startsWith(agency) ? QString() : own_prefix;
    // The greatest is found by value, not by text order, in which `N9` follows `N10001`. With
    // 10004 as the greatest, the search starts at 10005.
    qint64 greatest = 0;
    for (const QString& estab : numbers) {
        if (estab.startsWith(prefix))
            greatest = std::max(greatest, value_of(QStringView(estab).mid(prefix.size())));
    }
    const auto next = first_free(db, prefix, greatest + 1);
    // When the numbers above the greatest run out, a second search from 10001 picks up gaps lower
    // down, in the directory's own form.
    return next ? next : first_free(db, own_prefix, first_running_number);
}

QString typed_estab_number(const QString& answer, Directory directory, bool state_agency)
{
    const QString typed = answer.trimmed();
    // `123` becomes `N000123`, while an answer that starts with `N` is kept unpadded, so `N12`
    // stays `N12`.
    if (directory == Directory::non_licensed)
        return typed.startsWith(u'N') ? typed : u'N' + typed.rightJustified(estab_width - 1, u'0');
    return state_agency ? typed.rightJustified(estab_width, u'0') : typed;
}

bool estab_number_exists(Database& db, const QString& estab)
{
    const QString folded = estab.toCaseFolded();
    return db.exists("SELECT 1 FROM licenz WHERE fold(trim(estab)) = ?"
                     " UNION ALL SELECT 1 FROM nonlicenz WHERE fold(trim(estab)) = ?",
                     {folded, folded});
}

} // namespace korvane

/*
 * Keeps the counters from which reports get their numbers. next_report_number() reads a kind's
 * counter and looks for a free number without changing it; store_report_number() then records the
 * number as used. reset_report_numbers() starts the counters again under a stem of inspector ID
 * and year, the six characters that the searches keep while they vary the sequence.
 */
#include "records/report_numbers.h"

#include "platform/failure.h"

namespace korvane {
namespace {

constexpr int record_count = 10;
constexpr int stem_length = 6;
constexpr int last_sequence = 9999;
constexpr int reset_sequence = 1000; // a reset's record; the first number given after it follows

QString year_digits(QDate date)
{
    return date.toString("yy");
}

/// The digits after the stem, as far as they go.
int sequence_of(const QString& number)
{
    return std::atoi(number.mid(stem_length, 4).toLatin1().constData());
}

void store_record(Database& db, int position, const QString& value)
{
    // The position counts from 1 in rowid order, so gaps in the rowids do no harm. If no row was
    // changed, the table has fewer records than that.
    if (db.execute("UPDATE rept_num SET rptnumber = ?"
                   " WHERE rowid = (SELECT rowid FROM rept_num ORDER BY rowid LIMIT 1 OFFSET ?)",
                   {value, position - 1}) == 0)
        throw Failure("The table of report numbers is incomplete. Reset the report numbers in System Setup.");
}

} // namespace

QStringList current_report_numbers(Database& db)
{
    QStringList numbers = db.texts("SELECT rptnumber FROM rept_num ORDER BY rowid");
    // A short table is filled up with empty strings, so that first() and an index up to 9 are
    // valid.
    numbers.resize(record_count);
    return numbers;
}

std::optional<QString> next_report_number(Database& db, const Kind& kind)
{
    const QString last = current_report_numbers(db)[kind.number() - 1];
    // With "AB  071000" as the last number, the stem is "AB  07" and the search starts at 1001. An
    // empty record gives a stem of six blanks and a start at 1.
    const QString stem = last.leftJustified(stem_length, u' ', true);

    // After a reset by hand or a wrong clock, the kind already holds some of the numbers ahead.
    Query held = db.prepare("SELECT 1 FROM " + kind.header_table + " WHERE rptnumber = ?");
    for (int sequence = std::max(sequence_of(last), 0) + 1; sequence <= last_sequence; ++sequence) {
        const QString number = stem + QString::number(sequence);
        if (!held.bind({number}).next())
            return number;
    }
    return std::nullopt;
}

std::optional<QString> number_below_counter(const QString& number, const std::function<bool(const QString&)>& is_held)
{
    const QString stem = number.leftJustified(stem_length, u' ', true);
    // Tries 0001 to 0999, which stay below the 1000 that a reset stores.
    for (int sequence = 1; sequence < reset_sequence; ++sequence) {
        const QString drawn = stem + QString::number(sequence).rightJustified(4, u'0');
        if (!is_held(drawn))
            return drawn;
    }
    return std::nullopt;
}

QString report_numbers_exhausted_text(const Kind& kind)
{
    return QString("All %1 report numbers of this year have been used. A new report needs another inspector ID and "
                   "a reset of the report numbers in System Setup.")
        .arg(kind.name);
}

void store_report_number(Database& db, const Kind& kind, const QString& rptnumber)
{
    store_record(db, kind.number(), rptnumber);
}

void reset_report_numbers(Database& db, const QString& insp_id, QDate today)
{
    const QString stem = report_number_prefix(insp_id) + year_digits(today);
    db.transaction([&] {
        // Only missing records are added, since store_record() can update a row but not create
        // one.
        while (db.value<int>("SELECT count(*) FROM rept_num") < record_count)
            db.insert("rept_num", {});
        for (const Kind& kind : kinds()) {
            // Pool, number 4, gets records 4 and 9: for "AB" in 2007 these become "AB  071000" and
            // "PAB  07000".
            store_record(db, kind.number(), stem + QString::number(reset_sequence));
            store_record(db, kind.number() + int(kinds().size()), kind.transfer_letter + stem + "000");
        }
    });
}

bool report_numbers_are_of_another_year(Database& db, QDate today)
{
    // An empty first record yields no year digits and so counts as another year.
    return current_report_numbers(db).first().mid(4, 2) != year_digits(today);
}

QString report_number_prefix(const QString& insp_id)
{
    return insp_id.trimmed().leftJustified(4, u' ', true);
}

} // namespace korvane

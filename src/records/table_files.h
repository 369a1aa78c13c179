#pragma once

#include "database/database.h"
#include "formats/dbf_reader.h"
#include "formats/dbf_writer.h"
#include "platform/progress.h"

// Between the tables of the database and DBF files.

namespace korvane {

/// A text that a file and the database do not hold alike. Coming in: a text of a file that its table does not hold
/// whole, or holds with characters that code page 1252 lacks, so that files could not carry it on as it is. Going out:
/// a stored text with such characters, which its file carries with "?" for each (carry_lacking_characters()).
struct AlteredText {
    QString file;       ///< The file's name, without its folder; empty for a text that went out.
    qint64 row = 0;     ///< In the file, from 1.
    QString file_field; ///< As the file names it.
    QString record;     ///< As record_name() names it.
    QString field;      ///< As the table names it.
    QString text;       ///< Whole, as the file or the database holds it.
    int kept = 0;       ///< The field's width, if the text is longer and only that many of its characters are held.
    QString lacking;    ///< The characters of the text that its code page lacks, each once.
    QString carrier;    ///< What cannot carry `lacking`, if not the files of code page 1252: "Lotus files in ...".
    QString holder;     ///< What holds only `kept` characters, if not the field: "a cell of Lotus files".

    /// What is the matter with the text, as the end of a sentence that begins with it, as in misfit_sentence().
    QString trouble() const;
};

/// A file's rows as a table of the database holds them. Fields are found by name, so the file may have more, or wider
/// ones, in any order.
class TableReader : public DbfReader {
public:
    /// Takes `names`, which `table` and the file both have.
    TableReader(const QString& path, const Table& table, const QStringList& names);

    enum class Blanks { trailing, both };
    /// Adds the file's field `name` to fitted_row(), as a value of `target`, a field of the table. A file without it
    /// is a Failure. `blanks` says which of a text's blanks go.
    void take(const QString& name, const Field& target, Blanks blanks = Blanks::trailing);
    /// The current row's values of the fields taken, in that order. A blank cell of a number that may be blank is a
    /// null QVariant. A text longer than its field is cut to the field's width. Such a text, and one with characters
    /// that code page 1252 lacks, is added to `noted` if it is given.
    QVariantList fitted_row(std::vector<AlteredText>* noted = nullptr) const;

private:
    struct Taken {
        int index = 0; ///< The file's.
        const Field* target = nullptr;
        qsizetype place = 0; ///< The target's among the table's fields.
        Blanks blanks = Blanks::trailing;
    };

    void note(std::vector<AlteredText>& noted, std::vector<AlteredText> texts, const QVariantList& values) const;

    const Table& table_;
    std::vector<Taken> taken_;
};

/// The two directories and their child tables, which data sets carry.
QStringList directory_tables();
/// The headers and dependent tables of all kinds, and the CFP forms, which full data sets carry.
QStringList inspection_tables();
/// Whether the rows of the table go into files, of data sets or for the central office, whose texts are in code page
/// 1252. The texts of such a table are to hold only its characters.
bool travels(const QString& table);

/// A value that a file of its table could not hold as it is.
struct Misfit {
    QString field; ///< As the table names it.
    QString value;
    QString trouble;  ///< What dbf_misfit() says.
    QVariantList row; ///< Every field of the row, in the table's order, so that the record can be named.
};

/// Puts "?" in `value` for each character that code page 1252 lacks, if it is a text for `field`, and returns those
/// characters, each once; nothing if it has none. Files carry such texts so, rather than be stopped by them: entry
/// leaves the characters out, so each came with a file of the central office or a data set.
std::optional<QString> carry_lacking_characters(const DbfField& field, QVariant& value);
/// What dbf_misfit() says of the characters `lacking`.
QString lacking_trouble(const QString& lacking);

/// The first of the rows of `table` that meet the SQL `condition` that holds a Misfit; most rows are passed over by
/// the database itself.
std::optional<Misfit> find_misfit(Database& db, const Table& table, const QString& condition);
/// Names the record of `row`, a row of every field of `table`, for the inspector: "the licensed establishment 0100001
/// (Ashgrove Diner)", "order 2-301.11 of the Food & Beverage report KR14261001". The work tables of the transfer are
/// named as the records that they hold: a report, a licensed establishment, a CFP form.
QString record_name(const Table& table, const QVariantList& row);

/// Says what is wrong with the value of `misfit`, and where it is: "The value "123456789" in the field oper_id of the
/// Food & Beverage report KR14261001 is 9 characters long, where the field holds 5." `record` is as record_name()
/// gives. A long value is cut short.
QString misfit_sentence(const Misfit& misfit, const QString& record);
/// What an inspector can do about any Misfit, after the action named (such as "transfer") was refused.
QString misfit_advice(const QString& action);

/// The layout of a file that holds every field of `table`.
std::vector<DbfField> dbf_fields(const Table& table);
/// Adds every row that `rows` yields to `file`. The total that `progress` hears is 0, since it is not known.
void add_rows(DbfWriter& file, Query rows, const Progress& progress = no_progress);
/// Field names, quoted and joined for SQL.
QString column_list(const QStringList& names);

} // namespace korvane

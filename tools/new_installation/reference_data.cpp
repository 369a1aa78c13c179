/*
 * Fills the tables of a new database from CSV files and adds the few rows that no file supplies.
 * Each file goes through parse_csv, is checked against the table that bears its name and is
 * inserted row by row. The first thing that does not fit throws a Failure and ends the whole fill.
 */
#include "new_installation/reference_data.h"

#include "platform/failure.h"
#include "platform/paths.h"

#include <QDir>

namespace korvane {
namespace {

constexpr char delivered_version[] = "2.7";
constexpr int report_number_records = 10;

/// Comma-separated values, in quotes where they hold commas, quotes or line ends. Blank lines are passed over.
std::vector<QStringList> parse_csv(const QString& text)
{
    // Starts with one row of one empty value, so rows.back().last() exists from the first
    // character on.
    std::vector<QStringList> rows{QStringList{QString()}};
    bool in_quotes = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        // Inside quotes a doubled quote stands for one, and the extra step skips its twin: "a
        // ""b""" is read as a "b". A quote opens a quoted value only at its start, so 5" keeps its
        // mark.
        if (in_quotes && QStringView(text).mid(at, 2) == u"\"\"")
            rows.back().last() += text[++at];
        else if (character == u'"' && (in_quotes || rows.back().last().isEmpty()))
            in_quotes = !in_quotes;
        else if (character == u',' && !in_quotes)
            rows.back() << QString();
        else if (character == u'\n' && !in_quotes)
            rows.push_back({QString()});
        else if (character != u'\r')
            rows.back().last() += character;
    }
    // A blank line, like the end of a file after its last line break, leaves a row with a single
    // empty value.
    std::erase(rows, QStringList{QString()});
    return rows;
}

void load_table(Database& db, const QFileInfo& file)
{
    const auto refuse = [&](const QString& trouble) { throw Failure(file.filePath() + ": " + trouble); };

    // The file name is matched in lower case, so CITY.csv fills the table city.
    const auto target = std::ranges::find(tables(), file.completeBaseName().toLower(), &Table::name);
    if (target == tables().end())
        refuse("there is no table of this name.");
    const std::vector<QStringList> rows = parse_csv(QString::fromUtf8(read_file(file.filePath())));
    const QStringList names = rows.empty() ? QStringList() : rows.front();
    for (const QString& name : names) {
        if (!target->find(name))
            refuse(QString("the table has no field \"%1\".").arg(name));
    }

    Query insert = db.prepare_insert(target->name, names);
    for (std::size_t row = 1; row < rows.size(); ++row) {
        // The names are rows[0], so the first row of values is reported as row 2. Blank lines are
        // already gone and do not count.
        if (rows[row].size() != names.size())
            refuse(QString("row %1 does not have %2 values.").arg(row + 1).arg(names.size()));

        QVariantList values;
        for (const QString& text : rows[row]) {
            // values grows by one with each text, so its size is the index of the column now being
            // read.
            const Field& field = target->field(names[values.size()]);
            // Checked before fitted() is called, so that text too long for its field is refused
            // with its row and field name.
            if (field.type == FieldType::text && text.size() > field.width)
                refuse(QString("in row %1, %2 is longer than %3 characters.")
                           .arg(row + 1)
                           .arg(field.name)
                           .arg(field.width));
            values << field.fitted(text);
        }
        insert.run(values);
    }
}

} // namespace

void fill_delivered_data(Database& db, const QString& reference_folder)
{
    // Sorted by name, so the tables are filled in the same order on every file system.
    const QFileInfoList files = QDir(reference_folder).entryInfoList({"*.csv"}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        throw Failure(QString("There are no reference files in %1.").arg(reference_folder));
    for (const QFileInfo& file : files)
        load_table(db, file);

    db.insert("version", {{"version", delivered_version}});
    db.insert("setup", {{"agcytype", "State"}, {"backedup", true}, {"num_crit", 30}});
    db.insert("data_defaults", {});
    for (int record = 0; record < report_number_records; ++record)
        db.insert("rept_num", {});
}

} // namespace korvane

#include "system_setup/exchange/data_sets/core/set_writer.h"

#include "records/table_files.h"

#include "platform/paths.h"
#include "system_setup/exchange/committed_lists.h"

#include <QDir>
#include <QFileInfo>
#include <list>

namespace korvane {
namespace {

constexpr char in_marked_county[] = "cnty_code IN (SELECT cnty_code FROM fblcnty WHERE sel_exp)";

/// The rows of one file: those that meet the first condition, then those of the rest that meet the second, and so on.
struct Content {
    QString table;
    QStringList conditions;
    QString order = "rowid";
};

/// The rows of licensed establishments of the marked counties, then those of non-licensed ones.
QStringList by_establishment(const QString& name)
{
    const QString number = table(name).find("e_num") ? "e_num" : "estab";
    const QString condition = number + " IN (SELECT estab FROM %1 WHERE " + in_marked_county + ')';
    return {condition.arg("licenz"), condition.arg("nonlicenz")};
}

/// A report takes its rows along, wherever its establishment is now.
Content rows_of_reports(const QString& name, const Kind& kind)
{
    return {name, by_establishment(name) << QString("rptnumber IN (SELECT rptnumber FROM %1 WHERE %2)")
                                                .arg(kind.header_table, in_marked_county)};
}

std::vector<Content> full_contents()
{
    const QString category = QString(in_marked_county) + " AND estab IN (SELECT estab FROM %1)";
    std::vector<Content> contents = {
        {"licenz", {in_marked_county}},
        {"nonlicenz", {in_marked_county}},
        {"l_type", {category.arg("licenz"), category.arg("nonlicenz")}},
    };
    for (const char* name : {"subfacility", "local_cat", "address2", "estab_info"})
        contents.push_back({name, by_establishment(name)});
    for (const Kind& kind : kinds()) {
        for (const QString& name : kind.detail_tables())
            contents.push_back(rows_of_reports(name, kind));
        contents.push_back({kind.header_table, {in_marked_county}});
    }
    contents.push_back(rows_of_reports(cfp_table, kind(KindId::food)));
    return contents;
}

std::vector<Content> directory_contents()
{
    std::vector<Content> contents;
    for (const QString& name : directory_tables())
        contents.push_back({name, {"1"}, "estab, rowid"});
    return contents;
}

/// Writes the rows of `content`, noting in `altered` each text that goes with "?" for characters that the file cannot
/// carry. Another value that the file cannot hold ends the writing, and is returned.
std::optional<Misfit> write_rows(Database& db, const Content& content, DbfWriter& file, const Progress& progress,
                                 std::vector<AlteredText>& altered)
{
    const Table& source = table(content.table);
    const std::vector<DbfField> layout = dbf_fields(source);
    const QString columns = column_list(source.field_names());
    QString not_yet_written;
    qint64 done = 0;
    for (const QString& condition : content.conditions) {
        for (Query rows = db.query(QString("SELECT %1 FROM %2 NOT INDEXED WHERE %3(%4) ORDER BY %5")
                                       .arg(columns, content.table, not_yet_written, condition, content.order));
             rows.next();) {
            const QVariantList row = rows.values();
            QVariantList sendable = row; // shares its values until one is changed
            // Only a row that the file refuses is looked at again, which keeps the others as fast as they were.
            while (const auto field = file.try_add(sendable)) {
                const auto lacking = carry_lacking_characters(layout[*field], sendable[*field]);
                if (!lacking) {
                    return Misfit{source.fields[*field].name, row[*field].toString(),
                                  dbf_misfit(layout[*field], sendable[*field]).value_or("does not fit"), row};
                }
                altered.push_back({.record = record_name(source, row),
                                   .field = source.fields[*field].name,
                                   .text = row[*field].toString(),
                                   .lacking = *lacking});
            }
            progress(++done, 0);
        }
        not_yet_written += QString("NOT (%1) AND ").arg(condition);
    }
    file.finish();
    return std::nullopt;
}

/// What an export into `folder` that was cut off left behind, of either kind of set: the files that it was writing,
/// and the earlier table and memo file that it kept while it gave a pair their names.
void remove_unfinished_sets(const QString& folder)
{
    QStringList names = {QFileInfo(set_file(folder, marker_table)).completeBaseName() + ".*"};
    for (const auto& contents : {full_contents(), directory_contents()}) {
        for (const Content& content : contents)
            names << QFileInfo(set_file(folder, content.table)).completeBaseName() + ".*";
    }
    remove_unfinished_writes(folder, names);

    for (const QString& name : file_names(folder).value_or(QStringList())) {
        if (!name.endsWith(".old", Qt::CaseInsensitive))
            continue;
        const QString kept = name.chopped(4);
        if (std::ranges::any_of(names, [&](const QString& set_name) { return QDir::match(set_name, kept); }))
            QFile::remove(QDir(folder).filePath(name));
    }
}

/// Names the folder of an export whose marker is to be made at the next start if the transaction that it was written
/// in committed, which leaves its token as the database's `user_version`.
constexpr char unnamed_marker_note[] = "unnamed_marker.txt";

/// Writes the marker of a set of `type` under its temporary name.
void write_marker(std::optional<DbfWriter>& marker, Installation& site, const QString& folder, SetType type)
{
    marker.emplace(site.disk(), set_file(folder, marker_table), std::vector<DbfField>{{marker_field, 'C', 1}},
                   DbfLevel::own, site.today());
    marker->add({exp_type(type)});
    marker->finish();
}

} // namespace

SetWriting::SetWriting(Installation& site, SetType type, const QString& folder, const Progress& progress)
    : site_(site), type_(type), folder_(folder)
{
    remove_unfinished_sets(folder);
    for (const Content& content : type == SetType::full ? full_contents() : directory_contents()) {
        const Table& source = table(content.table);
        files_.emplace_back(site.disk(), set_file(folder, content.table), dbf_fields(source), DbfLevel::own,
                            site.today());
        if (const auto misfit = write_rows(site.db(), content, files_.back(), progress, altered_)) {
            refusal_ = misfit_sentence(*misfit, record_name(source, misfit->row)) + "\n\nNothing was exported. " +
                       misfit_advice("export");
            files_.clear(); // which takes their temporary files away
            return;
        }
    }
    write_marker(marker_, site, folder, type);
}

SetWriting::~SetWriting() = default;

void SetWriting::put_files_in_place()
{
    // While the folder holds files of two sets it has no marker, so that nobody can import the mixture.
    const QString marker_path = set_file(folder_, marker_table);
    if (QFile::exists(marker_path) && !QFile::remove(marker_path))
        throw BrokenSet(QString("The file %1 cannot be replaced.").arg(marker_path));
    try {
        for (DbfWriter& file : files_)
            file.commit();
    } catch (const Failure& failure) {
        throw BrokenSet(failure.text());
    }
}

void SetWriting::promise_marker(Database& db) const
{
    const int token = db.value<int>("PRAGMA user_version");
    write_file(site_.disk(), path_below(site_.folder(), {unnamed_marker_note}),
               QString("%1\n%2\n%3").arg(token).arg(exp_type(type_), folder_).toUtf8());
}

void SetWriting::make_importable()
{
    const QString note = path_below(site_.folder(), {unnamed_marker_note});
    try {
        marker_->commit();
    } catch (const Failure& failure) {
        QFile::remove(note); // the user is told that the folder holds no set, and it is to stay so
        throw BrokenSet(failure.text());
    }
    QFile::remove(note);
}

WrittenSet write_data_set(Installation& site, SetType type, const QString& folder, const Progress& progress)
{
    SetWriting set(site, type, folder, progress);
    if (set.refusal())
        return {.refusal = set.refusal()};
    set.put_files_in_place();
    set.make_importable();
    return {.altered = set.altered()};
}

bool marker_waits_for(Installation& site, int token)
{
    QFile file(path_below(site.folder(), {unnamed_marker_note}));
    return file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readLine()).trimmed().toInt() == token;
}

void finish_cut_export(Installation& site)
{
    remove_unfinished_writes(site.folder(), {unnamed_marker_note});
    const QString note = path_below(site.folder(), {unnamed_marker_note});
    QFile file(note);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    const int token = text.section(u'\n', 0, 0).toInt();
    if (is_committed(site, token)) {
        const SetType type =
            text.section(u'\n', 1, 1) == exp_type(SetType::full) ? SetType::full : SetType::directories;
        const QString folder = text.section(u'\n', 2);
        if (!folder_exists(folder))
            return; // the set waits for a start that finds its folder
        try {
            remove_unfinished_sets(folder);
            if (!QFileInfo::exists(set_file(folder, marker_table))) {
                std::optional<DbfWriter> marker;
                write_marker(marker, site, folder, type);
                marker->commit();
            }
        } catch (const Failure&) {
            return; // the next start tries again
        }
    }
    QFile::remove(note);
}

} // namespace korvane

#include "system_setup/exchange/transfer/core/outgoing_files.h"

#include "platform/failure.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace korvane {
namespace {

/// The reports that a work table is about to send. A transfer that failed after it had put some files in place has
/// left rows of these there. The new rows replace them, so that no report arrives twice.
class OutgoingReports {
public:
    OutgoingReports(Database& db, const Table& work_table)
    {
        // A number alone does not name a report: it can come again after a reset. A licence is no report, and is
        // sent as often as it is marked.
        const QStringList key = work_table.name == u"rp_tmp"    ? QStringList{"rptnumber", "ord_type", "estab", "date"}
                                : work_table.name == u"cfptemp" ? QStringList{"rptnumber", "estab", "insp_date"}
                                                                : QStringList();
        if (key.isEmpty())
            return;
        for (const QString& field : key)
            places_.push_back(work_table.field_names().indexOf(field));
        for (Query rows = db.query("SELECT " + column_list(key) + " FROM " + work_table.name); rows.next();)
            keys_ << QVariant(rows.values()).toStringList();
    }

    bool include(const QVariantList& row) const
    {
        QStringList key;
        for (const qsizetype place : places_)
            key << row[place].toString();
        return keys_.contains(key);
    }

private:
    std::vector<qsizetype> places_;
    QSet<QStringList> keys_;
};

constexpr const char* prefixes[] = {"RP_TMP", "LICTMP", "CFPTMP", "CFP"};

} // namespace

QString download_folder_advice(const QString& download)
{
    return QString("Please make sure that the download folder %1 can be written to: that it is not read-only or full, "
                   "and that your account may change its files. If it lies on the network, ask whoever looks after it.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(download)));
}

QStringList outgoing_file_names(const Setup& setup)
{
    QStringList names;
    for (const char* prefix : prefixes)
        names << prefix + setup.swcopy.trimmed() + ".*";
    return names;
}

QStringList outgoing_names(const Setup& setup)
{
    QStringList names;
    for (const char* prefix : prefixes)
        names << prefix + setup.swcopy.trimmed() + ".DBF";
    return names;
}

OutgoingFiles::OutgoingFiles(Installation& site, CommittedLists& files, const Progress& progress)
    : site_(site), staged_(files), setup_(site.setup()), progress_(progress)
{
    remove_unfinished_writes(setup_.download, outgoing_file_names(setup_));
    finish_earlier_transfer();

    static_assert(std::size(prefixes) == 4);
    try {
        write_newest_first("RP_TMP", table("rp_tmp"));
        write_newest_first("LICTMP", table("lctemp"));
        if (site_.db().exists("SELECT 1 FROM cfptemp") || !QFile::exists(path("CFPTMP")))
            write_cfp_forms("CFPTMP", DbfLevel::own);
        write_cfp_forms("CFP", DbfLevel::v2);
        for (DbfWriter& file : files_)
            file.finish();
        // Under their pending names, which the office does not collect.
        for (DbfWriter& file : files_)
            file.commit();
    } catch (const Failure& failure) {
        // The user knows the files by the names that they are to take.
        QString text = failure.text();
        for (const QString& file : paths_)
            text.replace(staged_.pending(file), file);
        throw Failure(text);
    }
}

/// A transfer whose files could not all take their names after its commit, or that was cut off then, has sent rows that
/// only their pending files hold. Those files are the earlier ones that this transfer builds on, and a later commit
/// would leave them to be taken for work that was taken back.
void OutgoingFiles::finish_earlier_transfer()
{
    for (const FinishedList& file : finish_cut_lists(site_, setup_.download, outgoing_names(setup_))) {
        if (file.pending.isEmpty()) {
            throw EarlierFilesWait(
                QString("%1 It is a file of the last transfer, which lies whole in %2, and this "
                        "transfer builds on it.\n\n%3")
                    .arg(file.trouble, QDir::toNativeSeparators(file.path), download_folder_advice(setup_.download)));
        }
        QFile::remove(file.pending);
    }
}

QString OutgoingFiles::path(const QString& prefix) const
{
    return path_below(setup_.download, {prefix + setup_.swcopy.trimmed() + ".DBF"});
}

DbfWriter& OutgoingFiles::start(const QString& prefix, const Table& layout, DbfLevel level)
{
    paths_ << path(prefix);
    return files_.emplace_back(site_.disk(), staged_.stage_written(path(prefix)), dbf_fields(layout), level,
                               site_.today());
}

/// Leaves the work table with all the rows of the file.
void OutgoingFiles::write_newest_first(const QString& prefix, const Table& work_table)
{
    Query insert = site_.db().prepare_insert(work_table.name, work_table.field_names());
    for_each_earlier_row(prefix, work_table, [&](const QVariantList& row) { insert.run(row); });
    add_work_rows(start(prefix, work_table, DbfLevel::v2), work_table);
}

/// Both CFP files continue CFPTMP, oldest first.
void OutgoingFiles::write_cfp_forms(const QString& prefix, DbfLevel level)
{
    const Table& cfptemp = table("cfptemp");
    DbfWriter& file = start(prefix, cfptemp, level);
    for_each_earlier_row("CFPTMP", cfptemp, [&](const QVariantList& row) { file.add(row); });
    add_work_rows(file, cfptemp);
}

void OutgoingFiles::add_work_rows(DbfWriter& file, const Table& work_table)
{
    const QString sql = "SELECT %1 FROM %2 ORDER BY rowid";
    add_rows(file, site_.db().query(sql.arg(column_list(work_table.field_names()), work_table.name)), progress_);
}

void OutgoingFiles::for_each_earlier_row(const QString& prefix, const Table& work_table,
                                         const std::function<void(const QVariantList&)>& keep)
{
    if (!QFile::exists(path(prefix)))
        return;
    const OutgoingReports outgoing(site_.db(), work_table);
    TableReader earlier(path(prefix), work_table, work_table.field_names());
    for (qint64 done = 1; earlier.next(); ++done) {
        if (const QVariantList row = earlier.fitted_row(); !outgoing.include(row))
            keep(row);
        progress_(done, earlier.count());
    }
}

} // namespace korvane

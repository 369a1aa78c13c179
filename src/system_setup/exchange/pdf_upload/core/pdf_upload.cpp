/*
 * Copies the archived PDFs that the upload folder lacks, a folder for each county and city, and
 * tells the user how it went. pdf_upload() removes outdated copies, copies the new files, stores
 * their number and then builds one message. A file that fails does not stop the rest: its trouble
 * is gathered in Outcome. The number goes into a temporary table, from which latest_pdf_count()
 * reads it for the transfer. pdf_upload() does not check the two folder settings itself, so
 * may_export_pdf_files() is to be called first.
 */
#include "system_setup/exchange/pdf_upload/core/pdf_upload.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "records/archive_path.h"
#include "records/outdated_copies.h"
#include "records/text_lists.h"
#include "system_setup/exchange/wait_notice.h"

#include <QDir>
#include <QSet>

namespace korvane {
namespace {

/// A temporary table lasts just as long as the program has the database open.
constexpr char create_count_table[] = "CREATE TEMP TABLE IF NOT EXISTS pdf_uploads (stringzpdfcount INTEGER)";

/// Empty if there is none.
QString pdf_folder_trouble(const Setup& setup)
{
    // The settings are tested before the folders, so that an empty one is told as not specified
    // rather than as not available. Only the first trouble is told.
    if (setup.pdf_dir.trimmed().isEmpty())
        return "You must specify a PDF storage directory in the System Setup before exporting.";
    if (setup.pdf_updir.trimmed().isEmpty())
        return "You must specify a PDF upload directory in the System Setup before exporting.";
    if (!folder_exists(setup.pdf_dir))
        return "PDF storage directory is not available.";
    if (!folder_exists(setup.pdf_updir))
        return "PDF upload directory is not available.";
    return {};
}

struct Locality {
    QString county, city;

    KORVANE_FIELDS(county, city)
};

/// The counties and cities of the directory, and those of the saved reports, which keep theirs when the directory's
/// change.
std::vector<Locality> archive_localities(Database& db)
{
    QStringList places = {"licenz", "nonlicenz"};
    for (const Kind& kind : kinds()) {
        // Kinds may share a header table, which needs to be read only once.
        if (!places.contains(kind.header_table))
            places << kind.header_table;
    }
    // From here on the list holds SELECT statements in place of table names.
    for (QString& table : places)
        table = "SELECT cnty_code, city FROM " + table;
    // UNION drops the pairs that several tables share. LEFT JOIN keeps a city whose county code is
    // not in fblcnty, with a null name for the county.
    return db.all<Locality>("SELECT cnty_name AS county, city FROM (" + places.join(" UNION ") +
                            ") LEFT JOIN fblcnty USING (cnty_code)");
}

QStringList pdf_names(const QString& folder)
{
    // A folder whose names cannot be had counts as one without PDFs here, so a caller that must
    // tell the two apart has to ask beforehand.
    QStringList names = file_names(folder).value_or(QStringList());
    names.removeIf([](const QString& name) { return !name.endsWith(u".pdf", Qt::CaseInsensitive); });
    names.sort();
    return names;
}

// What an upload did, added up over its folders. copied and made grow together, and only after
// copy_file() has returned.
struct Outcome {
    int copied = 0;
    QStringList made;        ///< The copies.
    QStringList failures;    ///< Of files, which the next export tries again.
    QStringList passed_over; ///< Folders that cannot be used, whose files no export copies until that is put right.
};

void copy_new_files(Disk& disk, const QString& from, const QString& to, Outcome& outcome, const Progress& progress)
{
    remove_unfinished_writes(to, {"*.pdf"}); // of an export that was cut off
    // Names are compared without regard to case, since Report.PDF and report.pdf are the same file
    // to Windows.
    QSet<QString> present;
    for (const QString& name : pdf_names(to))
        present << name.toCaseFolded();

    const QStringList names = pdf_names(from);
    for (qint64 done = 0; const QString& name : names) {
        // Comes before the test for files already there, so that these count towards the total
        // too.
        progress(done++, names.size());
        if (present.contains(name.toCaseFolded()))
            continue;
        try {
            // Made only when there is a file to copy, so that a folder with nothing new leaves no
            // empty one behind. Within the try, a refusal is noted for the file like a failed
            // copy.
            make_folder(to);
            copy_file(disk, QDir(from).filePath(name), QDir(to).filePath(name));
            // Keeps out a second name that differs only in case: of A.pdf and a.pdf the sort puts
            // A.pdf first, and only that one is copied.
            present << name.toCaseFolded();
            ++outcome.copied;
            outcome.made << QDir(to).filePath(name);
        } catch (const Failure& failure) {
            outcome.failures << failure.text();
        }
    }
}

Outcome copy_archive(Installation& site, const Progress& progress)
{
    const Setup setup = site.setup();
    Outcome outcome;
    QSet<QString> visited;
    for (const auto& [county, city] : archive_localities(site.db())) {
        try {
            const QString from = archive_folder(setup.pdf_dir, county, city);
            // Localities for which archive_folder() gives the same path are copied once. One
            // without a folder has nothing archived and is no trouble.
            if (visited.contains(from) || !folder_exists(from))
                continue;
            visited << from;
            // Asked here because pdf_names() would take an unreadable folder for an empty one, and
            // its files would be left out without a word.
            if (QDir(from).isReadable())
                copy_new_files(site.disk(), from, archive_folder(setup.pdf_updir, county, city), outcome, progress);
            else
                outcome.passed_over << QString("The folder %1 cannot be read.").arg(from);
        } catch (const Failure& refusal) {
            // A refused county folder refuses each of its cities alike, and is still one folder.
            if (!outcome.passed_over.contains(refusal.text()))
                outcome.passed_over << refusal.text();
        }
    }
    return outcome;
}

} // namespace

bool may_export_pdf_files(Installation& site)
{
    const QString title = "Export PDF Files";
    if (const QString trouble = pdf_folder_trouble(site.setup()); !trouble.isEmpty()) {
        site.prompts().message(trouble, title, Severity::warning);
        return false;
    }
    return site.prompts().confirm({"Do you want to export your PDF files to the designated location?", title});
}

void pdf_upload(Installation& site)
{
    Prompts& user = site.prompts();
    WaitingCopies outdated;
    Outcome outcome;
    {
        // The notice lives in this block alone, so it is gone before the closing message is shown.
        WaitNotice wait(user, "Uploading PDF Files... Please Wait...");
        // What the central office must no longer take goes before anything is copied.
        outdated = remove_waiting_copies(site);
        outcome = copy_archive(site, wait.progress());
        forget_outdated_copies(site, outcome.made);
    }
    site.db().execute(create_count_table);
    site.db().insert("pdf_uploads", {{"stringzpdfcount", outcome.copied}});

    QString text = QString::number(outcome.copied) + " PDF File(s) successfully uploaded.";
    // The box names the first few of each list; its details name them all.
    QStringList details;
    bool cut_short = false;
    // Does nothing for an empty list, so the calls below may build their headings with a count of
    // 0.
    const auto add = [&](const QString& heading, const QStringList& lines) {
        if (lines.isEmpty())
            return;
        text += "\n\n" + heading + '\n' + first_lines(lines);
        details << heading + '\n' + lines.join(u'\n');
        cut_short = cut_short || lines.size() > lines_in_a_box;
    };
    add(QString("%1 could not be uploaded and will be tried again next time:").arg(outcome.failures.size()),
        outcome.failures);
    add(QString("The files of %1 folder(s) were not uploaded, nor will they be until this is put right:")
            .arg(outcome.passed_over.size()),
        outcome.passed_over);
    // A mere count that stays out of the details, so removals that went well do not turn the
    // message into a warning.
    if (outdated.removed > 0)
        text += QString("\n\n%1 outdated PDF File(s) removed.").arg(outdated.removed);
    add(QString("%1 outdated PDF File(s) could not be removed, so the central office may still take them. They will "
                "be tried again next time:")
            .arg(outdated.staying.size()),
        outdated.staying);
    user.message_listing(text, cut_short, details.join("\n\n"), "PDF File Upload",
                         details.isEmpty() ? Severity::information : Severity::warning);
}

int latest_pdf_count(Database& db)
{
    db.execute(create_count_table);
    // Each upload adds a row, so the highest rowid is the latest: after uploads of 3 files and
    // then of none, this gives 0.
    return db.value<int>("SELECT stringzpdfcount FROM pdf_uploads ORDER BY rowid DESC");
}

} // namespace korvane

/*
 * Builds an index in memory of the PDF files below the upload folder. The constructor takes the
 * counties and cities of the licences from the database, turns each pair into a folder and passes
 * it to list_folder(), which fills files_ and by_estab_. files_of() answers from these two and
 * does not go back to the disk.
 */
#include "companion_programs/docstow/core/pdf_archive.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "records/archive_path.h"

#include <QSet>

namespace korvane {
namespace {

// instr() gives 0 for a code that is not in the list, so those places come first, by name. ' 93 '
// is found at 1 and ' 98 ' at 4, which puts 93 before 98.
std::vector<QVariantList> places_in_visiting_order(Database& db)
{
    // The counties coded 91 to 99 come last, in an order of their own.
    return db.rows("SELECT cnty_name, city FROM (SELECT DISTINCT cnty_code, city FROM licenz)"
                   " JOIN fblcnty USING (cnty_code)"
                   " ORDER BY instr(' 93 98 97 95 96 99 94 92 91 ', ' ' || cnty_code || ' '), cnty_name, city");
}

} // namespace

QString PdfFile::estab() const
{
    // Without "_", indexOf() gives -1 and start is 0. In "A123_45B.pdf" start is 5 and the dot is
    // at 8, which leaves "45B".
    const qsizetype start = full_name.indexOf(u'_') + 1;
    return start == 0 ? QString() : full_name.mid(start, full_name.indexOf(u'.', start) - start).trimmed();
}

PdfArchive::PdfArchive(Database& db, const QString& pdfupload, const Progress& progress)
    : pdfupload_(with_separator(pdfupload))
{
    if (!folder_exists(pdfupload_))
        return;

    const std::vector<QVariantList> places = places_in_visiting_order(db);
    QSet<QString> visited;
    qint64 done = 0;
    for (const QVariantList& names : places) {
        PdfFile place{.county = names[0].toString(), .city = names[1].toString()};
        ++done;
        try {
            place.full_path = with_separator(archive_folder(pdfupload_, place.county, place.city));
        } catch (const Failure&) {
            continue; // a link that leads out of the folder, whose files are not the archive's
        }
        // If two places lead to one folder, listing it again would enter its files twice.
        if (!visited.contains(place.full_path)) {
            visited << place.full_path;
            if (list_folder(place))
                progress(done, std::ssize(places));
        }
    }
}

std::vector<qint64> PdfArchive::files_of(const QString& estab) const
{
    // A copy, so sorting leaves the index as it is. An unknown number gives an empty list.
    std::vector<qint64> found = by_estab_.value(estab.toUpper());
    std::ranges::stable_sort(found, {}, [this](qint64 file) -> const QString& { return files_[file].full_name; });
    return found;
}

bool PdfArchive::list_folder(const PdfFile& place)
{
    const std::optional<QStringList> names = file_names(place.full_path);
    if (!names)
        return false;
    for (const QString& name : *names) {
        if (!name.endsWith(u".pdf", Qt::CaseInsensitive))
            continue;
        // The index keeps positions and not pointers, because a growing vector moves its elements.
        PdfFile& file = files_.emplace_back(place);
        file.full_name = name;
        if (const QString estab = file.estab(); !estab.isEmpty())
            by_estab_[estab.toUpper()].push_back(std::ssize(files_) - 1);
    }
    return true;
}

} // namespace korvane

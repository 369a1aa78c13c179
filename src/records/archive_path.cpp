/*
 * Works out where report PDFs lie below a root folder, and makes or removes the folders that lead
 * there. Folder lists run deepest first throughout: making needs only the front entry, and
 * removing can go from child to parent.
 */
#include "records/archive_path.h"

#include "platform/paths.h"
#include "records/text.h"

#include <QDir>
#include <QFileInfo>

namespace korvane {

QString archive_folder(const QString& root, const QString& county, const QString& city)
{
    return path_below(root, {proper_case(county), proper_case(city)});
}

QString archive_path(const QString& pdf_dir, const Kind& kind, const InspectionHeader& header)
{
    if (pdf_dir.trimmed().isEmpty())
        return {};
    // The number is padded with blanks to ten characters, so "1234" is followed by six blanks
    // before the underscore; a longer number is not cut.
    const QString filename =
        kind.archive_letter + header.rptnumber.leftJustified(10) + u'_' + header.licennum.trimmed() + ".pdf";
    return path_below(archive_folder(pdf_dir, header.county, header.city), {filename});
}

QStringList missing_folders_for(const QString& path)
{
    QStringList missing;
    // Climbs parent by parent to the first folder that exists: for a/b/c/x.pdf with only a
    // present, the list is a/b/c, a/b.
    for (QString folder = QFileInfo(path).path(); !QFileInfo::exists(folder); folder = QFileInfo(folder).path())
        missing << folder;
    return missing;
}

QStringList make_folder_for(const QString& path)
{
    // The list must be taken first, since nothing is missing once the folder is made.
    const QStringList made = missing_folders_for(path);
    if (!made.isEmpty())
        make_folder(made.front());
    return made;
}

void remove_made_folders(const QStringList& made)
{
    for (const QString& folder : made) {
        // A folder that is already gone is passed over, so its parents still get their turn.
        if (QFileInfo::exists(folder) && !QDir().rmdir(folder))
            return;
    }
}

} // namespace korvane

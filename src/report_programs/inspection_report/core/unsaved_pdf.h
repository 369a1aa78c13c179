#pragma once

#include "records/archive_path.h"
#include "records/inspection.h"
#include "records/installation.h"

// The archive and the database are not written in one step. While they may disagree, a note in the installation's
// folder says how, so that the next start can put the archive right if the program never got to do so itself: a new
// report's PDF is in the archive from its first print until the report is saved, the PDF that a save writes is
// finished before the save is committed and named only after that, and what a save or a deletion leaves outdated, in
// the archive and in the upload folder, goes only after the commit.

namespace korvane {

struct UnsavedPdf {
    const Kind* kind = nullptr;
    QString rptnumber;

    /// Of a new report that has been printed: the establishment, and the PDF of that print, which is in the archive
    /// although the report is not in the database.
    QString licennum, printed;
    /// The folders that were made to hold `printed`, the deepest first: they go with it.
    QStringList made;

    /// During a save: the name of its PDF, from before the PDF is begun; and from just before the commit, where the
    /// PDF lies whole until it takes that name.
    QString target, staged;
    /// From just before the commit of a save or a deletion: what the database holds of the report once it is committed
    /// (stored_digest()).
    QByteArray digest;
    /// The folders that were made to hold `target`, the deepest first: they go with what was written of it.
    QStringList made_for_target;
    /// What the archive held for the report until then, and its copy in the PDF upload folder, which the central
    /// office takes. Both go once the PDF has its name, unless that is the same; after a deletion, once it is
    /// committed.
    QString replaced, uploaded;

    /// The user gave the printed report up: its PDF goes without a word.
    bool discarded = false;
};

/// Throws Failure.
void note_unsaved_pdf(Installation& site, const UnsavedPdf& note);
void forget_unsaved_pdf(Installation& site);
/// For the start of the program. If the save or the deletion that the note speaks of was committed, its PDF is given
/// its name and what it replaced goes (remove_replaced_pdf()). If not, what was written of its PDF is removed, and a
/// new report's printed PDF, all that is left of that report, is moved from the archive to the installation's folder,
/// and the user is told, unless the user gave the report up; the folders that were made for it alone go. What a cut-off
/// write of the note left goes.
void recover_unsaved_pdf(Installation& site);

/// Once the PDF at `note.target` has its name, or the deletion of the report is committed: removes what the archive
/// held of it under another name, `note.replaced`, with the folders that were made for that alone if it was the printed
/// one, and its copy in the upload folder (remove_outdated_copy()). Tells the user of a file that stays.
void remove_replaced_pdf(Installation& site, const UnsavedPdf& note);

/// Where the PDF upload folder holds the copy of the report's archived PDF. Empty if no upload folder is set, or if the
/// way there leads out of it, which the export does not take either.
QString uploaded_copy(Installation& site, const Kind& kind, const InspectionHeader& header);

/// Every row that the database holds of the report, as a digest.
QByteArray stored_digest(Database& db, const Kind& kind, const QString& rptnumber);

/// Tells the user if the file is there and cannot be removed.
void remove_outdated_pdf(Installation& site, const QString& path);

} // namespace korvane

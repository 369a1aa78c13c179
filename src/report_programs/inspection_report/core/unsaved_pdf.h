#pragma once

#include "records/inspection.h"
#include "records/installation.h"

// The archive and the database are not written in one step. While they may disagree, a note in the installation's
// folder says how, so that the next start can put the archive right if the program never got to do so itself: a new
// report's PDF is in the archive from its first print until the report is saved, and the PDF that a save writes is
// finished before the save is committed and named only after that.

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
    /// PDF lies whole until it takes that name, and what the database holds of the report once the save is committed
    /// (stored_digest()).
    QString target, staged;
    QByteArray digest;
    /// What the archive held for the report until then. It goes once the PDF has its name, unless that is the same.
    QString replaced;
};

/// Throws Failure.
void note_unsaved_pdf(Installation& site, const UnsavedPdf& note);
void forget_unsaved_pdf(Installation& site);
/// For the start of the program. If the save that the note speaks of was committed, its PDF is given its name. If not,
/// what was written of its PDF is removed, and a new report's printed PDF, all that is left of that report, is moved
/// from the archive to the installation's folder, and the user is told; the folders that were made for it alone go.
/// What a cut-off write of the note left goes.
void recover_unsaved_pdf(Installation& site);

/// Every row that the database holds of the report, as a digest.
QByteArray stored_digest(Database& db, const Kind& kind, const QString& rptnumber);

/// Tells the user if the file is there and cannot be removed.
void remove_outdated_pdf(Prompts& prompts, const QString& path);

inline constexpr char pdf_storage_title[] = "PFD Storage";

} // namespace korvane

#pragma once

#include "platform/atomic_file.h"
#include "platform/failure.h"
#include "printing/document.h"
#include "records/installation.h"
#include "report_programs/inspection_report/core/final_report.h"
#include "report_programs/inspection_report/core/unsaved_pdf.h"

namespace korvane {

/// The PDF that an open report has in the archive. A new report's is written whenever it is printed. That of a
/// modification waits for the save, so the archive keeps the saved report's PDF whatever becomes of the changes. The
/// save files the PDF of what it stores, unless the archive holds that already; once the PDF has another name than
/// the saved report's, that one goes, with its copy in the PDF upload folder. So do they if the save files no PDF
/// (none is kept, or it cannot be written) and the report is now looked for under another name.
///
/// Nothing here throws for the archive: the user is told, and the report can be saved all the same.
class ArchiveCopy {
public:
    /// How a report's pages are made.
    using Pages = Document (*)(Installation& site, const FinalReport& report);

    /// `saved` is the report that is being modified, or null.
    ArchiveCopy(Installation& site, const Inspection* saved, Pages pages);

    /// The inspector has seen `pages`, made from `report`.
    void printed(const FinalReport& report, const Document& pages);
    /// What was printed no longer holds: the report is for another establishment now. A save that follows files the
    /// PDF of what it stores.
    void withdraw();
    /// The user gave the report up: a new one's PDF goes, and a modification's saved one stays.
    void discard();
    /// Stores `report` by `store`, which writes it in one transaction, and files its PDF where the report will be
    /// looked for, in one step with it: if the program ends before that step is over, the next start finishes it.
    /// Throws what `store` throws; the database and the archive are then as they were.
    void save(const FinalReport& report, const std::function<void()>& store);

private:
    struct Printed {
        QString pdf_dir;
        Document pages;
        bool written = false; ///< Their PDF is `filed_`.
    };

    bool archive_exists(const QString& pdf_dir) const;
    QString path_of(const FinalReport& report) const;
    /// The report is now looked for elsewhere than where the archive holds its PDF.
    bool moved_away_from_filed(const FinalReport& report) const;
    /// The report's PDF, whole and waiting for its name; null if the archive holds it already. `made` is given the
    /// folders that were made to hold it. A `note` is given the PDF's name and written before the PDF is begun, and
    /// then given where it lies.
    std::unique_ptr<AtomicFile> pdf_to_file(const FinalReport& report, const Document& pages, QStringList& made,
                                            UnsavedPdf* note = nullptr) const;
    /// The PDF at `path`, for which the folders `made` were made, is the report's now.
    void filed(const QString& path, const QStringList& made);
    /// Removes the PDF that the archive holds of the report, and the folders that were made for it alone.
    void remove_filed();
    void tell_not_stored(const QString& text, const Failure& failure) const;

    Installation& site_;
    bool modifying_;
    Pages pages_;
    QString filed_;              ///< Where the archive holds this report now, if anywhere.
    QString uploaded_;           ///< Where the upload folder may hold a copy of the saved report's PDF.
    QStringList made_for_filed_; ///< The folders made to hold `filed_`, the deepest first.
    std::optional<Printed> printed_;
    UnsavedPdf noted_; ///< What the installation's note says now; nothing if its kind is null.
};

} // namespace korvane

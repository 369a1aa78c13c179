#pragma once

#include "printing/document.h"
#include "records/installation.h"
#include "report_programs/inspection_report/core/final_report.h"

namespace korvane {

/// The PDF that an open report has in the archive. A new report's is written whenever it is printed. That of a
/// modification waits for the save, so the archive keeps the saved report's PDF whatever becomes of the changes.
///
/// Nothing here throws for the archive: the user is told, and the report can be saved all the same.
class ArchiveCopy {
public:
    /// `saved` is the report that is being modified, or null.
    ArchiveCopy(Installation& site, const Inspection* saved);

    void printed(const FinalReport& report, const Document& document);
    /// What was printed no longer holds: the report was given up, or is for another establishment now.
    void withdraw();
    /// Files what was last printed where `report` will be looked for, unless it lies there already.
    void report_saved(const FinalReport& report);

private:
    struct Pdf {
        QString pdf_dir;
        QByteArray content;
        bool written = false;
    };

    bool archive_exists(const QString& pdf_dir) const;
    QString path_of(const FinalReport& report) const;
    void write(const FinalReport& report, bool saved);

    Installation& site_;
    bool modifying_;
    QString filed_; ///< Where the archive holds this report now, if anywhere.
    std::optional<Pdf> printed_;
};

} // namespace korvane

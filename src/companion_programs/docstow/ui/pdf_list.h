#pragma once

#include "companion_programs/docstow/core/pdf_archive.h"
#include "widgets/screen.h"

#include <set>
class QLineEdit;

namespace korvane {

class RowsView;

/// Some files of the archive with a box to mark each. A file keeps its mark while others are shown.
class PdfList : public Page {
public:
    /// `before_count` stands in front of the count of the marks.
    PdfList(Installation& site, const PdfArchive& archive, const QString& empty_text, QWidget* before_count = nullptr);

    void show_files(std::vector<qint64> files);
    void mark_all_shown();
    void clear_marks();

    void open_marked();
    void export_marked();

private:
    std::vector<PdfFile> marked_files() const;
    void show_marks();

    const PdfArchive& archive_;
    std::set<qint64> marked_;
    RowsView* view_;
    QLineEdit* selected_;
};

} // namespace korvane

/*
 * Lists files of the archive with a box to mark each, and opens or exports the marked ones. A file
 * is known throughout by its position in the archive: it is the key of its row, the entry in
 * marked_, and what marked_files() turns back into a PdfFile. Code that changes marked_ must call
 * show_marks() afterwards, or the count and the boxes fall behind.
 */
#include "companion_programs/docstow/ui/pdf_list.h"

#include "companion_programs/docstow/core/pdf_stow.h"
#include "widgets/layouts.h"
#include "widgets/rows_view.h"
#include "widgets/xpprogressbar.h"

#include <QLineEdit>

namespace korvane {
namespace {

// Reads the marks through a reference to the list's own set, so a changed mark needs a repaint but
// no new rows. The archive and the set must outlive it.
class FileRows : public Rows {
public:
    FileRows(const PdfArchive& archive, const std::set<qint64>& marked, std::vector<qint64> files)
        : Rows({{"Select", {}, 5}, {"Inspection Report", {}, 26}}), archive_(archive), marked_(marked)
    {
        keys_ = std::move(files);
    }

    QVariantList values(int row) override { return {marked_.contains(key(row)), archive_.files()[key(row)].full_name}; }
    // The files stay in the order in which they were handed over.
    void sort(int, Qt::SortOrder) override {}
    void reload() override {}

private:
    const PdfArchive& archive_;
    const std::set<qint64>& marked_;
};

} // namespace

PdfList::PdfList(Installation& site, const PdfArchive& archive, const QString& empty_text, QWidget* before_count)
    : Page(site), archive_(archive), view_(new RowsView("PDF Inspection Reports")), selected_(new QLineEdit("0"))
{
    view_->set_empty_text(empty_text);
    view_->set_editable(0, {"selected", FieldType::logical});
    show_files({});
    on(view_, &RowsView::cell_edited, [this](qint64 file, int, const QVariant& selected) {
        if (selected.toBool())
            marked_.insert(file);
        else
            marked_.erase(file);
        show_marks();
    });

    selected_->setReadOnly(true);
    selected_->setAlignment(Qt::AlignRight);
    selected_->setFixedWidth(72);
    QHBoxLayout* count = row({stretch, caption("Selected:", selected_), selected_});
    if (before_count)
        count->insertWidget(0, before_count);
    setLayout(column({label("PDF Inspection Reports", Role::heading), {view_, 1}, count}));
}

void PdfList::show_files(std::vector<qint64> files)
{
    view_->set_rows(std::make_unique<FileRows>(archive_, marked_, std::move(files)));
}

void PdfList::mark_all_shown()
{
    // Adds to the marks of files not in view. A file marked already is not entered twice, as
    // marked_ is a set.
    for (int row = 0; row < view_->row_count(); ++row)
        marked_.insert(view_->rows().key(row));
    show_marks();
}

void PdfList::clear_marks()
{
    // Takes the marks off files that are not in view as well.
    marked_.clear();
    view_->set_current_row(0);
    show_marks();
}

void PdfList::open_marked()
{
    pdf_stow(site(), archive_.pdfupload(), marked_files());
}

void PdfList::export_marked()
{
    // The temporary ProgressWindow lives until the end of the whole statement, and so for as long
    // as export_pdf() reports to it.
    if (const auto folder = ask_export_folder(prompts()))
        export_pdf(site(), marked_files(), *folder, ProgressWindow().progress());
}

std::vector<PdfFile> PdfList::marked_files() const
{
    std::vector<PdfFile> files;
    for (const qint64 file : marked_)
        files.push_back(archive_.files()[file]);
    // The set yields the files in the order of the scan; they are opened and exported by
    // establishment number and name instead.
    std::ranges::stable_sort(files, {}, [](const PdfFile& file) { return std::pair(file.estab(), file.full_name); });
    return files;
}

void PdfList::show_marks()
{
    selected_->setText(QString::number(marked_.size()));
    // A scroll area paints its content in the viewport, so it is the viewport that needs the
    // update.
    view_->viewport()->update();
}

} // namespace korvane

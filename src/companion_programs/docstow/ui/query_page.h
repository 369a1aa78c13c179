/*
 * Declares a page whose query side takes the criteria and whose result side shows what was found,
 * with one query result and one selection kept as shared state. The archive is held by reference,
 * so it must outlive the page.
 */
#pragma once

#include "companion_programs/docstow/core/pdf_query.h"
#include "widgets/screen.h"
class QCheckBox;
class QComboBox;
class QLabel;

namespace korvane {

class CriteriaTabs;
class PdfList;

/// Finds PDF files by county, city, category and year.
class QueryPage : public Page {
public:
    QueryPage(Installation& site, const PdfArchive& archive);

private:
    QLayout* query_side();
    QLayout* result_side();
    QString year() const;
    void run_query();
    void clear_marks();
    void export_licences();
    void preview_result();

    const PdfArchive& archive_;
    Selection licences_;
    PdfQueryResult result_;
    CriteriaTabs* tabs_;
    QCheckBox* year_filter_;
    QComboBox* year_;
    QLabel* ztally_text_;
    QToolButton* spreadsheet_;
    QCheckBox* select_all_;
    PdfList* list_;
};

} // namespace korvane

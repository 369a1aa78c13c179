#pragma once

#include "companion_programs/docstow/core/pdf_archive.h"
#include "records/establishment.h"
#include "widgets/screen.h"

namespace korvane {

class BoundForm;
class PdfList;
class RowsView;

/// The current row of `licences` with its PDF files.
class LicencePage : public Page {
public:
    LicencePage(Installation& site, const PdfArchive& archive, RowsView* licences);

private:
    QLayout* licence_fields();
    void show_current();

    const PdfArchive& archive_;
    RowsView* licences_;
    Establishment shown_;
    BoundForm* form_;
    PdfList* list_;
};

} // namespace korvane

#pragma once

#include "companion_programs/docstow/core/pdf_archive.h"
#include "widgets/screen.h"

namespace korvane {

/// The archive viewer's one screen. It scans the PDF upload folder once, as it is built.
class Docstow : public Screen {
public:
    explicit Docstow(Installation& site);

private:
    PdfArchive archive_;
};

} // namespace korvane

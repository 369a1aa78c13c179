#pragma once

#include "printing/document.h"
#include "widgets/screen.h"

namespace korvane {

struct PreviewOptions {
    QString printer_name; ///< The printer to offer.
    bool side_by_side = false;
    QString hint; ///< Stands below the pages for as long as the preview is open.
};

/// The print preview: maximised, with zoom, page moves, "Print" and "Close". It paints only the pages in sight.
class MyPreview : public Dialog {
    Q_OBJECT

public:
    MyPreview(Installation& site, QWidget* parent, Document document, const PreviewOptions& options = {});

    const Document& document() const { return document_; }

private:
    Document document_;
};

/// Shows `document` until the user closes the preview.
void preview(Installation& site, QWidget* parent, Document document, const PreviewOptions& options = {});

} // namespace korvane

#pragma once

#include "widgets/screen.h"

namespace korvane {

/// The transfer with the central office as a page of System Setup.
class FileTransferPage : public Page {
    Q_OBJECT

public:
    explicit FileTransferPage(Installation& site);

signals:
    void finished();
};

} // namespace korvane

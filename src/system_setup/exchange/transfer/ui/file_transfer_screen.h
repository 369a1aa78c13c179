#pragma once

#include "widgets/screen.h"

namespace korvane {

/// The Electronic File Transfer screen.
class FileTransfer : public Screen {
public:
    FileTransfer(Installation& site, const QString& program_version);
};

} // namespace korvane

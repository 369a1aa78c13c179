#pragma once

#include "platform/atomic_file.h"

#include <QDialog>

namespace korvane {

class InkPad;

/// Takes one signature. "OK" writes it to `path` as a JPEG picture; any other way out writes nothing.
class SigningWindow : public QDialog {
public:
    SigningWindow(Disk& disk, const QString& path);

    void accept() override;

private:
    Disk& disk_;
    QString path_;
    InkPad* pad_;
};

} // namespace korvane

#pragma once

#include "formats/input_file.h"

namespace korvane {

/// The memo file of a DbfReader.
class DbfMemoReader {
public:
    enum class Layout {
        fpt,
        terminated_dbt, ///< Of tables with first byte 0x83: a memo runs up to an end mark.
        counted_dbt,    ///< Of tables with first byte 0x8B: a memo begins with its length.
    };

    struct Memo {
        QByteArray bytes;
        bool is_picture = false;
    };

    DbfMemoReader(const QString& path, Layout layout);

    /// The memo that begins in `block`. Throws Failure if there is none, or only part of one.
    Memo read(quint32 block);

private:
    QByteArray read_to_end_mark(qint64 start);

    InputFile file_;
    Layout layout_;
    qint64 block_size_ = 512;
};

} // namespace korvane

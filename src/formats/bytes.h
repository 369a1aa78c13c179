#pragma once

#include "platform/atomic_file.h"
#include "platform/failure.h"

#include <QByteArray>
#include <QtEndian>

// What the codecs of this folder share among themselves.

namespace korvane {

/// Appends each of `values` at its own size, least significant byte first.
template <typename... Values>
void append_little_endian(QByteArray& bytes, Values... values)
{
    const auto append = [&bytes](auto value) {
        char buffer[sizeof value];
        qToLittleEndian(value, buffer);
        bytes.append(buffer, sizeof value);
    };
    (append(values), ...);
}

/// Appends a record as both spreadsheet formats have them: its type, its length, `values` and then `tail`.
template <typename... Values>
void append_record(QByteArray& bytes, quint16 type, QByteArrayView tail, Values... values)
{
    append_little_endian(bytes, type, quint16((sizeof values + ... + tail.size())), values...);
    bytes.append(tail);
}

/// `trouble` is the end of a sentence, with its full stop.
inline Failure unreadable(const QString& path, const QString& trouble)
{
    return Failure(QString("The file %1 cannot be read: %2").arg(path, trouble));
}

inline Failure unwritable(const QString& path, const QString& trouble)
{
    return Failure(QString("The file %1 cannot be written: %2").arg(path, trouble));
}

/// Writes over the first bytes of `file`, for a header whose counts are known only at the end.
inline void rewrite_start(AtomicFile& file, QByteArrayView bytes)
{
    if (!file.device().seek(0))
        throw unwritable(file.path(), file.device().errorString() + '.');
    file.write(bytes);
}

} // namespace korvane

/*
 * Reads exact byte ranges from a file, checking each against the size taken at opening.
 */
#include "formats/input_file.h"

#include "formats/bytes.h"

namespace korvane {

InputFile::InputFile(const QString& path) : file_(path)
{
    if (!file_.open(QIODevice::ReadOnly))
        fail(file_.errorString() + '.');
    size_ = file_.size();
}

QByteArray InputFile::read(qint64 offset, qint64 length, const char* what)
{
    // Subtracting avoids the overflow that offset + length could cause. In a file of 100 bytes,
    // offset 90 leaves 10, so a length of 11 fails.
    if (offset < 0 || length < 0 || length > size_ - offset)
        fail(QString("%1 reaches beyond the end of the file.").arg(what));

    QByteArray bytes(length, Qt::Uninitialized);
    if (!file_.seek(offset) || file_.read(bytes.data(), length) != length)
        fail(file_.error() == QFile::NoError ? "it was cut off while being read." : file_.errorString() + '.');
    return bytes;
}

void InputFile::fail(const QString& trouble) const
{
    throw unreadable(file_.fileName(), trouble);
}

} // namespace korvane

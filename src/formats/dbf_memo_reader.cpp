/*
 * Fetches memos from the file beside a DBF table, given the block number stored in a cell. The
 * three layouts differ in where the block size is kept and in how a memo's end is known: by a
 * length in front of it or by a mark behind it.
 */
#include "formats/dbf_memo_reader.h"

#include "formats/dbf_layout.h"

#include <QtEndian>

namespace korvane {

DbfMemoReader::DbfMemoReader(const QString& path, Layout layout) : file_(path), layout_(layout)
{
    // The two sizes differ in place and byte order. The layout with end marks keeps the default of
    // 512.
    if (layout == Layout::fpt)
        block_size_ = qFromBigEndian<quint16>(file_.read(6, 2, "the header").constData());
    else if (layout == Layout::counted_dbt)
        block_size_ = qFromLittleEndian<quint16>(file_.read(20, 2, "the header").constData());
    if (block_size_ == 0)
        file_.fail("its header gives no block size.");
}

DbfMemoReader::Memo DbfMemoReader::read(quint32 block)
{
    // Computed in 64 bits, so a large block number cannot wrap around. With blocks of 64 bytes,
    // block 7 starts at 448, still within the 512 bytes of an fpt header, and is refused; block 8
    // is the first allowed.
    const qint64 start = block * block_size_;
    if (start >= file_.size() || (layout_ == Layout::fpt && start < dbf::memo_header_size))
        file_.fail(QString("the table points to block %1, which is outside its memos.").arg(block));
    if (layout_ == Layout::terminated_dbt)
        return {read_to_end_mark(start)};

    const QByteArray prefix = file_.read(start, dbf::memo_prefix_size, "a memo");
    const qint64 content = start + dbf::memo_prefix_size;
    if (layout_ == Layout::fpt) {
        constexpr quint32 object_memo = 2;
        const auto kind = qFromBigEndian<quint32>(prefix.constData());
        const auto length = qFromBigEndian<quint32>(prefix.constData() + 4);
        // A higher kind means that no memo starts here. Of the valid kinds, only text is not
        // reported as a picture.
        if (kind <= object_memo)
            return {file_.read(content, length, "a memo"), kind != dbf::text_memo};
    } else {
        const qint64 length = qFromLittleEndian<quint32>(prefix.constData() + 4);
        // This length includes the prefix: 20 stands for 12 bytes of content.
        if (prefix.startsWith("\xFF\xFF\x08") && length >= dbf::memo_prefix_size)
            return {file_.read(content, length - dbf::memo_prefix_size, "a memo")};
    }
    file_.fail(QString("the table points to block %1, where no memo begins.").arg(block));
}

QByteArray DbfMemoReader::read_to_end_mark(qint64 start)
{
    for (qint64 offset = start; offset < file_.size(); offset += block_size_) {
        const QByteArray block = file_.read(offset, std::min(block_size_, file_.size() - offset), "a memo");
        // The mark is sought block by block, then the memo is read again in one piece. A mark at
        // position 30 of the second block gives 512 + 30 = 542 bytes, without the mark itself.
        if (const qsizetype end = block.indexOf(dbf::end_of_file); end >= 0)
            return file_.read(start, offset - start + end, "a memo");
    }
    file_.fail("a memo reaches beyond the end of the file.");
}

} // namespace korvane

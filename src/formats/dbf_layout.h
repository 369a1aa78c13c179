#pragma once

#include <QFileInfo>

// The sizes and marks of a DBF table and its memo file, for the reader and the writer.

namespace korvane::dbf {

inline constexpr int header_size = 32;
inline constexpr int descriptor_size = 32;
inline constexpr int name_size = 11;
inline constexpr int backlink_size = 263;
inline constexpr int memo_header_size = 512;
inline constexpr int memo_prefix_size = 8;
/// How many bytes of rows are moved to or from the disk at once.
inline constexpr int chunk_size = 1 << 18;

inline constexpr char end_of_fields = 0x0D;
inline constexpr char end_of_file = 0x1A;
inline constexpr char live_row = ' ';
inline constexpr char deleted_row = '*';

inline constexpr quint32 picture_memo = 0;
inline constexpr quint32 text_memo = 1;

/// The name of the memo file of `table`, with `extension` in the letter case of the table's own.
inline QString memo_name(const QFileInfo& table, const QString& extension)
{
    return table.completeBaseName() + '.' + (table.suffix().isUpper() ? extension.toUpper() : extension);
}

} // namespace korvane::dbf

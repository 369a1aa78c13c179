#pragma once

#include "formats/dbf_field.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"

#include <QVariant>
#include <optional>
#include <vector>

namespace korvane {

enum class DbfLevel {
    own, ///< The database's own level: first byte 0x30 and an empty backlink.
    v2,  ///< The 2.x level: first byte 0x03, or 0xF5 with memos.
};

/// Writes a DBF table in code page 1252, and its .fpt file if it has memo fields, in constant memory. Without
/// commit(), nothing is left behind and an earlier table stays as it was, so it can be read while its successor is
/// written. Everything here throws a Failure that names the file.
class DbfWriter {
public:
    /// Takes 1 to 255 fields of the types C, N, D, L and M, whose dbf_name()s differ. An earlier table whose name
    /// differs only in letter case is the one replaced. `today` goes into the header.
    DbfWriter(Disk& disk, const QString& path, std::vector<DbfField> fields, DbfLevel level,
              QDate today = Clock().today());

    /// Takes one value a field; an empty QVariant is a blank. A QByteArray goes into a memo unchanged. A number is
    /// rounded to its field's decimals. What dbf_misfit() finds in a value is a Failure and adds no row.
    void add(const QVariantList& row);
    /// As add(), but a row with a value that dbf_misfit() finds is left out, and the index of its field returned. The
    /// memo file may then hold the memos of the row's earlier fields, which nothing points to.
    std::optional<int> try_add(const QVariantList& row);
    /// Ends the writing. Tables that belong together are all finished before the first is committed.
    void finish();
    /// Finishes if need be and gives table and memo file their names. If that fails, the earlier pair is back in place.
    /// A power cut here can leave the memo file missing, with the earlier pair beside it as *.old, but never a table
    /// with another's memos.
    void commit();

private:
    void settle_fields();
    QByteArray header() const;
    QByteArray memo_header() const;
    /// The bytes of a value, not yet padded; empty if it is not of the field's kind.
    std::optional<QByteArray> encode(const DbfField& field, const QVariant& value);
    std::optional<QByteArray> add_memo(const QVariant& value);
    void commit_with_memos();
    [[noreturn]] void fail(const QString& trouble) const;

    std::vector<DbfField> fields_;
    DbfLevel level_;
    QDate today_;
    AtomicFile table_;
    std::optional<AtomicFile> memos_;
    QByteArray row_;
    QByteArray unwritten_;
    quint32 count_ = 0;
    quint32 next_block_;
    bool finished_ = false;
};

/// Why a DbfWriter would refuse `value` for `field`, as the end of a sentence that begins with the value ("is 9
/// characters long, where the field holds 5"): a text or number too wide for its field, a value that is not of its
/// field's kind, or a text with a character that code page 1252 lacks. Empty if the writer takes it as it is.
std::optional<QString> dbf_misfit(const DbfField& field, const QVariant& value);

} // namespace korvane

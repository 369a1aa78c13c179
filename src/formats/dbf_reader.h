#pragma once

#include "formats/code_page.h"
#include "formats/dbf_field.h"
#include "formats/dbf_memo_reader.h"

#include <QVariant>
#include <optional>
#include <vector>

namespace korvane {

enum class DeletedRows { skip, include };

/// Reads a DBF table row by row, in constant memory. Whatever is wrong with the table or its memo file is a Failure
/// that names the file and the trouble. The constructor finds a missing or cut-off table, a missing memo file and a
/// header that disagrees with the file; a damaged value or memo is found when it is asked for.
class DbfReader {
public:
    /// The table and its memo file are found in any letter case. A table without a code page mark is taken as 1252.
    explicit DbfReader(const QString& path);

    /// The fields as the file names them, without its hidden field of null flags.
    const std::vector<DbfField>& fields() const { return fields_; }
    /// The index of the field that agrees with `name` in the first ten characters, ignoring case.
    std::optional<int> find_field(const QString& name) const;
    /// As find_field(), but a table without the field is a Failure.
    int field(const QString& name) const;
    /// The number of rows, deleted ones included.
    qint64 count() const { return count_; }
    /// The table as it was found.
    const QString& path() const { return path_; }
    /// False if the table is marked with another code page, whose texts may hold characters that 1252 lacks.
    bool is_windows_1252() const { return is_windows_1252_; }

    /// Moves to the next row; false after the last. What follows below may be asked only after it returned true.
    bool next(DeletedRows deleted = DeletedRows::skip);
    bool is_deleted() const;
    /// The number of the current row in the table, from 1.
    qint64 row_number() const { return row_number_; }

    /// The value of the field with this index:
    ///
    ///     C, V        QString without trailing blanks
    ///     M           QString; QByteArray if the memo file marks it as a picture (not all writers do: see bytes())
    ///     N, F        qlonglong if the field has no decimals and the value is whole, else double; blank is 0
    ///     I           qlonglong
    ///     B, Y        double
    ///     D, T        QDate, QDateTime; invalid if blank
    ///     L           bool; blank is false
    ///     G, W, Q     QByteArray
    ///
    /// A null, and a number stored as asterisks, are an empty QVariant, which converts to the blank of every type.
    QVariant value(int field) const;
    /// The content of a field as it is stored. This is the way to take a picture from a memo.
    QByteArray bytes(int field) const;
    /// The value() of every field.
    QVariantList row() const;

private:
    /// Where a field lies in a row, and which bits of the null flags speak of it.
    struct Place {
        int offset = 0;
        int width = 0;
        bool in_memo = false;
        std::optional<int> short_bit; ///< Set when the value is shorter than the field, whose last byte says how long.
        std::optional<int> null_bit;
    };

    void read_fields(QByteArrayView descriptors);
    void check_row_count();
    void open_memo_file(quint8 first_byte);

    bool flag(std::optional<int> bit) const;
    QByteArrayView cell(int field) const;
    DbfMemoReader::Memo memo(int field) const;
    std::optional<QVariant> decode(int field) const;
    [[noreturn]] void fail_at(int field) const;

    QString path_;
    InputFile file_;
    mutable std::optional<DbfMemoReader> memos_;
    CodePage code_page_ = CodePage::windows_1252();
    bool is_windows_1252_ = true;
    std::vector<DbfField> fields_;
    std::vector<Place> places_;
    Place null_flags_;
    qint64 count_ = 0;
    int header_length_ = 0;
    int row_length_ = 0;

    QByteArray chunk_;
    QByteArrayView unread_; ///< The rows of chunk_ after the current one.
    QByteArrayView row_;
    qint64 row_number_ = 0; ///< Of the current row, from 1.
};

} // namespace korvane

#pragma once

#include <QString>

namespace korvane {

/// A column of a DBF table.
struct DbfField {
    QString name;
    char type = 'C'; ///< The letter in the file: C text, N number, D date, L logical, M memo, and more when read.
    int width = 0;   ///< The writer needs it for C and N only.
    int decimals = 0;

    bool operator==(const DbfField&) const = default;
};

/// `name` as a DBF file holds it: its first ten characters, in capitals.
inline QString dbf_name(const QString& name)
{
    return name.toUpper().left(10);
}

} // namespace korvane

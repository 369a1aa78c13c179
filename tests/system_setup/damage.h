#pragma once

#include "database/database.h"

#include <QFile>
#include <gtest/gtest.h>

namespace korvane::test {

/// Overwrites the first page of a table or index on disk, as a failing drive would.
inline void damage(Database& db, const QString& name)
{
    const auto page_size = db.value<qint64>("PRAGMA page_size");
    const auto page = db.value<qint64>("SELECT rootpage FROM sqlite_schema WHERE name = ?", {name});
    QFile file(db.path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek((page - 1) * page_size));
    file.write(QByteArray(page_size, 'x'));
    file.close();
    db.execute("PRAGMA shrink_memory"); // forgets the cached page
}

} // namespace korvane::test

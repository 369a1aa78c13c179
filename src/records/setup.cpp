/*
 * Reads and updates the record that configures the installation, and reads the database's version
 * text.
 */
#include "records/setup.h"

#include "platform/failure.h"

namespace korvane {

Setup load_setup(Database& db)
{
    if (auto setup = db.first<Setup>("SELECT * FROM setup ORDER BY rowid"))
        return *std::move(setup);
    throw Failure(QString("The database in %1 has no setup record. Restore it from a backup.").arg(db.folder()));
}

void update_setup(Database& db, const Values& values)
{
    // The condition "1" holds for every row, so the one record needs no key.
    db.update("setup", values, "1");
}

QString database_version(Database& db)
{
    return db.value<QString>("SELECT version FROM version ORDER BY rowid").trimmed();
}

} // namespace korvane

#pragma once

#include "database/database.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/prompts.h"
#include "platform/settings.h"
#include "records/setup.h"

namespace korvane {

/// What lies outside a program: the real things in main(), doubles in tests. They outlive the installation.
struct Surroundings {
    Clock& clock;
    Desktop& desktop;
    Disk& disk;
    Prompts& prompts;
};

/// One installation folder, opened. A program builds one and hands it down; there are no globals.
class Installation {
public:
    static constexpr char guide_file_name[] = "korvane 2007 guide.pdf";

    /// Throws Failure if the folder's database is missing, damaged or held by another program.
    Installation(const QString& folder, const Surroundings& surroundings, Access access = Access::shared);

    /// Where the database of the installation in `folder` lies.
    static QString tables_folder_of(const QString& folder);

    const QString& folder() const { return folder_; }
    const QString& tables_folder() const { return db_.folder(); }

    Database& db() { return db_; }
    Settings& settings() { return settings_; }
    /// The setup record as it is stored now. Each call reads it, so no copy can go stale.
    Setup setup() { return load_setup(db_); }
    /// The first report number as it was when the installation was opened, before any reset of this run. The system
    /// information file judges the report numbers by it.
    const QString& report_number_at_opening() const { return report_number_at_opening_; }

    const Clock& clock() const { return surroundings_.clock; }
    QDate today() const { return clock().today(); }
    Desktop& desktop() const { return surroundings_.desktop; }
    Disk& disk() const { return surroundings_.disk; }
    Prompts& prompts() const { return surroundings_.prompts; }

private:
    QString folder_;
    Surroundings surroundings_;
    Settings settings_;
    Database db_;
    QString report_number_at_opening_;
};

} // namespace korvane

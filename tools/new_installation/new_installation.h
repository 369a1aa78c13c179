#pragma once

#include <QDate>
#include <QString>

namespace korvane {

struct InstallationPlan {
    QString folder;
    QString reference_folder;
    QDate today;
    int sample_size = 0; ///< The number of invented licensed establishments; 0 for an empty installation.
};

/// Lays out the folder with its database and korvane.ini. Throws Failure, also if the folder holds a database.
void create_installation(const InstallationPlan& plan);
/// Copies the programs found in `from` into an installation, replacing those it has.
void install_programs(const QString& from, const QString& folder);

} // namespace korvane

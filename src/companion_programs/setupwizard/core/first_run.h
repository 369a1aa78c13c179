#pragma once

#include "records/installation.h"

namespace korvane {

/// The question with which the program begins, before the database is opened.
bool wizard_is_wanted(Prompts& prompts);
/// Stores the installation's folder unless one is stored.
void fill_in_install_folder(Installation& site);

struct LocalAgency {
    QString agency, agency_num;

    KORVANE_FIELDS(agency, agency_num)
};

/// By name.
std::vector<LocalAgency> local_agencies(Database& db);
QStringList computer_numbers(Database& db);
/// The inspector ID of a Local agency's installation.
QString local_inspector_id(const Setup& setup);

} // namespace korvane

#pragma once

#include "records/activity.h"

// What the main screen does with the rows of its lists.

namespace korvane {

// Each asks for a folder, writes a workbook with a column for every field, and opens it.
void export_due_activity(Installation& site, std::vector<DueActivity> due);
void export_latest_activity(Installation& site, std::vector<Activity> latest);
void export_activity_between(Installation& site, QDate first, QDate last);

/// Opens the report's PDF from the archive, or says why it cannot.
void pdf_load(Installation& site, const Activity& report);

} // namespace korvane

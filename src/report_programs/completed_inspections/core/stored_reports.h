#pragma once

#include "database/rows.h"
#include "records/inspection.h"
#include "records/installation.h"

namespace korvane {

/// Every stored report of the kind, the newest first. A row's key is its header's rowid.
std::unique_ptr<Rows> stored_reports(Database& db, const Kind& kind);
/// With the name of its county. Blank if the report is gone.
InspectionHeader stored_header(Database& db, const Kind& kind, qint64 rowid);
/// The report's issued, reissued and cleared orders, as they were stored.
std::unique_ptr<Rows> stored_orders(Database& db, const Kind& kind, const QString& rptnumber);

/// Whether the kind's reports name a certified manager.
bool names_certified_person(const Kind& kind);

/// The whole report whose header has this rowid. Throws Failure if it is gone.
Inspection report_to_reprint(Database& db, const Kind& kind, qint64 rowid);

/// Asks, and then deletes the report with its orders and its CFP form, and after those its archived PDF and the copy of
/// that in the upload folder. Its readings and pool rows stay until the duplicate check. False if the user declined.
bool delete_report(Installation& site, const Kind& kind, qint64 rowid);

} // namespace korvane

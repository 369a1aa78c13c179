/*
 * Lists, loads and deletes stored reports, with the header and order tables taken from the Kind so
 * that the same functions serve every kind. A report is chosen by its header's rowid;
 * stored_header() reads that header, and its report number leads on to the orders. Deleting
 * removes the rows in one transaction and touches the PDF files only after it, with a note kept in
 * between for a program that ends halfway.
 */
#include "report_programs/completed_inspections/core/stored_reports.h"

#include "platform/failure.h"
#include "records/archive_path.h"
#include "records/establishment.h"
#include "records/stored_report.h"
#include "report_programs/inspection_report/core/unsaved_pdf.h"

#include <QScopeGuard>

namespace korvane {
namespace {

// Food reports differ in two captions and get four more columns at the end, for the certified
// manager.
std::vector<Column> report_columns(const Kind& kind)
{
    const bool food = kind.is(KindId::food);
    std::vector<Column> columns = {
        sortable("Estab", "licennum", 8),
        sortable("Insp Date", "inspdate", 10),
        sortable("Name", "name", 28),
        {"Addr1", "addr1", 22},
        sortable("City", "city", 16),
        {"Zip", "zip", 9},
        sortable("Cnty Code", "cnty_code", 3),
        {"First Name", "ofname", 11},
        sortable("Last Name", "olname", 15),
        {food ? "Fone" : "Phone", "fone", 12},
        {"Corp", "o_corp", 24},
        {"Hazard", "hazard", 2},
        {food ? "Operator" : "Operator ID", "oper_id", 6},
        {"Responsible Person", "resp_perso", 20},
        {"Person Title", "person_tit", 16},
    };
    if (food) {
        columns.insert(columns.end(), {{"\u2713", "certi_check", 3},
                                       {"CFM Name", "certi_person", 20},
                                       {"CFM Number", "certi_num", 10},
                                       {"CFM Date", "cfm_date", 10}});
    }
    return columns;
}

// The columns are made once and then arranged for the kind: only food shows `tier`, and only
// lodging `wt`.
std::vector<Column> order_columns(const Kind& kind)
{
    const Column number{"Order Number", "order_num", 16}, comply{"Comply Date", "complydate", 10};
    const Column cos{"COS", "cos", 3}, cbo{"CBO", "cbo", 3}, code{"Code", "ord_code", 2};
    const Column cleared{"Clrd", "clrd", 3}, clear_date{"Clear Date", "clrdate", 10}, comment{"Comment", "comment", 36};
    if (kind.is(KindId::food))
        return {number, comply, {"Priority", "tier", 2}, cos, cbo, code, cleared, clear_date, comment};
    if (kind.is(KindId::lodging))
        return {number, comply, {"Wt", "wt", 2}, cos, cbo, cleared, clear_date, code, comment};
    return {number, comply, cos, cbo, cleared, clear_date, code, comment};
}

} // namespace

std::unique_ptr<Rows> stored_reports(Database& db, const Kind& kind)
{
    return std::make_unique<QueryRows>(db, Selection{.from = kind.header_table, .order = "inspdate DESC, rowid DESC"},
                                       report_columns(kind));
}

InspectionHeader stored_header(Database& db, const Kind& kind, qint64 rowid)
{
    auto header = db.value<InspectionHeader>("SELECT * FROM " + kind.header_table + " WHERE rowid = ?", {rowid});
    header.county = county_name(db, header.cnty_code);
    return header;
}

std::unique_ptr<Rows> stored_orders(Database& db, const Kind& kind, const QString& rptnumber)
{
    // Goes by report number and not by rowid, so headers that share a number show the same orders.
    return std::make_unique<QueryRows>(db, Selection{kind.order_table, "rptnumber = ?", {rptnumber}},
                                       order_columns(kind));
}

bool names_certified_person(const Kind& kind)
{
    return kind.is(KindId::food) || kind.is(KindId::lodging);
}

Inspection report_to_reprint(Database& db, const Kind& kind, qint64 rowid)
{
    // Read with `kind` and not with `of`, since a plan review's header lies in the lodging table
    // too.
    const InspectionHeader header = stored_header(db, kind, rowid);
    // A plan review lies among the lodging reports, and is printed as what it is.
    const Kind& of = kind.is(KindId::lodging) && header.archve ? plan_review_kind() : kind;
    auto report = load_inspection(db, of, header.rptnumber);
    // stored_header() does not fail for a rowid that is gone, so it is here that a missing report
    // is noticed.
    if (!report)
        throw Failure("The report is no longer in the database.");

    report->current_insp = header; // nothing keeps food report numbers unique, and this is the one that was chosen
    return *report;
}

bool delete_report(Installation& site, const Kind& kind, qint64 rowid)
{
    Database& db = site.db();
    // Read before anything is deleted: the question, the paths of both PDF files and the deletes
    // below depend on it.
    const InspectionHeader header = stored_header(db, kind, rowid);
    if (!site.prompts().confirm({"Are you sure you want to delete report number " + header.rptnumber.trimmed() +
                                 " and all the related report information?"}))
        return false;

    // Its PDF goes from the archive and from the upload folder only once the deletion is committed, and the note has
    // the next start finish that if the program ends in between.
    UnsavedPdf note{.kind = &kind,
                    .rptnumber = header.rptnumber,
                    .replaced = archive_path(site.setup().pdf_dir, kind, header),
                    .uploaded = uploaded_copy(site, kind, header)};
    // Runs on every way out from here. After a success the files have been dealt with by then;
    // after an exception the note must not stay behind for a deletion that did not happen. If the
    // program is ended, the guard does not run, and the note is there for the next start.
    const auto forget = qScopeGuard([&] { forget_unsaved_pdf(site); });
    db.transaction([&] {
        db.execute("DELETE FROM " + kind.header_table + " WHERE rowid = ?", {rowid});
        db.execute("DELETE FROM " + kind.order_table + " WHERE rptnumber = ?", {header.rptnumber});
        // Only a food report has rows in `fei_report`.
        if (kind.is(KindId::food))
            db.execute("DELETE FROM fei_report WHERE rptnumber = ?", {header.rptnumber});
        // Taken after the deletes and in the same transaction, so it describes what they leave
        // under this number and not the report as it was.
        note.digest = stored_digest(db, kind, header.rptnumber);
        // Written before the commit. Were it written afterwards, a program that ended in between
        // would leave the PDF files with nothing to tell the next start of them.
        note_unsaved_pdf(site, note);
    });
    // Reached only if the transaction did not throw, so a report that is still stored keeps its
    // PDF.
    remove_replaced_pdf(site, note);
    return true;
}

} // namespace korvane

/*
 * Times a long listing written to PDF, and a view of 200,000 rows as it opens, sorts and jumps to
 * its end. The view cases first call `gather_reports`, whose table both `report_rows` and
 * `read_keys` read. That table is temporary and belongs to one connection, so all three must be
 * given the same database. The floors do the bare part of a job, without widgets or the listing's
 * layout.
 */
#include "benchmark/harness.h"
#include "printing/listing.h"
#include "printing/output.h"
#include "widgets/rows_view.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace korvane::bench {
namespace {

/// One table of 200,000 report headers, indexed like those of the kinds.
void gather_reports(Database& db)
{
    // A temporary table stays out of the installation's own database file, so these cases need no
    // writable installation.
    db.execute("CREATE TEMP TABLE reports AS SELECT * FROM foodinsp");
    // Tops the copy up to 200,000: with 150,000 headers the limit is 50,000. It needs between
    // 100,000 and 200,000 headers, since each is added at most once more and SQLite takes a
    // negative limit for none.
    db.execute("INSERT INTO reports SELECT * FROM foodinsp LIMIT 200000 - (SELECT count(*) FROM foodinsp)");
    db.execute("CREATE INDEX temp.reports_name ON reports (name)");
}

std::unique_ptr<Rows> report_rows(Database& db)
{
    return std::make_unique<QueryRows>(
        db, Selection{"reports"},
        std::vector<Column>{
            sortable("Name", "name", 30), {"Address", "addr1", 30}, {"City", "city", 20}, {"Date", "inspdate", 10}});
}

// Steps through the keys without using them, so that only the query's own reading is timed.
// `order` goes into the SQL as it stands, and the callers pass literals.
void read_keys(Database& db, const QString& order)
{
    for (Query keys = db.query("SELECT rowid FROM reports ORDER BY " + order); keys.next();) {
    }
}

void paint_bare_listing(Database& db)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    // At 72 dots per inch one unit is one point, so the steps of 110 and 14 below are in points,
    // like the font size.
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.setFont(QFont("Liberation Sans", 8));
    int line = 0;
    for (Query rows = db.query("SELECT estab, name, addr1, city, fone FROM licenz ORDER BY name"); rows.next();) {
        for (int column = 0; column < 5; ++column)
            painter.drawText(column * 110, 14 + line * 14, rows.text(column));
        // A page takes 46 lines, so 25,000 rows fill 543 pages and put 22 lines on the next.
        if (++line == 46) {
            writer.newPage();
            line = 0;
        }
    }
}

} // namespace

KORVANE_BENCHMARK(listing_of_25000_rows_to_pdf, .ratio = 2)
{
    LargeInstallation site;
    const auto work = [&] {
        QueryRows rows(site.db(), {.from = "licenz", .order = "name"},
                       {{"Number", "estab", 7},
                        {"Name", "name", 30},
                        {"Address", "addr1", 22},
                        {"City", "city", 18},
                        {"Phone", "fone", 13}});
        to_pdf(listing(site, {"Directory"}, rows));
    };
    measure(state, {work, [&] { paint_bare_listing(site.db()); }});
}

KORVANE_BENCHMARK(view_of_200000_rows_opens, .ms = 100)
{
    LargeInstallation site;
    gather_reports(site.db());
    const auto work = [&] {
        RowsView view("Reports", report_rows(site.db()));
        show_painted(view);
    };
    // Without a ratio in its target, the floor is there for comparison and cannot fail the case.
    measure(state, {.work = work, .floor = [&] { read_keys(site.db(), "rowid"); }, .rounds = 11});
}

KORVANE_BENCHMARK(view_of_200000_rows_sorts, .ms = 100)
{
    LargeInstallation site;
    gather_reports(site.db());
    RowsView view("Reports", report_rows(site.db()));
    show_painted(view);
    const auto work = [&] {
        view.sort_by(0, Qt::DescendingOrder);
        view.repaint();
    };
    // The floor reads in the view's own order, as column 0 is the name.
    measure(state, {work, [&] { read_keys(site.db(), "name DESC"); }});
}

KORVANE_BENCHMARK(view_of_200000_rows_jumps_to_its_end, .ms = 100)
{
    LargeInstallation site;
    gather_reports(site.db());
    RowsView view("Reports", report_rows(site.db()));
    show_painted(view);
    const auto work = [&] {
        view.set_current_row(view.row_count() - 1);
        view.repaint();
    };
    measure(state, {.work = work, .prepare = [&] { view.sort_by(0, Qt::AscendingOrder); }});
}

} // namespace korvane::bench

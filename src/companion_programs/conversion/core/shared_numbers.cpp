/*
 * Separates old reports of one kind that share a number, or whose number the new database already
 * holds. The constructor makes the whole plan for each kind: it groups the old headers by number,
 * settles which report keeps it and draws unused numbers for the others. The copy steps then ask
 * for a function that puts the planned number into each row, by row position for headers and by
 * establishment and date for the rest. Rows that fit no single report are counted on the way, so
 * the summary has to be taken after the steps.
 */
#include "companion_programs/conversion/core/shared_numbers.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "records/archive_path.h"
#include "records/establishment.h"
#include "records/inspection.h"
#include "records/report_numbers.h"
#include "records/table_files.h"

#include <QFileInfo>
#include <set>

namespace korvane {
namespace {

/// The old tables beside the header whose rows carry a report's number, and what the user calls their rows.
std::vector<std::pair<QString, QString>> numbered_rows(const Kind& kind)
{
    // The second text is one row's name in the singular, to which the report of the conversion
    // adds an "s" when it counts several.
    std::vector<std::pair<QString, QString>> tables = {{kind.order_table, "order"}};
    if (kind.is(KindId::food))
        tables.emplace_back("fei_report", "CFP form");
    if (kind.is(KindId::pool))
        tables.insert(tables.end(), {{"swpldata", "pool reading"}, {"pool_cpo", "pool operator"}});
    return tables;
}

/// Whether a report's folder and file in the archive are there, found without regard to letter case.
bool is_archived(const QString& path)
{
    // An empty path counts as not archived, and so does a folder of that name.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString date_text(QDate date)
{
    // Both forms have to read well after the word "inspected".
    return date.isValid() ? date.toString("MM/dd/yyyy") : "on no date";
}

QString described(const ConvertedReport& report)
{
    QString establishment = "establishment " + report.licennum;
    if (!report.name.isEmpty())
        establishment += " (" + report.name + ')';
    // The three texts are filled in by a single call, so a percent sign in an establishment's name
    // is not taken for a placeholder.
    return QString("%1 report of %2 inspected %3").arg(report.kind, establishment, date_text(report.inspdate));
}

/// Every number that a row of the kind carries, in the old database or the new, but for the old headers.
std::set<QString> numbers_in_use(Database& db, const Kind& kind, const QString& old_folder)
{
    std::set<QString> held;
    // Rows count as well as headers: if a number drawn for a report already stood on a stray
    // order, that order would seem to belong to the report.
    QStringList tables = QStringList{kind.header_table} + kind.detail_tables();
    for (const auto& [numbered, rows] : numbered_rows(kind)) {
        if (!tables.contains(numbered))
            tables << numbered;
        // The pool operators are a table of the new database, filled from swpldata, so an old file
        // need not exist for each name.
        if (QFileInfo::exists(old_table_path(old_folder, numbered))) {
            for (DbfReader old = open_old_table(old_folder, numbered); old.next();)
                held.insert(old.value(old.field("rptnumber")).toString().trimmed());
        }
    }
    for (const QString& numbered : tables) {
        for (const QString& number : db.texts("SELECT DISTINCT rptnumber FROM " + numbered))
            held.insert(number);
    }
    return held;
}

} // namespace

QStringList SeparatedReports::lines() const
{
    QStringList lines;
    for (const UntoldRows& rows : untold) {
        const QString counted =
            QString("%1 %2%3").arg(QString::number(rows.count), rows.rows, rows.count == 1 ? "" : "s");
        // The numbers in the sentence are the old one, under which the rows were found, and the
        // one that they carry now.
        lines << QString("%1 under %2 could not be matched to one report by establishment and date, and went with the "
                         "%3, now %4.")
                     .arg(counted, rows.old_number, described(rows.report), rows.report.rptnumber);
    }
    for (const Renumbered& report : renumbered) {
        lines << QString("The %1, %2 before, is now %3.")
                     .arg(described(report.report), report.old_number, report.report.rptnumber);
    }
    return lines;
}

SharedNumbers::SharedNumbers(Database& db, const QString& old_folder, const QString& pdf_dir)
{
    // An archive that cannot be reached is passed on as an empty path, and the first report of a
    // group then keeps the number.
    for (const Kind& kind : kinds())
        plan(db, kind, old_folder, is_reachable(pdf_dir) ? pdf_dir : QString());
}

void SharedNumbers::plan(Database& db, const Kind& kind, const QString& old_folder, const QString& pdf_dir)
{
    const QString& header_table = kind.header_table;
    // The values below are taken by their place in this list, from 0 for rptnumber to 6 for
    // archve.
    TableReader old(old_table_path(old_folder, header_table), table(header_table),
                    {"rptnumber", "licennum", "name", "inspdate", "cnty_code", "city", "archve"});
    std::map<QString, std::vector<Report>> by_number;
    Shared shared;
    // Rows without a number are counted too, because the copy step finds a header's new number by
    // this same count from 0.
    for (qsizetype row = 0; old.next(); ++row) {
        const QVariantList values = old.fitted_row();
        // The archve mark turns a lodging report into a plan review, which affects its name in
        // messages and where its PDF is looked for.
        const Report report{.row = row,
                            .kind = values[6].toBool() && kind.is(KindId::lodging) ? &plan_review_kind() : &kind,
                            .licennum = values[1].toString().trimmed(),
                            .name = values[2].toString().trimmed(),
                            .inspdate = values[3].toDate(),
                            .cnty_code = values[4].toString(),
                            .city = values[5].toString()};
        // Kept for reports without a number as well, since an order carried forward may bear the
        // date of any earlier report of the establishment.
        shared.dates[report.licennum].push_back(report.inspdate);
        // Reports with a blank number are not grouped, so they are copied as they are.
        if (const QString number = values[0].toString(); !number.trimmed().isEmpty())
            by_number[number].push_back(report);
    }

    const QStringList held_before = db.texts("SELECT DISTINCT rptnumber FROM " + header_table);
    const std::set<QString> stored(held_before.begin(), held_before.end());
    for (auto& [number, reports] : by_number) {
        // A single old report needs separating too if db holds its number. Moving the reports out
        // leaves the number itself in by_number, where it is still needed below.
        if (reports.size() > 1 || stored.contains(number))
            shared.groups[number] = {std::move(reports)};
    }
    // Without an entry in kinds_ the copy steps leave the rows of this kind alone.
    if (shared.groups.empty())
        return;

    std::set<QString> held = numbers_in_use(db, kind, old_folder);
    // Adds the numbers of the old headers, which numbers_in_use leaves out.
    for (const auto& [number, reports] : by_number)
        held.insert(number);

    for (auto& [number, group] : shared.groups) {
        std::vector<Report>& reports = group.reports;
        std::optional<qsizetype> keeper;
        // If db holds the number, there is no keeper and all old reports of the group move, while
        // the fallback stays at the first of them.
        if (!stored.contains(number)) {
            group.fallback = pdf_dir.isEmpty() ? 0 : archived_report(db, pdf_dir, number, reports).value_or(0);
            keeper = group.fallback;
        }
        for (qsizetype index = 0; index < std::ssize(reports); ++index) {
            Report& report = reports[index];
            // An empty keeper equals no index. With three reports and keeper 1, those at 0 and 2
            // draw new numbers.
            if (index == keeper) {
                report.new_number = number;
                continue;
            }
            const auto drawn = number_below_counter(number, [&](const QString& free) { return held.contains(free); });
            if (!drawn) {
                throw Failure(QString("The %1 reports under the number %2 cannot all be given numbers of their own: "
                                      "the inspector and year of that number have none left.")
                                  .arg(report.kind->name, number));
            }
            // Marked as held at once, or the next report could draw the same number.
            held.insert(*drawn);
            report.new_number = *drawn;
            shared.header_numbers[report.row] = *drawn;
            renumbered_.push_back({{report.kind->name, report.licennum, report.name, report.inspdate, *drawn}, number});
        }
    }
    kinds_[header_table] = std::move(shared);
}

std::optional<qsizetype> SharedNumbers::archived_report(Database& db, const QString& pdf_dir, const QString& number,
                                                        const std::vector<Report>& reports)
{
    // At one establishment the reports under one number share one file name, so the PDF is that of the latest, which
    // the old table holds after the others of its day.
    std::map<QString, qsizetype> latest;
    for (qsizetype index = 0; index < std::ssize(reports); ++index) {
        const auto [at, first] = latest.try_emplace(reports[index].licennum, index);
        // On equal dates the later row wins: with May 1, May 3 and May 3 at one establishment, the
        // third report is the latest.
        if (!first && reports[index].inspdate >= reports[at->second].inspdate)
            at->second = index;
    }
    for (qsizetype index = 0; index < std::ssize(reports); ++index) {
        const Report& report = reports[index];
        // An earlier report of the same establishment would lead to the same file name and claim a
        // PDF that is not its own.
        if (latest[report.licennum] != index)
            continue;
        const InspectionHeader header{.rptnumber = number,
                                      .licennum = report.licennum,
                                      .city = report.city,
                                      .cnty_code = report.cnty_code,
                                      .county = county_name(db, report.cnty_code)};
        if (is_archived(archive_path(pdf_dir, *report.kind, header)))
            return index;
    }
    return std::nullopt;
}

std::pair<qsizetype, bool> SharedNumbers::report_of(const Shared& shared, const Group& group, const QString& estab,
                                                    QDate date, bool carried) const
{
    const std::vector<Report>& reports = group.reports;
    const auto matching = [&](const std::function<bool(const Report&)>& matches) {
        std::vector<qsizetype> found;
        for (qsizetype index = 0; index < std::ssize(reports); ++index) {
            if (matches(reports[index]))
                found.push_back(index);
        }
        return found;
    };
    std::vector<qsizetype> found;
    if (!estab.isEmpty()) {
        // Establishment and date together are tried first. If no report has both, the
        // establishment alone may still single one out.
        found = matching([&](const Report& report) { return report.licennum == estab && report.inspdate == date; });
        if (found.empty())
            found = matching([&](const Report& report) { return report.licennum == estab; });
    } else if (!carried) {
        // An order issued at the inspection bears the date of its own report.
        found = matching([&](const Report& report) { return report.inspdate == date; });
    } else {
        // An order carried forward keeps the date of the report that first gave it, at the same establishment.
        found = matching([&](const Report& report) {
            // An order of March 1 fits a report of June 1 if its establishment also had a report
            // on March 1. A report of the same day is ruled out, as the order must be older than
            // the report that carries it.
            const auto dates = shared.dates.find(report.licennum);
            return date < report.inspdate && dates != shared.dates.end() &&
                   std::ranges::find(dates->second, date) != dates->second.end();
        });
    }
    if (found.size() == 1)
        return {found.front(), true};
    // When several reports fit, the fallback is preferred if it is among them. With fallback 0 and
    // reports 1 and 2 found, the row goes to 1. In each of these cases the false makes the caller
    // count the row as untold.
    if (found.empty() || std::ranges::find(found, group.fallback) != found.end())
        return {group.fallback, false};
    return {found.front(), false};
}

std::function<void(QVariantList&)> SharedNumbers::renumbering(const ConversionStep& step, const QString& target)
{
    for (const Kind& kind : kinds()) {
        const auto shared = kinds_.find(kind.header_table);
        if (shared == kinds_.end())
            continue;
        const qsizetype number_at = step.fields.indexOf("rptnumber");
        if (target == kind.header_table) {
            // The counter belongs to the returned function, so a new one is needed for each pass
            // over the table. The reference leads into kinds_, so this object has to outlive the
            // function.
            return [&shared = shared->second, number_at, row = qsizetype(0)](QVariantList& values) mutable {
                // The count moves on for unchanged rows too, or it would drift from the row
                // numbers of the plan.
                if (const auto drawn = shared.header_numbers.find(row++); drawn != shared.header_numbers.end())
                    values[number_at] = drawn->second;
            };
        }
        for (const auto& [numbered, rows] : numbered_rows(kind)) {
            if (numbered != target)
                continue;
            const qsizetype estab_at = step.fields.indexOf("estab");
            // Orders have no estab and name their date differently from the CFP forms and pool
            // tables.
            const qsizetype date_at = step.fields.indexOf(estab_at < 0 ? "inspdate" : "insp_date");
            // This is -1 for tables without order codes, whose rows then do not count as carried
            // forward.
            const qsizetype code_at = step.fields.indexOf("ord_code");
            return [this, &shared = shared->second, number_at, estab_at, date_at, code_at,
                    rows = rows](QVariantList& values) {
                const QString number = values[number_at].toString();
                const auto group = shared.groups.find(number);
                // The number belongs to a single report, so the row keeps it.
                if (group == shared.groups.end())
                    return;
                const QString estab = estab_at < 0 ? QString() : values[estab_at].toString().trimmed();
                const bool carried = code_at >= 0 && values[code_at].toString() != OrderCode::issued;
                const auto [index, told] = report_of(shared, group->second, estab, values[date_at].toDate(), carried);
                // A new key starts at 0, so the first such row makes it 1.
                if (!told)
                    ++shared.untold[{number, rows, index}];
                values[number_at] = group->second.reports[index].new_number;
            };
        }
    }
    // The empty function tells the copy step that there is nothing to change.
    return {};
}

SeparatedReports SharedNumbers::separated() const
{
    SeparatedReports separated{.renumbered = renumbered_};
    for (const auto& [table, shared] : kinds_) {
        for (const auto& [key, count] : shared.untold) {
            const auto& [number, rows, index] = key;
            // The group is there for certain, because a row is counted only after its number was
            // found among the groups.
            const Report& report = shared.groups.at(number).reports[index];
            separated.untold.push_back(
                {{report.kind->name, report.licennum, report.name, report.inspdate, report.new_number},
                 number,
                 rows,
                 count});
        }
    }
    return separated;
}

} // namespace korvane

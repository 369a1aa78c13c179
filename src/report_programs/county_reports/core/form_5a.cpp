/*
 * Counts establishments, inspections and plans for one county run, program by program, and ends
 * with two lines for water supplies. form_5a takes the programs from a fixed table and gives each
 * a line for all risks followed by one per hazard. Establishments are counted line by line,
 * inspections by one grouped query spread over the program's lines. A State run recognizes
 * establishments by category prefixes in l_type, a local run by a flag column in local_cat. Cells
 * that do not apply stay empty, which is not the same as zero.
 */
#include "report_programs/county_reports/core/form_5a.h"

#include "records/establishment.h"
#include "records/inspection.h"

#include <span>

namespace korvane {
namespace {

// Describes how one program is counted. The further medium categories are added only on the "M"
// line of a State run; the uninspected ones count as establishments but are dropped from the
// category test for inspections. A program with has_plans must also have a kind, since its reports
// are read to count the plans.
struct Program {
    QString name;
    QString flag;           ///< How a Local agency knows its establishments; empty if they are not counted.
    QStringList categories; ///< How a State agency does; empty if it does not count them.
    std::optional<KindId> kind;
    QStringList hazards;
    bool has_plans = false;
    QStringList further_medium_categories;
    QStringList uninspected_categories;

    /// The food reports are shared between three programs; any other kind's reports all belong to its one program.
    bool shares_reports() const { return kind == KindId::food; }
};

std::vector<Program> programs()
{
    return {
        {"Food and beverage", "food", county_food_categories(), KindId::food, {"H", "M", "L"}, true, {"MF"}},
        {.name = "Temporary food",
         .flag = "temp",
         .categories = {"Fair", "Ren", "SF", "MF", "TFFS", "TFLS", "FC", "TFPS", "TFSS"},
         .kind = KindId::food,
         .uninspected_categories = {"MF"}},
        {"Food vending machines", "food_vend", {}, KindId::food},
        {"Lodging", "lodg", {"LE", "HM", "RT"}, KindId::lodging, {"H", "M", "L"}, true},
        {"MHP/RCA", "mhp", {"MHP", "RCA"}, KindId::mhrc, {"H", "L"}, true},
        {"Pools and spas", "pool", {"SW", "SP"}, KindId::pool, {}, true},
        {"Youth camps", {}, {}, KindId::youth, {}, true},
        {"Hazardous waste", "haz_waste"},
        {"Permitted solid waste", "solid_wast"},
        {"Ice arenas", "ice"},
    };
}

int count(Database& db, const QString& what, const QString& from, const Condition& where)
{
    return db.value<int>(QString("SELECT count(%1) FROM %2 WHERE %3").arg(what, from, where.sql), where.arguments);
}

bool is_counted(const CountyRun& run, const Program& program)
{
    return !(run.state_agency ? program.categories.isEmpty() : program.flag.isEmpty());
}

QString flag_join(const Program& program)
{
    // The flag names a column of local_cat whose value is itself the join test, so rows where it
    // is 0 or null drop out.
    return " JOIN local_cat c ON c.estab = l.estab AND c." + quoted(program.flag);
}

int count_establishments(Database& db, const CountyRun& run, const Program& program, const QString& hazard)
{
    const Condition here =
        in_county(run, "l.cnty_code") && (hazard.isEmpty() ? Condition() : Condition{"l.hazard = ?", {hazard}});
    if (!run.state_agency)
        return count(db, "*", "licenz l" + flag_join(program), here);
    // The all-risks count needs no hazard and so reads l_type alone, hence the county field
    // without the "l." prefix. DISTINCT counts an establishment once even if several of its
    // categories match.
    if (hazard.isEmpty())
        return count(db, "DISTINCT estab", "l_type",
                     in_county(run, "cnty_code") && starts_with_any("category", program.categories));

    // For food this adds "MF" to the medium line but not to the all-risks line, so the shares can
    // add up to more than the total.
    const QStringList further = hazard == u"M" ? program.further_medium_categories : QStringList();
    return count(db, "DISTINCT l.estab", "licenz l", here && holds_category(program.categories + further));
}

QString reports_of(const Program& program)
{
    // The program must have a kind. The join also leaves out reports whose establishment is not in
    // licenz.
    return kind(*program.kind).header_table + " h JOIN licenz l ON l.estab = h.licennum";
}

Condition in_run(const CountyRun& run)
{
    return in_county(run, "l.cnty_code") && in_period(run, "h.inspdate");
}

/// Fills the inspection columns of the program's lines.
void count_inspections(Database& db, const CountyRun& run, const Program& program, std::span<Form5aLine> lines)
{
    QString counted = "*";
    QString from = reports_of(program);
    Condition where = in_run(run);
    // Food reports are assigned to a program through the establishment, by its categories in a
    // State run and by its flag in a local one.
    if (program.shares_reports() && run.state_agency) {
        QStringList categories = program.categories;
        categories.removeIf([&](const QString& code) { return program.uninspected_categories.contains(code); });
        counted = "DISTINCT h.rptnumber";
        where &= holds_category(categories);
    } else if (program.shares_reports()) {
        from += flag_join(program);
    }

    // Starting from zero turns the blank cells into numbers, so a program without reports shows 0,
    // and gives the additions below a value to work on.
    for (Form5aLine& line : lines)
        line.inspections = line.full = line.follow_up = line.construction = 0;
    const QString sql =
        QString("SELECT l.hazard, h.insptype, count(%1) FROM %2 WHERE %3 GROUP BY 1, 2").arg(counted, from, where.sql);
    // Each group goes to the all-risks line and to the line of its own hazard. Seven full
    // inspections at "H" add 7 to both columns of both lines. In a program with only "H" and "L"
    // lines, a group for "M" reaches the first line alone. A type other than the three named
    // counts only under inspections.
    for (Query groups = db.query(sql, where.arguments); groups.next();) {
        const QString type = groups.text(1);
        const int reports = int(groups.integer(2));
        for (Form5aLine& line : lines) {
            if (!line.hazard.isEmpty() && line.hazard != groups.text(0))
                continue;
            *line.inspections += reports;
            *line.full += type == InspectionType::full ? reports : 0;
            *line.follow_up += type == InspectionType::follow_up ? reports : 0;
            *line.construction += type == InspectionType::construction ? reports : 0;
        }
    }
}

Form5aLine water_line(Database& db, const CountyRun& run, Directory directory)
{
    const bool licensed = directory == Directory::licensed;
    const QString from = directory_table(directory) + " l";
    const Condition here = in_county(run, "l.cnty_code");
    // Both directories join the same water_insp table, so the establishment number decides: those
    // beginning with "N" belong to the non-licensed line, the others to the licensed one.
    const Condition own_numbers{licensed ? "w.estab NOT GLOB 'N*'" : "w.estab GLOB 'N*'"};
    return {.program = licensed ? "Water supplies, licensed" : "Water supplies, non-licensed",
            .establishments = count(db, "*", from, here && Condition{"water = 'P'"}),
            .inspections = count(db, "*", from + " JOIN water_insp w ON w.estab = l.estab",
                                 here && own_numbers && in_period(run, "w.insp_date"))};
}

} // namespace

std::vector<Form5aLine> form_5a(Database& db, const CountyRun& run)
{
    std::vector<Form5aLine> lines;
    for (const Program& program : programs()) {
        // An index is kept because emplace_back may move the lines to new storage, which would
        // invalidate a reference or span taken earlier.
        const std::size_t first = lines.size();
        // The empty hazard comes first, which puts the all-risks line at index first, where the
        // plans are written.
        for (const QString& hazard : QStringList{QString()} + program.hazards) {
            Form5aLine& line = lines.emplace_back(Form5aLine{program.name, hazard});
            if (is_counted(run, program))
                line.establishments = count_establishments(db, run, program, hazard);
        }
        // Youth camps have neither flag nor categories, so their establishments stay blank, yet
        // their inspections are counted because no other program shares them. Food vending
        // machines have no categories, so a State run leaves both blank.
        if (program.kind && (is_counted(run, program) || !program.shares_reports()))
            count_inspections(db, run, program, std::span(lines).subspan(first));
        if (program.has_plans && !run.state_agency)
            lines[first].plans = count(db, "*", reports_of(program), in_run(run) && Condition{"h.archve"});
    }
    lines.push_back(water_line(db, run, Directory::licensed));
    lines.push_back(water_line(db, run, Directory::non_licensed));
    return lines;
}

} // namespace korvane

/*
 * Compares what the database holds with what the table descriptions would create, and writes the
 * outcome as a text report. The three checks run under one exclusive hold, each filling a section,
 * and an empty list of findings means that the section passed. The report is composed and written
 * after the hold has ended.
 */
#include "system_setup/maintenance/core/validation.h"

#include "database/integrity.h"
#include "platform/paths.h"
#include "records/text.h"

namespace korvane {
namespace {

// One part of the report. The remedy is printed only when there are findings.
struct Section {
    QString subject;
    QStringList findings;
    QString remedy;
};

/// The statements that made the database's tables, indexes or views, by name.
QMap<QString, QString> stored_definitions(Database& db, const QString& type)
{
    QMap<QString, QString> definitions;
    // SQLite keeps names that start with sqlite_ for itself. Without this filter its automatic
    // indexes would be reported as foreign. In GLOB the underscore stands for itself, unlike in
    // LIKE.
    for (Query rows =
             db.query("SELECT name, sql FROM sqlite_schema WHERE type = ? AND name NOT GLOB 'sqlite_*'", {type});
         rows.next();)
        definitions.insert(rows.text(0), rows.text(1));
    return definitions;
}

// Explains why a stored statement differs from the expected one. If a, b and c are expected and a
// and c are stored, it names b. A difference that leaves no field missing, such as another type or
// an extra field, gets the general sentence.
QString table_difference(Database& db, const Table& table)
{
    const QStringList stored = db.texts("SELECT name FROM pragma_table_info(?)", {table.name});
    QStringList missing = table.field_names();
    missing.removeIf([&](const QString& field) { return stored.contains(field); });
    return missing.isEmpty() ? QString("The fields of the table %1 are not as they should be.").arg(table.name)
                             : QString("The table %1 lacks these fields: %2.").arg(table.name, missing.join(", "));
}

QStringList table_findings(Database& db)
{
    QStringList findings;
    auto stored = stored_definitions(db, "table");
    for (const Table& table : tables()) {
        // `take` also removes the entry, so whatever is left after the loop is a table that no
        // description claims.
        if (const QString sql = stored.take(table.name); sql.isEmpty())
            findings << QString("The table %1 is missing.").arg(table.name);
        else if (sql != table.create_sql())
            findings << table_difference(db, table);
    }
    for (const QString& name : stored.keys())
        findings << QString("The table %1 does not belong to this database.").arg(name);

    const QStringList views = stored_definitions(db, "view").values();
    for (const QString& sql : create_views_sql()) {
        // Views are compared by their whole statement, so a missing view and an altered one give
        // the same finding. The name is the third word of the statement: CREATE VIEW x AS gives x.
        if (!views.contains(sql))
            findings << QString("The view %1 is missing or altered.").arg(sql.section(u' ', 2, 2));
    }
    return findings;
}

QStringList index_findings(Database& db)
{
    QStringList findings;
    auto stored = stored_definitions(db, "index");
    for (const Table& table : tables()) {
        for (const Tag& tag : table.indexes()) {
            // A missing index yields an empty string, which differs from the expected statement
            // too, so one comparison catches both cases and the message tells them apart. Entries
            // never taken are reported below as foreign.
            if (const QString sql = stored.take(table.index_name(tag)); sql != table.create_index_sql(tag))
                findings << QString("The index %1 of the table %2 %3.")
                                .arg(tag.name, table.name, sql.isEmpty() ? "is missing" : "has the wrong key");
        }
    }
    for (const QString& name : stored.keys())
        findings << QString("The index %1 does not belong to this database.").arg(name);
    return findings;
}

QString report_text(Installation& site, const std::vector<Section>& sections)
{
    const QDateTime now = site.clock().now();
    // One finding in any section is enough to change the result line.
    const bool sound = std::ranges::all_of(sections, [](const Section& part) { return part.findings.isEmpty(); });
    QStringList lines{"Korvane Database Validation", "", "Database: " + site.db().path(),
                      "Checked:  " + date_text(now.date()) + u' ' + time_text(now.time()),
                      sound ? "Result:   The database is valid." : "Result:   THE DATABASE HAS PROBLEMS."};
    for (const Section& section : sections) {
        lines << "" << section.subject + (section.findings.isEmpty() ? ": no problems found." : ":");
        for (const QString& finding : section.findings)
            lines << "  - " + finding;
        if (!section.findings.isEmpty())
            lines << "  " + section.remedy;
    }
    return lines.join(u'\n') + u'\n';
}

} // namespace

QString validate_database(Installation& site, const Progress& progress)
{
    Database& db = site.db();
    std::vector<Section> sections;
    db.exclusively([&] {
        // A braced list is evaluated from left to right, so the file itself is checked before its
        // tables and indexes. A damaged file does not by itself skip the later checks.
        sections = {
            {"Database file", integrity_findings(db.path(), progress),
             "The file is damaged. Close Korvane and run reindexer; if the damage remains, restore a backup."},
            {"Tables", table_findings(db), "Restore a backup, or contact IT support staff."},
            {"Indexes", index_findings(db), "Close Korvane and run reindexer."},
        };
    });

    const QString path = path_below(site.folder(), {"validate_data.txt"});
    write_file(site.disk(), path, report_text(site, sections).toUtf8());
    return path;
}

} // namespace korvane

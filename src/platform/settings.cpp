/*
 * Reads and writes the site's settings as lines of the form key=value. One table ties each text
 * key to its member and its explanation, and load() and to_ini() both walk it, so a new text
 * setting needs a single row there. The boolean is handled by hand in both. Loading starts from
 * the members' defaults and replaces only what the file names.
 */
#include "platform/settings.h"

#include "platform/paths.h"

#include <QHash>

// Not QSettings: it reads a backslash as an escape and a comma as a list, and this file holds hand-typed paths.

namespace korvane {
namespace {

struct TextKey {
    // Must be lower case, since load() lowers the keys that it reads.
    const char* name;
    QString Settings::*value;
    const char* explanation;
};

constexpr TextKey text_keys[] = {
    {"transfer_log", &Settings::transfer_log, "The log that gains a line for each file transfer."},
    {"version_table", &Settings::version_table, "The central office's table of the current database version."},
    {"previous_program", &Settings::previous_program, "The program file of the previous generation."},
    {"previous_data", &Settings::previous_data, "The data folder of the previous generation."},
    {"converted_pdf_dir", &Settings::converted_pdf_dir, "The PDF storage directory after a data conversion."},
    {"product_page", &Settings::product_page, "The web page of Help > Korvane Online."},
    {"map_search", &Settings::map_search, "The map search; an establishment's address is appended."},
    {"calendar_process", &Settings::calendar_process, "The process that must run to take appointments; or empty."},
    {"initial_password", &Settings::initial_password, "The report-number reset password after a data conversion."},
};

} // namespace

Settings Settings::load(const QString& folder)
{
    Settings settings;
    const auto path = find_entry(folder, file_name);
    if (!path)
        return settings;

    QHash<QString, QString> values;
    // Only the first = splits a line: a=b=c gives the key a and the value b=c. Of a repeated key
    // the last line counts.
    for (const QString& line : QString::fromUtf8(read_file(*path)).split(u'\n'))
        values.insert(line.section(u'=', 0, 0).trimmed().toLower(), line.section(u'=', 1).trimmed());

    // A key with nothing after its = gives an empty text, not the default.
    for (const TextKey& key : text_keys)
        settings.*key.value = values.value(key.name, settings.*key.value);
    settings.more_screens = values.value("more_screens").toLower() == "true";
    return settings;
}

QByteArray Settings::to_ini() const
{
    QString text;
    // One arg() call fills all three places, so a %1 within a value stays as it is.
    for (const TextKey& key : text_keys)
        text += QString("; %1\n%2=%3\n\n").arg(key.explanation, key.name, this->*key.value);
    text += "; true adds the node \"More\", with the rarely used screens, to the Reports tree.\n";
    text += more_screens ? "more_screens=true\n" : "more_screens=false\n";
    return text.toUtf8();
}

} // namespace korvane

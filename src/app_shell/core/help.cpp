/*
 * Opens the product page and the user guide, raises the database version and describes the version
 * of a program file. For that description the file's own resource comes first, then a built-in
 * table of program names, then a line saying that nothing was found.
 */
#include "app_shell/core/help.h"

#include "formats/version_resource.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace korvane {
namespace {

/// Our own programs carry no Windows resource, so their version is the one that this program was built with.
std::optional<VersionResource> built_in_version(const QFileInfo& file)
{
    static const QHash<QString, QString> programs = {
        {"KV", "Field inspection system"}, {"setupwizard", "Setup wizard"}, {"dataconvert", "Data conversion"},
        {"docstow", "PDF archive viewer"}, {"reindexer", "Index rebuild"},  {"dupcheck", "Duplicate record check"},
    };
    const QString description = programs.value(file.fileName());
    // The lookup needs the whole file name, case included: "dupcheck" is found, "dupcheck.exe" is
    // not. A missing name gives an empty description.
    if (description.isEmpty() || !file.isExecutable())
        return {};
    return VersionResource{{{"File Description", description},
                            {"File Version", product_version},
                            {"Internal Name", file.fileName()},
                            {"Product Name", product_name},
                            {"Product Version", product_version}},
                           "English (United States)"};
}

} // namespace

void open_product_page(Installation& site)
{
    const QString address = site.settings().product_page;
    if (address.isEmpty())
        site.prompts().message("No web page is set: see product_page in korvane.ini.", "Korvane Online");
    else
        open_or_tell(site.desktop(), site.prompts(), QUrl::fromUserInput(address),
                     "The page could not be opened in a web browser", "Korvane Online");
}

void open_user_guide(Installation& site)
{
    open_or_tell(site.desktop(), site.prompts(), path_below(site.folder(), {Installation::guide_file_name}),
                 "The user guide could not be opened", "Korvane Help");
}

void raise_database_version(Database& db)
{
    // Both "2.6" and "2.6.3" become "2.7". That no longer matches the pattern, so running this
    // again changes nothing.
    db.execute("UPDATE version SET version = '2.7' WHERE version GLOB '2.6*'");
}

std::optional<QString> version_information(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return {};

    auto resource = read_version_resource(path);
    if (!resource)
        resource = built_in_version(file);
    // A file without version details still gives a text to show; only a path that is no file gives
    // no value, which callers must tell apart.
    if (!resource || resource->items.isEmpty())
        return "No version information found.\n" + path;

    QStringList lines;
    for (const auto& [name, value] : resource->items)
        lines << name + ": " + value;
    lines << "Language: " + resource->language;
    return lines.join(u'\n').trimmed();
}

} // namespace korvane

#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace korvane {

/// What a Windows program file or library says about itself.
struct VersionResource {
    struct Item {
        QString name;  ///< In separate words: "Company Name".
        QString value; ///< Trimmed and never empty.

        bool operator==(const Item&) const = default;
    };

    /// Those of the twelve standard items that it has, in their standard order from Comments to Special Build.
    QList<Item> items;
    /// "English (United States)", or the number of a less common language. Empty if it names none.
    QString language;
};

/// Empty if the file is no Windows program or has no version resource. Of several languages, the first is read.
/// Throws a Failure that names the file if it is unreadable or damaged.
std::optional<VersionResource> read_version_resource(const QString& path);

} // namespace korvane

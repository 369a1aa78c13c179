#pragma once

#include "records/establishment.h"

namespace korvane {

/// The establishments that an inspection screen offers from one directory: the licensed ones of the user's profile, or
/// all non-licensed ones.
class DirectoryListing {
public:
    /// A county, a city or an establishment in the tree.
    struct Node {
        QString text;
        QVariant key; ///< The county's code, the city's city_key() or the establishment's rowid.
    };

    /// Rows that say the same are one node, unless `with_doubles`.
    DirectoryListing(Database& db, Directory directory, bool with_doubles = false);

    /// Those that have establishments, with their totals. An establishment of an unknown county is in no tree.
    std::vector<Node> counties() const;
    /// Those without a city come first, under the node that the profile gives them.
    std::vector<Node> cities(const QString& cnty_code) const;
    std::vector<Node> establishments(const QString& cnty_code, const QString& city) const;
    /// Spellings of a city that differ only in letter case have the same key.
    static QString city_key(const QString& city) { return city.toCaseFolded(); }

    std::optional<Establishment> first() const;
    std::optional<Establishment> find(const QString& estab) const;

private:
    std::optional<Establishment> at(std::optional<qint64> rowid) const;

    Database& db_;
    Directory directory_;
    QString source_;
    QString identity_;
};

} // namespace korvane

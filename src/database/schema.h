#pragma once

#include <QStringList>
#include <QVariant>
#include <vector>

namespace korvane {

enum class FieldType {
    text,
    number,
    date,
    logical,
    memo,    ///< Text of any length.
    picture, ///< The bytes of an image file.
};

/// The text without the blanks that pad it on the right, as the database stores and compares a text.
QString unpadded(QString text);

struct Field {
    QString name;
    FieldType type = FieldType::text;
    int width = 0; ///< Characters of a text, or of a number with its sign and point; otherwise 0.
    int decimals = 0;
    bool serial = false; ///< A number that the database gives each new row. No program writes it.
    /// A number that is blank (NULL) until it is entered, so that a zero is a value like any other.
    bool may_be_blank = false;

    /// `value`, of whatever type, as this field holds it: converted, and a text unpadded and cut to the width. A null
    /// or blank value is a null QVariant for a number that may be blank.
    QVariant fitted(const QVariant& value) const;
};

/// An order over a table: the index `<table>_<name>`.
struct Tag {
    QString name;
    QString key;    ///< SQL; the field of the tag's name if empty.
    QString filter; ///< SQL; the index holds only the rows that meet it.
    bool primary = false;
};

struct Table {
    QString name;
    std::vector<Field> fields;
    std::vector<Tag> tags;          ///< The index catalogue's tags, in the order in which they are built.
    std::vector<Tag> speed_indexes; ///< Further indexes, each there for some query.

    const Field* find(const QString& field_name) const;
    /// Throws std::logic_error if the table has no such field.
    const Field& field(const QString& field_name) const;
    QStringList field_names() const;
    /// The tags, then the speed indexes.
    std::vector<Tag> indexes() const;

    QString create_sql() const;
    QString index_name(const Tag& tag) const { return name + u'_' + tag.name; }
    QString create_index_sql(const Tag& tag) const;
};

/// The one description of the database: the index catalogue's tables in its order, then those without tags.
const std::vector<Table>& tables();
/// Throws std::logic_error if there is no such table.
const Table& table(const QString& name);
/// The statements that create the stored views.
QStringList create_views_sql();

/// A table or field name, quoted for SQL.
QString quoted(const QString& name);

} // namespace korvane

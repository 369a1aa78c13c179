#pragma once

#include <QDate>
#include <QVariant>
#include <optional>
#include <variant>
#include <vector>

namespace korvane {

/// One member of a record under its field name. Valid as long as the record stays where it is.
///
/// An optional member is a value that may be left blank: an empty one is read and written as a null QVariant (NULL in
/// the database), and a null QVariant empties it.
struct FieldRef {
    QString name;
    std::variant<QString*, int*, qint64*, double*, bool*, QDate*, QByteArray*, std::optional<int>*,
                 std::optional<double>*>
        member;

    QVariant get() const;
    void set(const QVariant& value) const;
};

using FieldRefs = std::vector<FieldRef>;

/// A struct whose members are named after fields, and which lists them with KORVANE_FIELDS. The database reads and
/// writes it, and a form edits it, by those names.
template <class T>
concept Record = requires(T& record)
{
    FieldRefs(record.fields());
};

/// Throws std::logic_error if there is no such field.
const FieldRef& field_of(const FieldRefs& fields, const QString& name);

/// Gives each field of `to` the value of the field of the same name in `from`, where there is one.
void copy_fields(const FieldRefs& from, const FieldRefs& to);

/// Every field of every record, in order: what two lists of records are compared by.
template <Record R>
std::vector<QVariantList> field_values(std::vector<R> records)
{
    std::vector<QVariantList> values;
    values.reserve(records.size());
    for (R& record : records) {
        QVariantList& fields = values.emplace_back();
        for (const FieldRef& field : record.fields())
            fields << field.get();
    }
    return values;
}

namespace detail {

QStringList member_names(const char* list);

template <class... Members>
FieldRefs field_refs(const QStringList& names, Members&... members)
{
    auto name = names.begin();
    return {FieldRef{*name++, &members}...};
}

} // namespace detail
} // namespace korvane

/// Lists the members that are fields. A member `operator_` stands for the field `operator`.
#define KORVANE_FIELDS(...)                                                                                            \
    korvane::FieldRefs fields()                                                                                        \
    {                                                                                                                  \
        static const QStringList listed_names = korvane::detail::member_names(#__VA_ARGS__);                           \
        return korvane::detail::field_refs(listed_names, __VA_ARGS__);                                                 \
    }

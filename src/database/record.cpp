/*
 * Reads and writes the members of a record by field name, through the typed pointers that FieldRef
 * holds. get() and set() visit the pointer and hand it to an overload of variant_of() or assign():
 * the one for std::optional turns an empty value into a null QVariant and back, the other converts
 * plainly. copy_fields() chains the two, so values pass between fields of different types as
 * QVariants.
 */
#include "database/record.h"

#include <algorithm>
#include <stdexcept>

namespace korvane {
namespace {

template <class T>
QVariant variant_of(const T& value)
{
    return QVariant(value);
}

template <class T>
QVariant variant_of(const std::optional<T>& value)
{
    return value ? QVariant(*value) : QVariant();
}

template <class T>
void assign(T& target, const QVariant& value)
{
    target = value.value<T>();
}

template <class T>
void assign(std::optional<T>& target, const QVariant& value)
{
    if (value.isNull())
        target.reset();
    else
        target = value.value<T>();
}

} // namespace

QVariant FieldRef::get() const
{
    return std::visit([](const auto* value) { return variant_of(*value); }, member);
}

void FieldRef::set(const QVariant& value) const
{
    std::visit([&](auto* target) { assign(*target, value); }, member);
}

const FieldRef& field_of(const FieldRefs& fields, const QString& name)
{
    const auto found = std::ranges::find(fields, name, &FieldRef::name);
    if (found == fields.end())
        throw std::logic_error("The record has no field " + name.toStdString() + '.');
    return *found;
}

void copy_fields(const FieldRefs& from, const FieldRefs& to)
{
    for (const FieldRef& target : to) {
        if (const auto source = std::ranges::find(from, target.name, &FieldRef::name); source != from.end())
            target.set(source->get());
    }
}

QStringList detail::member_names(const char* list)
{
    // Turns "estab, operator_" into estab and operator; only one underscore goes.
    QStringList names = QString::fromLatin1(list).remove(u' ').split(u',');
    for (QString& name : names) {
        if (name.endsWith(u'_'))
            name.chop(1);
    }
    return names;
}

} // namespace korvane

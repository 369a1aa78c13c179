#include "database/record.h"

#include <algorithm>
#include <stdexcept>

namespace korvane {

QVariant FieldRef::get() const
{
    return std::visit([](const auto* value) { return QVariant(*value); }, member);
}

void FieldRef::set(const QVariant& value) const
{
    std::visit([&]<class T>(T* target) { *target = value.value<T>(); }, member);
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
    QStringList names = QString::fromLatin1(list).remove(u' ').split(u',');
    for (QString& name : names) {
        if (name.endsWith(u'_'))
            name.chop(1);
    }
    return names;
}

} // namespace korvane

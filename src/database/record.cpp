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

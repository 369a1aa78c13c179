#pragma once

#include "database/database.h"
#include "records/establishment.h"
#include "records/kind.h"

#include <QRandomGenerator>

// What the two halves of the sample, its directory and its history, share.

namespace korvane::sample {

/// Chance that is the same on every run.
class Dice {
public:
    int between(int low, int high) { return random_.bounded(low, high + 1); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    template <class List>
    const auto& pick(const List& list)
    {
        return list[between(0, int(std::size(list)) - 1)];
    }

private:
    QRandomGenerator random_{2019};
};

/// Database::insert() for a great many records of one type.
template <Record R>
class Inserter {
public:
    Inserter(Database& db, const QString& table_name) : fields_(record_.fields()), insert_(prepare(db, table_name)) {}
    Q_DISABLE_COPY_MOVE(Inserter)

    void add(const R& record)
    {
        record_ = record;
        values_.clear();
        for (const FieldRef& field : fields_)
            values_ << field.get();
        insert_.run(values_);
    }

private:
    Query prepare(Database& db, const QString& table_name)
    {
        std::erase_if(fields_, [&](const FieldRef& field) { return !table(table_name).find(field.name); });
        QStringList names;
        for (const FieldRef& field : fields_)
            names << field.name;
        return db.prepare_insert(table_name, names);
    }

    R record_;
    FieldRefs fields_;
    Query insert_;
    QVariantList values_;
};

/// An establishment, or one of its sub-facilities, that has a history of inspections of one kind.
struct Subject {
    Establishment establishment;
    const Kind* kind;
    QString category; ///< The licence category that makes the establishment due.
    QString program;  ///< The State program of a second category, by which the county forms count it; or empty.
    int sub_num = 0;
    QString sub_desc;
    int report_count = 8;

    /// The rows of `l_type`. A non-licensed establishment has one without a category.
    QStringList categories() const
    {
        return program.isEmpty() ? QStringList{category} : QStringList{category, program};
    }
};

std::vector<Subject> add_directory(Database& db, Dice& dice, int count, QDate today);
void add_history(Database& db, Dice& dice, const std::vector<Subject>& subjects, QDate today);

} // namespace korvane::sample

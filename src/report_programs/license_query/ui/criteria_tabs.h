#pragma once

#include "report_programs/license_query/core/license_query.h"

#include <QTabWidget>

namespace korvane {

class Mover;

/// Three pages on which counties, cities and categories are chosen.
class CriteriaTabs : public QTabWidget {
public:
    explicit CriteriaTabs(const LicenseCriteria& choices, QWidget* parent = nullptr);

    LicenseCriteria criteria() const;

private:
    Mover* add_mover(const QString& caption, const QStringList& entries);

    Mover* counties_;
    Mover* cities_;
    Mover* categories_;
};

} // namespace korvane

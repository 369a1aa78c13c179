#pragma once

#include "database/rows.h"
#include "widgets/screen.h"

class QCheckBox;
class QLabel;

namespace korvane {

class CriteriaTabs;
struct LicenseCriteria;

/// The Query Wizard: finds licensed establishments by county, city and category.
class LicenzQuery : public Screen {
public:
    explicit LicenzQuery(Installation& site);

private:
    LicenseCriteria criteria() const;
    void run_query();
    void preview_result();
    void export_result();

    CriteriaTabs* tabs_;
    QCheckBox* profile_only_;
    QLabel* ztally_text_;
    QToolButton* export_;
    std::unique_ptr<Rows> result_;
};

} // namespace korvane

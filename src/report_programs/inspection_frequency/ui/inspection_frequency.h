#pragma once

#include "report_programs/inspection_frequency/core/inspection_freq.h"
#include "widgets/screen.h"

class QCheckBox;
class QComboBox;

namespace korvane {

class DateBox;
class OptionGroup;

/// Chooses the inspections whose intervals are measured, and previews or exports the figures.
class InspectionFrequency : public Screen {
public:
    explicit InspectionFrequency(Installation& site);

private:
    FrequencyChoice choice() const;
    Frequency calculate();
    void preview_report();
    void export_figures();

    std::vector<County> counties_;
    OptionGroup* kind_;
    QCheckBox* profile_only_;
    QCheckBox* use_timeline_;
    DateBox* zdate1_;
    DateBox* zdate2_;
    QCheckBox* use_county_;
    QComboBox* county_;
    QCheckBox* summary_only_;
};

} // namespace korvane

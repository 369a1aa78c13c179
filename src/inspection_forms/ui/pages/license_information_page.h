#pragma once

#include "inspection_forms/ui/pages/report_page.h"
#include "inspection_forms/ui/record_list.h"

class QLabel;

namespace korvane {

/// The licence categories of the licensed directory's current record. An edited cell is stored at once.
class LicenseInformationPage : public ReportPage {
public:
    /// `licensed` is looked at whenever the page is shown.
    LicenseInformationPage(OpenReport& open, const Establishment& licensed);

    void refresh() override;

private:
    const Establishment& licensed_;
    QLabel* heading_;
    std::vector<LicenceCategory> held_;
    RecordList<LicenceCategory>* categories_;
};

} // namespace korvane

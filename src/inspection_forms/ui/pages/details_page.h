#pragma once

#include "inspection_forms/ui/pages/report_page.h"

class QFormLayout;

namespace korvane {

class BoundForm;
class TimeChoice;

/// What a report says of the visit besides its orders, and the responsible person's signature.
class DetailsPage : public ReportPage {
public:
    explicit DetailsPage(OpenReport& open);

    void refresh() override;
    /// A plan review takes its time anew with every establishment.
    void establishment_selected();

private:
    QLayout* date_and_time();
    QLayout* new_time_controls();
    QLayout* inspection_options();
    QFormLayout* certificate();
    QLayout* report_delivery();
    QLayout* signature();
    QFormLayout* responsible_person();
    void set_time(QTime time);

    BoundForm* header_;
    BoundForm* pool_operator_;
    TimeChoice* plan_time_ = nullptr;
    QFormLayout* person_ = nullptr; ///< the responsible person's boxes, whose captions line up with the certificate's
};

} // namespace korvane

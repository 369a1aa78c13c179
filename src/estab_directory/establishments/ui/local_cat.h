#pragma once

#include "estab_directory/establishments/core/child_rows.h"
#include "widgets/screen.h"

namespace korvane {

class BoundForm;

/// A check box for each service of a form over a Classification, except the field `left_out`.
QLayout* service_boxes(BoundForm& form, int columns, const QString& left_out = {});

/// The classification of one licensed establishment in a window of its own, which closes when it loses the focus.
class LocalCat : public Dialog {
public:
    LocalCat(Installation& site, QWidget* parent, const Establishment& establishment);

protected:
    bool event(QEvent* event) override;
};

} // namespace korvane

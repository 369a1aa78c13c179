#pragma once

#include "records/establishment.h"
#include "records/inspection.h"
#include "widgets/screen.h"

namespace korvane {

/// Lets the inspector correct the directory record `zedit_license` without leaving an inspection. Each box is stored as
/// it is left. However the dialog is closed, `report` takes the changes if it is about that establishment; the caller
/// then renews its lists and its caption.
void edit_license(Installation& site, QWidget* parent, Directory directory, const QString& zedit_license,
                  Inspection& report);

} // namespace korvane

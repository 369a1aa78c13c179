#pragma once

#include "widgets/bound_form.h"
#include "widgets/picture_slot.h"

#include <QGroupBox>

// Controls over fields of the setup record, for System Setup and the setup wizard.

namespace korvane {

/// The boxes "Agency Info" and "Inspector Info". The wizard asks for the inspector ID on another page.
QGroupBox* agency_info(BoundForm& fields);
QGroupBox* inspector_info(BoundForm& fields, bool with_inspector_id);

/// The box of a folder field, with a button that browses for the folder. It is a row of a form().
QHBoxLayout* folder_field(Prompts& prompts, BoundForm& fields, const QString& field,
                          const QString& title = "Select Directory");
/// The "..." button beside a box.
QToolButton* browse_button(const QString& tooltip = "Find Directory");

/// Shows a picture field.
Picture* picture_field(BoundForm& fields, const QString& field);
/// Lets the user choose an image file for a picture field. Cancel, or a file that is no picture, changes nothing.
void choose_picture(Prompts& prompts, BoundForm& fields, const QString& field);
/// A logo under `title`, with the buttons that get and delete it.
QGroupBox* logo_slot(Prompts& prompts, BoundForm& fields, const QString& field, const QString& title);

} // namespace korvane

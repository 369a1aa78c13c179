/*
 * Adds one radio button per caption, its index being the group id that chosen() reads back.
 */
#include "widgets/option_group.h"

#include "widgets/layouts.h"

#include <QRadioButton>

namespace korvane {

OptionGroup::OptionGroup(const QString& title, const QStringList& captions, QWidget* parent) : QGroupBox(title, parent)
{
    QVBoxLayout* lines = column({});
    for (const QString& caption : captions) {
        auto* option = new QRadioButton(caption);
        option->setChecked(lines->count() == 0);
        // The count before the button is added gives ids 0, 1, 2 in caption order.
        options_.addButton(option, lines->count());
        lines->addWidget(option);
    }
    lines->setContentsMargins(spacing + 2, spacing, spacing + 2, spacing);
    setLayout(lines);
}

} // namespace korvane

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
        options_.addButton(option, lines->count());
        lines->addWidget(option);
    }
    setLayout(lines);
}

} // namespace korvane

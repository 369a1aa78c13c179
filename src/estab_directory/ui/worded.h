#pragma once

#include <QToolButton>

namespace korvane {

/// A pen shows no tooltips, so the picture of an action has a word beside it.
inline QToolButton* worded(const QString& word, QToolButton* button)
{
    button->setText(word);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace korvane

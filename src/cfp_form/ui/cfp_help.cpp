/*
 * Shows the guidance paragraphs for one help key in a small window that stays on top without
 * taking the focus; a new key replaces the title and the text in place.
 */
#include "cfp_form/ui/cfp_help.h"

#include "cfp_form/core/cfp_help_texts.h"
#include "widgets/layouts.h"

namespace korvane {

CfpHelp::CfpHelp(QWidget* parent)
    // On top, or a click on the CFP screen would bury it under the screen it is beside.
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint),
      text_(new QPlainTextEdit)
{
    setObjectName("cfp_help");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowOpacity(220.0 / 255);
    setFixedSize(470, 240);

    QLabel* heading = label({}, Role::heading);
    connect(this, &QWidget::windowTitleChanged, heading, &QLabel::setText);
    text_->setReadOnly(true);
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setAccessibleName("Guidance");
    set_padded_layout(this, column({heading, text_}));
    // This comes after the title is connected to the heading, so that the first topic reaches the
    // heading too.
    show_topic("1a");
}

void CfpHelp::show_topic(const QString& category_choice)
{
    const QStringList paragraphs = cfp_help_text(category_choice);
    if (paragraphs.isEmpty())
        return;
    setWindowTitle("CFP Help #" + category_choice);
    text_->setPlainText(paragraphs.join("\n\n"));
}

} // namespace korvane

/*
 * Puts the pages of a set of reference texts into tabs and shows them either as a screen or as a
 * dialog over an inspection. Both build the same tabs and close button; the dialog also chooses
 * the tab by kind.
 */
#include "inspection_forms/rules/ui/viewers.h"

#include "inspection_forms/rules/ui/text_page.h"
#include "widgets/layouts.h"

#include <QTabWidget>

namespace korvane {
namespace {

/// A page for each kind.
class TextViewer : public QTabWidget {
public:
    TextViewer(Installation& site, const ReferenceTexts& texts, KindId in_front = KindId::food)
    {
        setAccessibleName(texts.title);
        for (const ReferenceTexts::Chapter& chapter : texts.chapters)
            addTab(new TextPage(site, texts, chapter), literal(chapter.caption));
        // Kinds count from 1 and tabs from 0: kind 3 opens the third chapter, at index 2.
        setCurrentIndex(int(in_front) - 1);
    }
};

void add_viewer(QVBoxLayout* body, TextViewer* viewer, QPushButton* close)
{
    body->addWidget(viewer, 1);
    body->addLayout(row({stretch, close}));
    // The page passes the focus on to its search box, so one can type at once.
    viewer->currentWidget()->setFocus();
}

} // namespace

TextScreen::TextScreen(Installation& site, const QString& name, const ReferenceTexts& texts)
    : Screen(site, name, texts.title, texts.icon)
{
    add_viewer(body(), new TextViewer(site, texts), close_button());
}

RulesFromToolbar::RulesFromToolbar(Installation& site, QWidget* parent, const Kind& kind)
    : Dialog(site, parent, "rulesfromtoolbar", rules().title)
{
    setWindowIcon(icon(rules().icon, colors::accent));
    // CustomizeWindowHint drops the default title bar buttons, leaving the title and the maximize
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
    add_viewer(body(), new TextViewer(site, rules(), kind.id), close_button());
    resize(900, 660);
}

} // namespace korvane

/*
 * Builds one step of the wizard as a column of questions, each a row of radio buttons in a group
 * of its own. A click first hands the choice to the question's callback and then emits answered(),
 * so a listener that asks is_ready() at that signal finds the answer already taken.
 */
#include "companion_programs/setupwizard/ui/wizard_page.h"

#include "widgets/layouts.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace korvane {

WizardPage::WizardPage(Installation& site, const QString& subject)
    : Page(site), body_(column({})), fields_(new SetupForm(site, this))
{
    setWindowTitle("Setup Wizard - " + subject);
    body_->setSpacing(margin);
    setLayout(body_);
}

bool WizardPage::is_ready() const
{
    // checkedButton() is null until an option is chosen; a page without questions is ready at
    // once.
    return std::ranges::all_of(questions_, &QButtonGroup::checkedButton);
}

QWidget* WizardPage::question(const QString& name, const QString& text, std::function<void(bool)> take,
                              const QStringList& options)
{
    auto* whole = new QWidget;
    auto* answers = new QButtonGroup(whole);
    QHBoxLayout* line = row({{paragraph(text), 1}});
    for (const QString& caption : options) {
        auto* option = new QRadioButton(caption);
        option->setObjectName(name + u'_' + caption);
        option->setAccessibleDescription(text);
        option->setMinimumWidth(76);
        // The ids count up from 0: "Yes" gets 0 and "No" gets 1, so `take` hears true for "Yes".
        answers->addButton(option, int(answers->buttons().size()));
        line->addWidget(option);
    }
    whole->setLayout(line);

    on(answers, &QButtonGroup::idClicked, [this, take = std::move(take)](int option) {
        take(option == 0);
        emit answered();
    });
    questions_ << answers;
    return whole;
}

QWidget* WizardPage::switch_question(const QString& field, const QString& text)
{
    return question(field, text, [this, field](bool yes) { fields_->set(field, yes); });
}

} // namespace korvane

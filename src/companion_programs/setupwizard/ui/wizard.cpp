/*
 * Shows ten pages one at a time in a frameless window. Every turn goes through turn_to(), which
 * switches the page and then has show_place() bring the heading, step count and buttons into line.
 * A page's answered signal calls show_place() as well, so "Next>>" follows is_ready() without a
 * turn. Choosing conversion hands over to another screen.
 */
#include "companion_programs/setupwizard/ui/wizard.h"

#include "companion_programs/conversion/ui/conversion_screen.h"
#include "companion_programs/setupwizard/core/first_run.h"
#include "companion_programs/setupwizard/ui/identity_pages.h"
#include "companion_programs/setupwizard/ui/preference_pages.h"
#include "widgets/layouts.h"

#include <QCloseEvent>
#include <QStackedWidget>

namespace korvane {

Wizard::Wizard(Installation& site)
    : Screen(site, "wizard", "Setup Wizard", "korvane"), pages_(new QStackedWidget), header_(label({}, Role::heading)),
      step_(label({}, Role::muted)), back_(button("<<&Back", [this] { turn_to(pages_->currentIndex() - 1); })),
      next_(primary_button("&Next>>", [this] { go_on(); })), finished_(primary_button("&Finished!!", [this] {
          prompts().message("Congratulations!! You have completed the Setup Wizard.", "Setup Wizard Completed");
      }))
{
    // Without a title bar, since window managers keep its buttons whatever the hints say.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_StyledBackground);
    resize(820, 600);
    // Comes before the pages are built, so that they start from a setup which already has the
    // folder.
    fill_in_install_folder(site);

    const auto convert = [this] { hand_over(std::make_unique<ConversionScreen>(this->site(), "conversion_wiz")); };
    // The order here is the order of the steps.
    for (WizardPage* each : std::initializer_list<WizardPage*>{
             new StartPage(site, convert), new UserInformationPage(site), new AgencyPage(site),
             new ReportNumbersPage(site), new ParametersPage(site), new LogoPage(site), new SignaturePage(site),
             new OptionsPage(site), new CountySelectionPage(site), new LastPage(site)}) {
        pages_->addWidget(each);
        connect(each, &WizardPage::answered, this, &Wizard::show_place);
    }

    title_line()->addWidget(step_);
    body()->addWidget(card(column({header_, {pages_, 1}})), 1);
    body()->addLayout(row({close_button(), stretch, back_, next_, finished_}));
    turn_to(0);
}

void Wizard::closeEvent(QCloseEvent* event)
{
    event->ignore(); // only "Close" ends the wizard
}

WizardPage* Wizard::page() const
{
    // The cast holds because nothing but WizardPage objects is added to pages_.
    return static_cast<WizardPage*>(pages_->currentWidget());
}

void Wizard::go_on()
{
    // The page does its work while it is still current; after the turn, page() would be the next
    // one.
    page()->go_on();
    turn_to(pages_->currentIndex() + 1);
}

void Wizard::turn_to(int index)
{
    pages_->setCurrentIndex(index);
    show_place();

    // Left to itself, the focus would slip from a disabled "Next>>" to "Close".
    QWidget* first = first_control(page());
    // isHidden() and not isVisible(), because the constructor gets here before the window is
    // shown, when nothing is visible yet.
    QWidget* onward = next_->isHidden() ? finished_ : next_;
    (first == page() ? onward : first)->setFocus();
}

void Wizard::show_place()
{
    // Index 0 reads "Step 1 of 10" without "Back"; index 9 reads "Step 10 of 10" with "Finished!!"
    // in place of "Next>>". Hiding those buttons also keeps the index within range.
    const int number = pages_->currentIndex() + 1;
    header_->setText(page()->windowTitle());
    step_->setText(QString("Step %1 of %2").arg(number).arg(pages_->count()));
    back_->setVisible(number > 1);
    next_->setVisible(number < pages_->count());
    next_->setEnabled(page()->is_ready());
    finished_->setVisible(number == pages_->count());
}

} // namespace korvane

/*
 * Shows a dialog whose panel offers two address options and two print buttons. The physical
 * addresses are read when the dialog is built and handed to the panel, while the mailing addresses
 * are read at the click. Both buttons share one handler, which differs in the layout function it
 * is given: it picks the addresses, turns them into a document and passes that to `print`.
 */
#include "estab_directory/envelopes/ui/envelope_print.h"

#include "estab_directory/envelopes/layouts/envelope.h"
#include "printing/output.h"
#include "widgets/layouts.h"

#include <QRadioButton>

namespace korvane {
namespace {

constexpr char title[] = "Print Envelope";

} // namespace

AddressPanel::AddressPanel(Installation& site, std::vector<DirPrint> physical, const QString& print_estab) : Page(site)
{
    auto* physical_option = new QRadioButton("&Physical Address");
    auto* mailing_option = new QRadioButton("&Mailing Address");

    const auto print_button = [&](const QString& text, const QString& icon, const QString& tooltip, auto layout) {
        // Captures by value, since the handler runs after the constructor has returned and its
        // parameters and locals are gone.
        const auto print_address = [=, this] {
            // An unchecked mailing option means physical here, as the buttons stay hidden until an
            // option has been toggled.
            const auto dir_print = mailing_option->isChecked() ? mailing_addresses(db(), print_estab) : physical;
            if (dir_print.empty())
                return prompts().message("This establishment has no such address to print.", title);
            print(prompts(), layout(dir_print));
        };
        QPushButton* made = button(text, icon, print_address);
        made->setToolTip(tooltip);

        // Its room is kept while it is hidden, so that the options stay under the pen.
        QSizePolicy policy = made->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        made->setSizePolicy(policy);
        made->hide();
        // Neither option starts checked, so the first choice shows the button; later toggles find
        // it shown already.
        for (QRadioButton* option : {physical_option, mailing_option})
            connect(option, &QRadioButton::toggled, made, &QWidget::show);
        return made;
    };
    setLayout(column({
        paragraph("Do you want to print the physical address or mailing address on a label or envelope?"),
        row({column({physical_option, mailing_option}), stretch,
             print_button("&Envelope", "mail", "Print on envelope", envelope),
             print_button("&Label", "print", "Print on label", lbl_printer)}),
    }));
}

EnvelopePrint::EnvelopePrint(Installation& site, QWidget* parent, Directory directory, const QString& print_estab)
    : Dialog(site, parent, "envelope_print", title)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    body()->addWidget(label(title, Role::title));
    body()->addWidget(new AddressPanel(site, physical_addresses(db(), directory, print_estab), print_estab));
    setMinimumWidth(440);
}

} // namespace korvane

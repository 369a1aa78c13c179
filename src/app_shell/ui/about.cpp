/*
 * Shows the product's name and version, with a panel beside them that describes the version of a
 * chosen program file. The panel starts hidden, and the two details buttons switch it. Browsing
 * only fills in the file name; the text is read when the user asks for a refresh.
 */
#include "app_shell/ui/about.h"

#include "app_shell/core/help.h"
#include "widgets/layouts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace korvane {

// version_panel() uses file_ and information_, so the class must declare both before panel_:
// members are initialised in the order of declaration.
About::About(Installation& site, QWidget* parent)
    : Dialog(site, parent, "about", QString("About ") + product_name),
      file_(new QLineEdit(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()))),
      information_(new QPlainTextEdit), panel_(version_panel()),
      details_(button("&Details", [this] { show_details(true); }))
{
    // Opening this dialog is enough to write to the database.
    raise_database_version(db());
    setWindowFlag(Qt::WindowStaysOnTopHint);

    QVBoxLayout* product = column({stretch});
    for (QLabel* line : {icon_label("korvane", 96), label(product_name, Role::title),
                         label("Version: 11.0.1 28 January 2019", Role::muted)}) {
        line->setAlignment(Qt::AlignCenter);
        line->setMinimumWidth(300);
        product->addWidget(line);
    }
    product->addSpacing(2 * margin);
    product->addStretch(1);
    product->addLayout(row({stretch, close_button(), details_, stretch}));
    product->setContentsMargins(0, 2 * margin, 0, spacing);

    body()->addLayout(row({product, panel_}));
    // The fixed size follows the layout's size hint, so the dialog grows and shrinks with the
    // panel.
    body()->setSizeConstraint(QLayout::SetFixedSize);
    panel_->hide();
}

QWidget* About::version_panel()
{
    QPushButton* browse = button("...", [this] {
        if (const auto chosen = prompts().file("File for version information", "Program files (*.exe *.dll *.fll)"))
            file_->setText(*chosen);
    });
    browse->setAccessibleName("Choose a file");
    information_->setReadOnly(true);
    information_->setAccessibleName("Version Information");

    QGroupBox* panel = group(
        "Version Information:",
        column({
            label("Instructions", Role::heading),
            paragraph(
                "Select the file desired file by clicking the small button below. The main file for this program is "
                "\"KV.exe\". Click the \"Refresh\" button to view file info."),
            row({caption("&File:", file_), {file_, 1}, browse, button("&Refresh", [this] { refresh(); })}),
            information_,
            row({stretch, button("&No Details", [this] { show_details(false); })}),
        }));
    panel->setFixedWidth(480);
    return panel;
}

void About::show_details(bool shown)
{
    const QPoint centre = geometry().center();
    panel_->setVisible(shown);
    details_->setEnabled(!shown);
    (shown ? static_cast<QWidget*>(file_) : details_)->setFocus();
    // Applies the new size at once, since the move needs it. A dialog 300 wide at x 350 has its
    // centre near 500; grown to 800 the centre is near 750, so it moves 250 left, to 100.
    layout()->activate();
    move(pos() + centre - geometry().center());
}

void About::refresh()
{
    // Cleared first, so that the details of an earlier file never stand beside a name that could
    // not be read.
    information_->clear();
    if (const auto text = version_information(file_->text().trimmed()))
        information_->setPlainText(*text);
    else
        prompts().message("File or version resource not found: " + file_->text(), {}, Severity::none);
}

} // namespace korvane

/*
 * Takes a signature on an ink pad and stores it as a JPEG. The state of the pad decides whether OK
 * is enabled, and OK leads through accept(), which writes the file before the dialog closes.
 */
#include "companion_programs/penmark/signing_window.h"

#include "widgets/ink_pad.h"
#include "widgets/layouts.h"

#include <QBuffer>
#include <QPushButton>

namespace korvane {

SigningWindow::SigningWindow(Disk& disk, const QString& path) : disk_(disk), path_(path), pad_(new InkPad)
{
    setObjectName("penmark");
    setWindowTitle("Signature");
    setWindowFlag(Qt::WindowStaysOnTopHint);

    auto* clear = new QPushButton(icon("undo"), "C&lear");
    auto* cancel = new QPushButton("&Cancel");
    auto* ok = new QPushButton("&OK");
    set_role(ok, Role::primary);
    clear->setAutoDefault(false); // Enter must not wipe a signature
    ok->setDefault(true);
    ok->setEnabled(false);
    // The pad is asked afresh on each change, so OK goes off again if the pad has become empty.
    connect(pad_, &InkPad::changed, ok, [this, ok] {
        ok->setEnabled(!pad_->is_empty());
        ok->setFocus();
    });
    connect(clear, &QPushButton::clicked, pad_, &InkPad::clear);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // accept() is virtual, so this reaches the override below and not just the closing of the
    // dialog.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    set_padded_layout(this, column({label("Sign Here", Role::title),
                                    label("Use the pen, a finger or the mouse.", Role::muted),
                                    {pad_, 1},
                                    row({clear, stretch, ok, cancel})}));
}

void SigningWindow::accept()
{
    QBuffer jpeg;
    pad_->image().save(&jpeg, "JPEG", 92);
    write_file(disk_, path_, jpeg.data());
    QDialog::accept();
}

} // namespace korvane

/*
 * Imports the data of an older Korvane at the press of one button and tells in a status line how
 * it went. The button calls convert(), which hands convert_previous_generation() a callback that
 * writes each step to that line. While this runs, running_ makes request_close() do nothing.
 */
#include "companion_programs/conversion/ui/conversion_screen.h"

#include "companion_programs/conversion/core/conversion.h"
#include "platform/repainter.h"
#include "widgets/layouts.h"

#include <QScopedValueRollback>

namespace korvane {
namespace {

constexpr int picture_size = 36;

} // namespace

ConversionScreen::ConversionScreen(Installation& site, const QString& name)
    : Screen(site, name, "Data Conversion & Import", "transfer", Size::compact),
      picture_(icon_label("database", picture_size)), status_(label("Ready to Work...", Role::heading)),
      start_(primary_button("&Start Conversion && Import Now...", [this] { convert(); }))
{
    body()->addWidget(
        group("Instructions",
              column({paragraph("This utility will scan your system Korvane 2004 (build 3.0.3). If found, the utility "
                                "will automatically convert the old data and import it into Korvane 2007.")})));
    body()->addLayout(row({picture_, {status_, 1}}));
    body()->addLayout(row({start_, stretch, close_button()}));
}

void ConversionScreen::request_close()
{
    if (!running_)
        finish();
}

void ConversionScreen::convert()
{
    // Put back on leaving the function, by an exception too, so that the screen can be closed
    // again afterwards.
    const QScopedValueRollback running(running_, true);
    Repainter repainter;
    const auto show_status = [&](const QString& text) {
        status_->setText(text);
        // setText() by itself only schedules a paint for later.
        repainter.repaint();
    };
    // Stays false unless the conversion returns true, and then the button stays enabled for
    // another try.
    bool completed = false;
    attempt([&] { completed = convert_previous_generation(site(), show_status); });

    status_->setText(completed ? "Data Conversion Completed!!!" : "Action Canceled!!!");
    start_->setEnabled(!completed);
    if (completed)
        picture_->setPixmap(icon("check", colors::accent).pixmap(picture_size));
}

} // namespace korvane

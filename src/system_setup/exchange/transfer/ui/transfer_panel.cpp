/*
 * Shows whether the network can be reached and starts the transfer. Each check sets the icons, the
 * text and the transfer button together, so the button can be pressed only if the last check found
 * a connection.
 */
#include "system_setup/exchange/transfer/ui/transfer_panel.h"

#include "system_setup/exchange/transfer/core/file_transfer.h"
#include "widgets/layouts.h"

#include <QShowEvent>

namespace korvane {
namespace {

constexpr int icon_size = 28;

} // namespace

TransferPanel::TransferPanel(Installation& installation, const QString& program_version, QPushButton* close)
    : Page(installation), connected_icon_(icon_label("check", icon_size)),
      disconnected_icon_(icon_label("error", icon_size, colors::danger)), state_(label())
{
    // The signal follows once the sequence returns, however it went; an exception that leaves the
    // sequence skips it.
    const auto transfer = [this, program_version] {
        run_transfer_sequence(site(), program_version);
        emit finished();
    };
    transfer_ = primary_button("&Transfer Files Now...", "transfer", transfer);
    QPushButton* check = button("Chec&k Connection", [this] { check_connection(); });

    QHBoxLayout* buttons = row({transfer_, check, stretch});
    if (close)
        buttons->addWidget(close);
    setLayout(column({card(row({connected_icon_, disconnected_icon_, {state_, 1}})), buttons}));
}

void TransferPanel::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, as when a minimised window is restored,
    // and bring no new check.
    if (!event->spontaneous())
        attempt([this] { check_connection(); });
}

void TransferPanel::check_connection()
{
    const bool connected = is_connected(site().setup());
    connected_icon_->setVisible(connected);
    disconnected_icon_->setVisible(!connected);
    state_->setText(connected ? "You are connected!!" : "System NOT connected!!");
    transfer_->setEnabled(connected);
}

} // namespace korvane

#pragma once

#include "widgets/screen.h"

#include <QLabel>

namespace korvane {

/// The connection's state and the two buttons, on the transfer screen and on its page in System Setup. The connection
/// is checked whenever the panel is shown.
class TransferPanel : public Page {
    Q_OBJECT

public:
    /// `program_version` goes into the system information file. `close`, if given, ends the row of buttons.
    TransferPanel(Installation& installation, const QString& program_version, QPushButton* close = nullptr);

signals:
    /// The transfer has run, or was declined.
    void finished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void check_connection();

    QLabel* connected_icon_;
    QLabel* disconnected_icon_;
    QLabel* state_;
    QPushButton* transfer_;
};

} // namespace korvane

#pragma once

#include <QTimeEdit>

namespace korvane {

/// A time of day that is typed or stepped with the arrow keys. A click puts the part under it in hand, so that what
/// is typed next replaces that part rather than being refused beside it.
class TimeBox : public QTimeEdit {
public:
    /// `format` is "HH:mm" or "HH:mm:ss".
    explicit TimeBox(QTime time, const QString& format = "HH:mm", QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace korvane

#pragma once

#include <QLabel>
#include <QPointer>
#include <chrono>
#include <optional>

namespace korvane {

/// A short text that needs no answer and hides nothing: it stands where the front window shows nothing, as near to
/// its top right corner as it can, else just outside that window. It finds its place again whenever that window
/// changes, and the front window that it belongs to with it.
class Notice : public QLabel {
public:
    explicit Notice(const QString& text);

    /// Goes by itself after `lasting`.
    void go_after(std::chrono::milliseconds lasting);
    /// Goes now; nothing shows it again.
    void dismiss();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void place_soon();
    void show_as(QWidget* window, Qt::WindowFlags flags, QPoint at);

    QPointer<QWidget> window_;
    bool placing_ = false;
    bool dismissed_ = false;
};

/// The top left corner, in `window`, of the room nearest its top right corner where something of `size` covers no
/// control and no text, `except` aside; none if there is no such room.
std::optional<QPoint> free_place(const QWidget& window, QSize size, const QWidget* except = nullptr);
/// Where on the screen something of `size` hides nothing of `window`: in room that the window leaves free (unless
/// `inside` is false), else just below or above the window. None if there is no such place.
std::optional<QPoint> unhiding_place(const QWidget& window, QSize size, const QWidget* except = nullptr,
                                     bool inside = true);

} // namespace korvane

#pragma once

#include <QLocalServer>
#include <functional>

namespace korvane {

/// Keeps a program to one running copy for each user.
class SingleInstance {
public:
    /// Claims `service` for as long as this object lives, unless another copy answers to it.
    explicit SingleInstance(const QString& service);

    /// True if another copy holds the service. That copy has been asked to show itself, and this one should end.
    bool handed_over() const { return handed_over_; }
    /// Runs `action` from the event loop whenever another copy is started.
    void on_second_start(std::function<void()> action);

private:
    QLocalServer server_;
    bool handed_over_ = false;
};

} // namespace korvane

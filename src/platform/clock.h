#pragma once

#include <QDateTime>

namespace korvane {

/// The local date and time. Nothing else asks the system for them, so that tests can set them.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    QDate today() const { return now().date(); }
};

} // namespace korvane

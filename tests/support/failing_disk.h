#pragma once

#include "platform/atomic_file.h"
#include "platform/failure.h"

#include <functional>

namespace korvane::test {

/// The real disk, until it is told to fail.
class FailingDisk : public Disk {
public:
    /// Lets `steps` more flushes and renames succeed and fails all that follow.
    void fail_after(int steps) { steps_left_ = steps; }
    void recover() { steps_left_ = -1; }
    /// Told the name that a file is about to take.
    std::function<void(const QString& to)> before_replacing;
    /// Called before each flush and each rename.
    std::function<void()> before_each_step;

    void flush(QFileDevice& file) override
    {
        step();
        Disk::flush(file);
    }

    void replace(const QString& from, const QString& to) override
    {
        if (before_replacing)
            before_replacing(to);
        step();
        Disk::replace(from, to);
    }

private:
    void step()
    {
        if (before_each_step)
            before_each_step();
        if (steps_left_ == 0)
            throw Failure("No space left on device.");
        if (steps_left_ > 0)
            --steps_left_;
    }

    int steps_left_ = -1;
};

} // namespace korvane::test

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
    /// Told of a file that is about to be removed.
    std::function<void(const QString& path)> before_removing;
    /// Told of each flush, rename and removal before it is done.
    std::function<void()> before_each;

    void flush(QFileDevice& file) override
    {
        if (before_each)
            before_each();
        step();
        Disk::flush(file);
    }

    void replace(const QString& from, const QString& to) override
    {
        if (before_each)
            before_each();
        if (before_replacing)
            before_replacing(to);
        step();
        Disk::replace(from, to);
    }

    /// Not among the steps that fail_after() counts.
    void remove(const QString& path) override
    {
        if (before_each)
            before_each();
        if (before_removing)
            before_removing(path);
        Disk::remove(path);
    }

private:
    void step()
    {
        if (steps_left_ == 0)
            throw Failure("No space left on device.");
        if (steps_left_ > 0)
            --steps_left_;
    }

    int steps_left_ = -1;
};

} // namespace korvane::test

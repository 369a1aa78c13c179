#pragma once

#include "platform/atomic_file.h"
#include "platform/failure.h"

namespace korvane::test {

/// The real disk, until it is told to fail.
class FailingDisk : public Disk {
public:
    /// Lets `steps` more flushes and renames succeed and fails all that follow.
    void fail_after(int steps) { steps_left_ = steps; }
    void recover() { steps_left_ = -1; }

    void flush(QFileDevice& file) override
    {
        step();
        Disk::flush(file);
    }

    void replace(const QString& from, const QString& to) override
    {
        step();
        Disk::replace(from, to);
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

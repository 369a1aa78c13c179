#pragma once

#include <QString>

namespace korvane {

enum class Access { shared, exclusive };

/// A lock on a folder between programs. The system releases it when the program ends, however it ends.
class FolderLock {
public:
    /// Holds nothing yet. Throws Failure if the folder cannot be opened.
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    Q_DISABLE_COPY_MOVE(FolderLock)

    /// Never waits. If another program stands in the way, returns false and keeps what was held before.
    [[nodiscard]] bool acquire(Access access);

private:
    int descriptor_;
    bool held_ = false;
};

} // namespace korvane

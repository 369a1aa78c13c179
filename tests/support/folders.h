#pragma once

#include <QString>
#include <functional>

namespace korvane::test {

/// The root of the source tree.
QString source_folder();
/// The folder that holds the built programs.
QString bin_folder();

/// The text of the Failure that `action` throws; fails the test if it throws none.
QString failure_of(const std::function<void()>& action);

/// Refuses every new file and every change beneath a folder for as long as it lives, as a locked or read-only medium
/// does. Permissions come first; where they bind nobody (root), the folder is mounted again in its place, read-only.
/// The test programs that use this run in a mount namespace of their own where the system offers one, and a test
/// fails if the folder cannot be made to refuse writes.
class UnwritableFolder {
public:
    explicit UnwritableFolder(QString path);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

private:
    QString path_;
    bool mounted_ = false;
};

/// Puts a file system of `bytes` in the place of a folder for as long as it lives, so that writes there soon find the
/// disk full. Like UnwritableFolder, it needs a mount namespace of its own, and a test fails if none can be made.
class FullDisk {
public:
    explicit FullDisk(QString path, qint64 bytes = 64 << 10);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    QString path_;
    bool mounted_ = false;
};

} // namespace korvane::test

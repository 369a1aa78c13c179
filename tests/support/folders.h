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

} // namespace korvane::test

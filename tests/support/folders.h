#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace korvane::test {

/// The root of the source tree.
QString source_folder();
/// The folder that holds the built programs.
QString bin_folder();

/// The text of the Failure that `action` throws; fails the test if it throws none.
QString failure_of(const std::function<void()>& action);

/// What some tests need that not every machine offers. Where the system lets the account that runs the tests make
/// namespaces, the test programs that need them run in namespaces of their own (tests/support/own_namespaces), which
/// give them mounts and a process list of their own.
enum class Offer {
    unwritable_folders, ///< for UnwritableFolder
    small_disks,        ///< for FullDisk
    own_process_list,   ///< in which the real programs see only those that the test starts
};

/// Why the machine does not offer it, or nothing if it does. Found out once, by trying.
std::optional<std::string> lacking(Offer offer);

/// Skips the test, naming the reason, unless the machine offers `offer`.
#define SKIP_UNLESS_OFFERED(offer)                                                                                     \
    if (const std::optional<std::string> lack = korvane::test::lacking(offer))                                         \
    GTEST_SKIP() << *lack

/// Refuses every new file and every change beneath a folder for as long as it lives, as a locked or read-only medium
/// does. Permissions come first; where they bind nobody (root), the folder is mounted again in its place, read-only.
/// A test fails if the folder cannot be made to refuse writes: one that uses this begins with
/// SKIP_UNLESS_OFFERED(Offer::unwritable_folders).
class UnwritableFolder {
public:
    explicit UnwritableFolder(QString path);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    /// What the system says when a file there is written, as a message gives it: "Permission denied." where the
    /// folder's permissions refuse it, "Read-only file system." where its mount does.
    QString refusal() const { return refusal_; }

private:
    QString path_;
    bool mounted_ = false;
    QString refusal_;
};

/// Puts a file system of `bytes` in the place of a folder for as long as it lives, so that writes there soon find the
/// disk full. That takes a right to mount, and a test fails without it: one that uses this begins with
/// SKIP_UNLESS_OFFERED(Offer::small_disks).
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

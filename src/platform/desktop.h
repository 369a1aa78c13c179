#pragma once

#include <QObject>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <functional>

namespace korvane {

class Prompts;

/// The names by which the main program and the archive viewer know each other in the process list.
inline constexpr char main_program_process[] = "kv2007.exe";
inline constexpr char archive_viewer_process[] = "docstow.exe";

/// Told from the event loop whether a program took what the desktop was handed. An opener still at work after a
/// while counts as having taken it; should it then fail after all, it is told a second time, false.
using Taken = std::function<void(bool taken)>;

/// The other programs on this computer and the screen they share.
class Desktop {
public:
    /// An opener still at work after `patience` has started its program, which shows the document meanwhile.
    explicit Desktop(std::chrono::milliseconds patience = std::chrono::seconds(3));
    virtual ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// The names of the running processes; none if the system will not tell.
    virtual QStringList processes() const;
    /// Hands `address` to the program that the desktop has for it, through `xdg-open`, without waiting, and tells
    /// `answer` later whether one took it: not when there is no opener, no program for such an address, or the
    /// program failed, however late. An answer still due when the desktop goes is never given.
    virtual void open_address(const QUrl& address, Taken answer);
    /// Runs `program` in `folder` and waits for its end, with windows repainting and input held.
    /// False if it could not be started or crashed.
    virtual bool run_and_wait(const QString& program, const QString& folder);
    virtual QSize screen_size() const;

    /// Whether the name of a running process begins with `name`, compared with case.
    bool is_running(const QString& name) const;
    /// Opens a file with the program that the desktop has for it, as open_address() does. A missing file is not taken.
    void open_document(const QString& path, Taken answer);

protected:
    /// Calls `answer` from the event loop, unless the desktop is gone by then.
    void answer_later(Taken answer, bool taken);

private:
    std::chrono::milliseconds patience_;
    QObject openers_; ///< The parent of each opener at work and of each answer due.
};

/// Opens `path` as Desktop::open_document() does. If no program takes it, or the one that took it fails later, tells
/// `user` under `title`: `trouble`, a colon, and the path on a line of its own, so that the file can be found by hand.
void open_or_tell(Desktop& desktop, Prompts& user, const QString& path, const QString& trouble, const QString& title);
/// The same for an address.
void open_or_tell(Desktop& desktop, Prompts& user, const QUrl& address, const QString& trouble, const QString& title);

/// Makes this process show in the process list as `name`, of at most 15 characters.
void set_process_name(const char* name);

} // namespace korvane

#pragma once

#include <QSize>
#include <QStringList>
#include <QUrl>

namespace korvane {

/// The names by which the main program and the archive viewer know each other in the process list.
inline constexpr char main_program_process[] = "kv2007.exe";
inline constexpr char archive_viewer_process[] = "docstow.exe";

/// The other programs on this computer and the screen they share.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// The names of the running processes; none if the system will not tell.
    virtual QStringList processes() const;
    /// Hands an address to the program that the desktop has for it. False if there is none.
    virtual bool open_address(const QUrl& address);
    /// Runs `program` in `folder` and waits for its end, with windows repainting and input held.
    /// False if it could not be started or crashed.
    virtual bool run_and_wait(const QString& program, const QString& folder);
    virtual QSize screen_size() const;

    /// Whether the name of a running process begins with `name`, compared with case.
    bool is_running(const QString& name) const;
    /// Opens a file with the program that the desktop has for it. False if the file or the program is missing.
    bool open_document(const QString& path);
};

/// Makes this process show in the process list as `name`, of at most 15 characters.
void set_process_name(const char* name);

} // namespace korvane

#pragma once

#include <QFile>

namespace korvane {

/// The steps that make a written or removed file last. All throw Failure; tests override them to fail on purpose.
class Disk {
public:
    virtual ~Disk() = default;

    /// Returns when everything written to `file` is on the medium.
    virtual void flush(QFileDevice& file);
    /// Gives the file `from` the name `to` in one step, replacing any file of that name.
    virtual void replace(const QString& from, const QString& to);
    /// Removes the file `path` if it is there.
    virtual void remove(const QString& path);
};

/// A file that appears under its name only when it is whole. Without commit(), nothing is left behind and an
/// earlier file of that name stays as it was. Everything here throws a Failure that names the file, with the reason
/// that the system gave (no space, no permission, a read-only medium).
///
/// The content lies in "<name>.tmp" beside the file until it is committed, or in "<name>.<hex>.tmp" while another
/// writer has that one. The writer holds a lock on it for as long as it lives, so what a writer that was cut off
/// leaves behind can be told from a file being written: the next write of the same file takes it over, and
/// remove_unfinished_writes() clears a folder of it.
class AtomicFile {
public:
    /// A failure names `known_as` where it is given: for a file that only serves the writing of another, which is
    /// the one that the user asked for.
    AtomicFile(Disk& disk, const QString& path, const QString& known_as = {});
    ~AtomicFile();
    Q_DISABLE_COPY_MOVE(AtomicFile)

    const QString& path() const { return path_; }
    /// Where the content lies until it is committed.
    const QString& temporary_path() const { return temporary_path_; }
    /// For writers that take a device. A write that fails there is reported by finish().
    QFileDevice& device();

    void write(QByteArrayView bytes);
    /// Ends the writing. Files that belong together are all finished before the first is committed.
    void finish();
    /// Finishes the file if need be and gives it its name.
    void commit();

private:
    /// Writes in large pieces and keeps the first failure with the system's reason, which QFile loses when a write
    /// gets only partly through, as one does on a full disk.
    struct TemporaryFile : QFile {
        bool seek(qint64 position) override;
        qint64 size() const override;
        qint64 readData(char* data, qint64 size) override;
        qint64 writeData(const char* data, qint64 size) override;
        /// Writes what waits in the buffer; false if that failed.
        bool drain();
        void keep_error(int error);

        QByteArray pending;
        QString first_error;
    };

    void open_temporary();
    [[noreturn]] void fail(const QString& reason) const;

    Disk& disk_;
    QString path_;
    QString known_as_;
    QString temporary_path_;
    TemporaryFile file_;
    bool finished_ = false;
    bool committed_ = false;
};

void write_file(Disk& disk, const QString& path, QByteArrayView content);
/// Copies content and permissions; `to` appears only when whole.
void copy_file(Disk& disk, const QString& from, const QString& to);

/// Removes from `folder` what cut-off writes of files whose names match one of `names` (wildcards, any letter case)
/// left behind. Files that are being written, and files of other programs, stay.
void remove_unfinished_writes(const QString& folder, const QStringList& names);

} // namespace korvane

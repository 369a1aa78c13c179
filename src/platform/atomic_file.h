#pragma once

#include <QFile>

namespace korvane {

/// The two steps that make a written file last. Both throw Failure; tests override them to fail on purpose.
class Disk {
public:
    virtual ~Disk() = default;

    /// Returns when everything written to `file` is on the medium.
    virtual void flush(QFileDevice& file);
    /// Gives the file `from` the name `to` in one step, replacing any file of that name.
    virtual void replace(const QString& from, const QString& to);
};

/// A file that appears under its name only when it is whole. Without commit(), nothing is left behind and an
/// earlier file of that name stays as it was. Everything here throws a Failure that names the file.
class AtomicFile {
public:
    AtomicFile(Disk& disk, const QString& path);
    ~AtomicFile();
    Q_DISABLE_COPY_MOVE(AtomicFile)

    const QString& path() const { return path_; }
    /// Where the content lies until it is committed.
    QString temporary_path() const { return file_.fileName(); }
    /// For writers that take a device. A write that fails there is reported by finish().
    QFileDevice& device() { return file_; }

    void write(QByteArrayView bytes);
    /// Ends the writing. Files that belong together are all finished before the first is committed.
    void finish();
    /// Finishes the file if need be and gives it its name.
    void commit();

private:
    /// QFile forgets an error at its next call; this one keeps the first failed write.
    struct WatchedFile : QFile {
        qint64 writeData(const char* data, qint64 size) override;
        QString first_error;
    };

    [[noreturn]] void fail(const QString& reason) const;

    Disk& disk_;
    QString path_;
    WatchedFile file_;
    bool finished_ = false;
    bool committed_ = false;
};

void write_file(Disk& disk, const QString& path, QByteArrayView content);
/// Copies content and permissions; `to` appears only when whole.
void copy_file(Disk& disk, const QString& from, const QString& to);

} // namespace korvane

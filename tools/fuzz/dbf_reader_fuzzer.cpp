// An input is a table, then optionally the word MEMO and the table's memo file.

#include "formats/dbf_reader.h"
#include "platform/failure.h"

#include <QTemporaryDir>

using namespace korvane;

namespace {

// Stops the process if the file can't be written in full, so the reader never sees a shortened
// input.
void put(const QString& path, QByteArrayView content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content.data(), content.size()) != content.size())
        qFatal("Cannot write %s", qPrintable(path));
}

// Calls both accessors on each field. A Failure from next() is not caught here and ends the
// reading in the caller.
void read_everything(DbfReader& table)
{
    qint64 rows = 0;
    for (; table.next(DeletedRows::include); ++rows) {
        for (int field = 0; field < std::ssize(table.fields()); ++field) {
            try {
                table.bytes(field);
                table.value(field);
            } catch (const Failure&) {
                // The fields after a damaged one are worth reading too.
            }
        }
    }
    // Reached only if next() returned false without throwing, so a table that fails midway is not
    // held to its count.
    if (rows != table.count())
        qFatal("Rows were dropped");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Shared by all runs in the process, so each run must overwrite or remove the files of the
    // last.
    static const QTemporaryDir folder;
    const QByteArrayView input(data, qsizetype(size));
    // The first MEMO splits: abcMEMOxyz gives the table abc, and both memo files get xyz.
    const qsizetype split = input.indexOf("MEMO");
    put(folder.filePath("t.dbf"), split < 0 ? input : input.first(split));
    for (const char* name : {"t.fpt", "t.dbt"}) {
        if (split < 0)
            QFile::remove(folder.filePath(name));
        else
            put(folder.filePath(name), input.sliced(split + 4));
    }

    try {
        DbfReader table(folder.filePath("t.dbf"));
        read_everything(table);
    } catch (const Failure& failure) {
        if (!failure.text().contains(folder.path()))
            qFatal("The failure names no file: %s", failure.what());
    }
    return 0;
}

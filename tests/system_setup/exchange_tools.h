#pragma once

#include "records/table_files.h"
#include "support/peers.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <unistd.h>

namespace korvane::test {

/// The rows of a DBF file as dbfread reads them: the blank-separated `fields` of each, joined by "|".
inline QStringList peer_rows(const QString& path, const QString& fields)
{
    return run_python(R"(
import dbfread, sys
for row in dbfread.DBF(sys.argv[1], lowernames=True):
    print('|'.join(str(row[name]) for name in sys.argv[2].split())))",
                      {path, fields})
        .split(u'\n', Qt::SkipEmptyParts);
}

/// Has python3-dbf write a table. `rows` is a Python list of dictionaries.
inline void peer_table(const QString& path, const QString& fields, const QString& rows,
                       const QString& code_page = "cp1252")
{
    run_python(R"(
import dbf, sys
from datetime import date
table = dbf.Table(sys.argv[1], sys.argv[2], dbf_type='db3', codepage=sys.argv[4])
table.open(dbf.READ_WRITE)
for row in eval(sys.argv[3]):
    table.append(row)
table.close())",
               {path, fields, rows, code_page});
}

/// The result of a query, a line a row, with the values joined by "|" and pictures in hexadecimal.
inline QStringList lines(Database& db, const QString& sql)
{
    QStringList result;
    for (const QVariantList& row : db.rows(sql)) {
        QStringList texts;
        for (const QVariant& value : row)
            texts << (value.typeId() == QMetaType::QByteArray ? value.toByteArray().toHex() : value.toString());
        result << texts.join(u'|');
    }
    return result;
}

/// Every row of these tables, in no particular order and without serial numbers.
inline QStringList contents(Database& db, const QStringList& table_names)
{
    QStringList all;
    for (const QString& name : table_names) {
        QStringList fields = table(name).field_names();
        fields.removeAll("fei_seq_no");
        all << lines(db, QString("SELECT '%1', %2 FROM %1").arg(name, column_list(fields)));
    }
    all.sort();
    return all;
}

/// The user of a program that is cut off as a message or notice that holds `at` comes: every box before it was
/// answered, and that one never shows.
class CutOffAt : public ScriptedPrompts {
public:
    explicit CutOffAt(QString at) : at_(std::move(at)) {}
    void message(const QString& text, const QString& title, Severity severity) override
    {
        end_at(text);
        ScriptedPrompts::message(text, title, severity);
    }
    void notice(const QString& text) override
    {
        end_at(text);
        ScriptedPrompts::notice(text);
    }

private:
    void end_at(const QString& text) const
    {
        if (text.contains(at_))
            _exit(0);
    }
    QString at_;
};

inline QStringList file_names(const QString& folder, const QString& pattern = "*")
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

} // namespace korvane::test

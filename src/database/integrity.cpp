/*
 * Has SQLite check a database file and turns its answer into a list of findings, empty for a sound
 * file. integrity_findings() does the work and reports progress through a Ticker that SQLite calls
 * as it runs; require_sound() builds on it and throws with the first finding.
 */
#include "database/integrity.h"

#include "platform/failure.h"

#include <QDir>
#include <QFileInfo>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace korvane {
namespace {

// SQLite tells only how many instructions it has run. A check takes about one for every few bytes of the file.
constexpr int instructions_per_tick = 10'000;
constexpr int bytes_per_tick = 35'000;

struct Ticker {
    const Progress& progress;
    qint64 expected;
    qint64 ticks = 0;

    static int tick(void* self)
    {
        auto& ticker = *static_cast<Ticker*>(self);
        // Stays one short of the total however long the check takes: with 101 expected, tick 150
        // still reports 100 of 101.
        ticker.progress(std::min(++ticker.ticks, ticker.expected - 1), ticker.expected);
        // Any other value would make SQLite interrupt the check.
        return 0;
    }
};

} // namespace

QStringList integrity_findings(const QString& path, const Progress& progress, Scrutiny scrutiny)
{
    QStringList findings;
    // 3,500,000 bytes give 101 ticks; the 1 keeps the total above zero for a tiny file. SQLite
    // holds the ticker's address, so it is declared ahead of the connection and outlives it.
    Ticker ticker{progress, QFileInfo(path).size() / bytes_per_tick + 1};
    try {
        SQLite::Database file(path.toStdString(), SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
        file.exec("PRAGMA cache_size = -131072");
        sqlite3_progress_handler(file.getHandle(), instructions_per_tick, Ticker::tick, &ticker);
        const char* pragma = scrutiny == Scrutiny::whole ? "PRAGMA integrity_check" : "PRAGMA quick_check";
        for (SQLite::Statement check(file, pragma); check.executeStep();)
            findings << QString::fromUtf8(check.getColumn(0).getText()).split(u'\n');
    } catch (const SQLite::Exception& error) {
        // A check cut short must not pass for a sound file, so the error becomes a finding.
        findings << QString("The check could not be finished: %1.").arg(error.what());
    }
    findings.removeIf([](const QString& line) { return line == u"ok" || line.startsWith(u"***"); });
    progress(1, 1);
    return findings;
}

void require_sound(const QString& path, const QString& was_done, Scrutiny scrutiny)
{
    const QStringList findings = integrity_findings(path, no_progress, scrutiny);
    if (findings.isEmpty())
        return;
    QString finding = findings.first().trimmed();
    // The finding goes inside brackets in mid-sentence, where its own full stop would be out of
    // place.
    while (finding.endsWith(u'.'))
        finding.chop(1);
    throw Failure(QString("%1, but the database in %2 is damaged (%3). Restore it from a backup, as README.md "
                          "describes under \"Restoring a backup\".")
                      .arg(was_done, QDir::toNativeSeparators(QFileInfo(path).absolutePath()), finding));
}

} // namespace korvane

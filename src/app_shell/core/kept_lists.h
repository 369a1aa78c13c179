#pragma once

#include "records/activity.h"

#include <QSet>
#include <optional>

struct sqlite3;

namespace korvane {

/// What this program's own connection changes in the tables that the main screen's lists read, as SQLite tells it
/// before each row's change: the establishments whose rows change, and whether a report does. Where it cannot tell
/// exactly, it says so (`everything`): after a change of the schema, of the counties, or of more establishments than
/// are worth reading one by one, or if something else has taken SQLite's hook from it, as work that replaces whole
/// tables does (Database::lift_row_hook()). While it follows the connection, SQLite deletes the rows of a table that
/// is emptied whole one by one, as it would otherwise not tell of them.
class ListChanges {
public:
    explicit ListChanges(Database& db);
    ~ListChanges();
    Q_DISABLE_COPY_MOVE(ListChanges)

    struct Touched {
        bool everything = false;
        bool reports = false;
        QSet<QString> establishments;
    };

    /// What has changed since the last take(), which starts anew. Rows written and then taken back count too.
    Touched take();
    /// Goes up with every change of a row that the lists read.
    quint64 count();

private:
    struct Watched {
        int column; ///< Of the establishment's number.
        bool report;
    };

    static void before_change(void* self, sqlite3* connection, int operation, const char* database, const char* table,
                              qint64, qint64);
    void note(sqlite3* connection, int operation, const Watched& watched);
    void note_establishment(const unsigned char* estab, int size);
    /// Makes sure that SQLite still tells this, and that the tables are those it knows.
    void check();
    void learn_tables();

    Database& db_;
    QHash<QByteArray, Watched> watched_; ///< By table.
    qint64 schema_version_ = -1;
    quint64 count_ = 0;
    Touched touched_;
};

/// What the rows of the main screen's lists depend on, beyond what this program changes itself: the commits of every
/// other connection and program, the schema, the day and the kind of agency. While it stays the same, the rows read
/// once serve every main screen, with those of the establishments that this program changed read again.
struct ListsMoment {
    qint64 others_version = 0; ///< Changes with every commit of another connection.
    quint64 own_changes = 0;   ///< ListChanges::count()
    QDate today;
    bool state_agency = false;

    bool operator==(const ListsMoment&) const = default;
};

/// The rows that the last main screen read, for the next one.
class KeptLists {
public:
    explicit KeptLists(Installation& site);

    /// Nothing if the database cannot tell, and then the lists are read anew.
    std::optional<ListsMoment> moment();

    enum class Reading { none, some, all };
    /// Brings the rows to what reading them anew would give. If nothing that they show has changed they stay as they
    /// are; if only this program changed some establishments or reports, their rows are read again; otherwise
    /// everything is read anew, in the window "Now".
    Reading bring_up_to_date();
    /// Reads everything anew, in the window "Now".
    void read_anew();

    /// Keeps the rows of a wider window, read at `read_at`, if that is the moment of the others. False, with nothing
    /// changed, if it is not: the rows would not agree.
    bool keep_widest_due(const std::optional<ListsMoment>& read_at, std::vector<DueActivity> due, DueWindow window);

    const std::vector<DueActivity>& widest_due() const { return widest_due_; }
    DueWindow widest_window() const { return widest_window_; }
    const std::vector<Activity>& latest() const { return latest_; }

private:
    void read_again(const ListChanges::Touched& touched);

    Installation& site_;
    ListChanges changes_;
    std::optional<ListsMoment> read_at_;
    std::vector<DueActivity> widest_due_; ///< Of the widest window read so far.
    DueWindow widest_window_ = DueWindow::now;
    std::vector<Activity> latest_;
};

} // namespace korvane

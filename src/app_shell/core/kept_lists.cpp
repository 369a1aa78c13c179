// Debian's SQLite has the hook that tells each change of a row before it is made, but its header declares it only
// when asked to.
#define SQLITE_ENABLE_PREUPDATE_HOOK

#include "app_shell/core/kept_lists.h"

#include "platform/failure.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace korvane {
namespace {

/// Beyond this many, reading the whole lists anew takes less time than reading the establishments one by one.
constexpr qsizetype most_read_again = 1000;

} // namespace

ListChanges::ListChanges(Database& db) : db_(db)
{
    sqlite3_preupdate_hook(db_.connection().getHandle(), &ListChanges::before_change, this);
    learn_tables();
}

ListChanges::~ListChanges()
{
    sqlite3_preupdate_hook(db_.connection().getHandle(), nullptr, nullptr);
}

void ListChanges::learn_tables()
{
    watched_.clear();
    touched_.everything = true;
    try {
        schema_version_ = db_.value<qint64>("PRAGMA schema_version");
        // By the name as the schema holds it, which SQLite tells; a table without the column counts as everything.
        const auto watch = [this](const QString& table, const QString& column, bool report) {
            const auto stored = db_.first<QString>(
                "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE", {table});
            const auto found =
                db_.first<int>("SELECT cid FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, column});
            watched_.insert(stored.value_or(table).toUtf8(), {found.value_or(-1), report});
        };
        for (const Kind& kind : kinds())
            watch(kind.header_table, "licennum", true);
        for (const char* table : {"licenz", "selected_estab", "l_type", "local_cat", "subfacility"})
            watch(table, "estab", false);
        // The county names and whether a county is known show in every row.
        watched_.insert("fblcnty", {-1, false});
    } catch (const Failure&) {
        schema_version_ = -1; // tried again at the next check
    }
}

void ListChanges::check()
{
    // Setting the hook again says whose it was.
    if (sqlite3_preupdate_hook(db_.connection().getHandle(), &ListChanges::before_change, this) != this) {
        touched_.everything = true;
        ++count_;
    }
    try {
        if (db_.value<qint64>("PRAGMA schema_version") == schema_version_)
            return;
    } catch (const Failure&) {
    }
    learn_tables();
    ++count_;
}

ListChanges::Touched ListChanges::take()
{
    check();
    return std::exchange(touched_, {});
}

quint64 ListChanges::count()
{
    check();
    return count_;
}

void ListChanges::before_change(void* self, sqlite3* connection, int operation, const char* database, const char* table,
                                qint64, qint64)
{
    auto& changes = *static_cast<ListChanges*>(self);
    if (std::strcmp(database, "main") != 0)
        return;
    const auto watched = changes.watched_.constFind(QByteArray::fromRawData(table, qsizetype(std::strlen(table))));
    if (watched != changes.watched_.cend())
        changes.note(connection, operation, *watched);
}

void ListChanges::note(sqlite3* connection, int operation, const Watched& watched)
{
    ++count_;
    touched_.reports = touched_.reports || watched.report;
    if (touched_.everything)
        return;
    if (watched.column < 0) {
        touched_.everything = true;
        return;
    }
    for (const bool old : {true, false}) {
        if (old ? operation == SQLITE_INSERT : operation == SQLITE_DELETE)
            continue;
        sqlite3_value* value = nullptr;
        if ((old ? sqlite3_preupdate_old : sqlite3_preupdate_new)(connection, watched.column, &value) != SQLITE_OK) {
            touched_.everything = true;
            return;
        }
        note_establishment(sqlite3_value_text(value), sqlite3_value_bytes(value));
    }
}

void ListChanges::note_establishment(const unsigned char* estab, int size)
{
    touched_.establishments.insert(QString::fromUtf8(reinterpret_cast<const char*>(estab), size));
    if (touched_.establishments.size() > most_read_again) {
        touched_.everything = true;
        touched_.establishments.clear();
    }
}

KeptLists::KeptLists(Installation& site) : site_(site), changes_(site.db()) {}

std::optional<ListsMoment> KeptLists::moment()
{
    Database& db = site_.db();
    try {
        // Rows that a transaction still holds may yet be taken back.
        if (!sqlite3_get_autocommit(db.connection().getHandle()))
            return std::nullopt;
        return ListsMoment{.others_version = db.value<qint64>("PRAGMA data_version"),
                           .own_changes = changes_.count(),
                           .today = site_.today(),
                           .state_agency = site_.setup().is_state()};
    } catch (const Failure&) {
        return std::nullopt; // the reading of the lists says what failed
    }
}

void KeptLists::read_anew()
{
    const std::optional<ListsMoment> now = moment();
    changes_.take();
    read_at_.reset(); // until every list is read
    widest_due_ = due_activity(site_, DueWindow::now);
    widest_window_ = DueWindow::now;
    latest_ = latest_activity(site_.db());
    read_at_ = now;
}

KeptLists::Reading KeptLists::bring_up_to_date()
{
    const std::optional<ListsMoment> now = moment();
    if (now && read_at_ && *read_at_ == *now)
        return Reading::none;
    // Only this program's own changes of some establishments can be read on their own. Until they are, a failure
    // leaves the lists to be read whole.
    const std::optional<ListsMoment> was = std::exchange(read_at_, std::nullopt);
    const bool only_own = now && was && was->others_version == now->others_version && was->today == now->today &&
                          was->state_agency == now->state_agency;
    const ListChanges::Touched touched = changes_.take();
    if (!only_own || touched.everything) {
        read_anew();
        return Reading::all;
    }
    read_again(touched);
    read_at_ = now;
    return Reading::some;
}

void KeptLists::read_again(const ListChanges::Touched& touched)
{
    if (!touched.establishments.isEmpty()) {
        const QStringList establishments(touched.establishments.cbegin(), touched.establishments.cend());
        std::vector<DueActivity> fresh =
            due_activity(site_.db(), {site_.today(), site_.setup().is_state(), establishments}, widest_window_);
        std::erase_if(widest_due_,
                      [&](const DueActivity& due) { return touched.establishments.contains(due.licennum); });
        std::vector<DueActivity> merged;
        merged.reserve(widest_due_.size() + fresh.size());
        std::ranges::merge(std::make_move_iterator(widest_due_.begin()), std::make_move_iterator(widest_due_.end()),
                           std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()),
                           std::back_inserter(merged), due_before);
        widest_due_ = std::move(merged);
    }
    // The recent list takes each report's own values, so only a change of a report changes it.
    if (touched.reports)
        latest_ = latest_activity(site_.db());
}

bool KeptLists::keep_widest_due(const std::optional<ListsMoment>& read_at, std::vector<DueActivity> due,
                                DueWindow window)
{
    if (!read_at || read_at_ != read_at)
        return false;
    widest_due_ = std::move(due);
    widest_window_ = window;
    return true;
}

} // namespace korvane

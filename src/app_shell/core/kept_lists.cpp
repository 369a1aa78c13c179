#include "app_shell/core/kept_lists.h"

#include "platform/failure.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace korvane {

std::optional<ListsMoment> lists_moment(Installation& site)
{
    Database& db = site.db();
    try {
        // The statement makes the connection look at the file, which it does only as it begins to read. The pager's
        // count then takes in the commits of this connection too, which the pragma's own value leaves out.
        db.value<qint64>("PRAGMA data_version");
    } catch (const Failure&) {
        return std::nullopt; // the reading of the lists says what failed
    }
    unsigned int version = 0;
    if (sqlite3_file_control(db.connection().getHandle(), "main", SQLITE_FCNTL_DATA_VERSION, &version) != SQLITE_OK)
        return std::nullopt;
    return ListsMoment{.data_version = version, .today = site.today()};
}

} // namespace korvane

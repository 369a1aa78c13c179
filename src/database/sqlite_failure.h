#pragma once

#include "platform/failure.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace korvane {

/// What SQLite reported about the database file `path`, in the user's words.
Failure sqlite_failure(const SQLite::Exception& error, const QString& path);

/// Runs `call` on `connection`, so that only a Failure can come out of it.
template <class Call>
decltype(auto) translated(const SQLite::Database& connection, Call&& call)
{
    try {
        return call();
    } catch (const SQLite::Exception& error) {
        throw sqlite_failure(error, QString::fromStdString(connection.getFilename()));
    }
}

} // namespace korvane

#pragma once

#include <QString>

namespace korvane {

/// A salted PBKDF2 digest, which is all that is ever stored of a password. Trailing blanks do not count.
QString password_digest(const QString& password, int iterations = 210'000);
/// False also if `digest` is blank or no digest.
bool password_matches(const QString& password, const QString& digest);
/// Five random upper-case letters.
QString random_password();

} // namespace korvane

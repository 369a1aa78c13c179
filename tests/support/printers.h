#pragma once

#include <QDate>
#include <QString>
#include <ostream>

// How GoogleTest shows Qt's values in a failed expectation.

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out)
{
    *out << (date.isValid() ? date.toString(Qt::ISODate) : "(blank date)");
}

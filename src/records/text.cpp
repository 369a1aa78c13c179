/*
 * Turns stored values into text for display, dropping empty parts together with their separators.
 */
#include "records/text.h"

namespace korvane {

QString proper_case(const QString& text)
{
    QString result = text.trimmed().toLower();
    for (qsizetype i = 0; i < result.size(); ++i) {
        // Only a space begins a new word, so "SMITH-JONES" becomes "Smith-jones".
        if (i == 0 || result[i - 1] == u' ')
            result[i] = result[i].toUpper();
    }
    return result;
}

QString date_text(QDate date)
{
    // An invalid date, which a null value also gives, is shown as nothing.
    return date.isValid() ? QString::asprintf("%02d/%02d/%04d", date.month(), date.day(), date.year()) : QString();
}

QString time_text(QTime time)
{
    return time.toString("HH:mm:ss");
}

QString display_text(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return date_text(value.toDate());
    case QMetaType::Bool:
        return value.toBool() ? "Yes" : "No";
    default:
        return value.toString();
    }
}

QString join_filled(const QStringList& parts, const QString& separator)
{
    QStringList filled;
    for (const QString& part : parts) {
        if (const QString text = part.trimmed(); !text.isEmpty())
            filled << text;
    }
    return filled.join(separator);
}

QString city_line(const QString& city, const QString& state, const QString& zip, const QString& before_zip)
{
    // State and zip are joined first, so a missing one leaves no stray separator: "Salem", no
    // state and "12345" give "Salem, 12345".
    return join_filled({city, join_filled({state, zip}, before_zip)}, ", ");
}

} // namespace korvane

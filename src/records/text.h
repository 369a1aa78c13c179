#pragma once

#include <QDate>
#include <QStringList>
#include <QVariant>

namespace korvane {

/// Trimmed, with the first letter and each letter after a blank in upper case and all others in lower case.
QString proper_case(const QString& text);
/// Month/day/year with four digits of the year; empty for a blank date.
QString date_text(QDate date);
/// Hours, minutes and seconds on the 24-hour clock, as reports store them.
QString time_text(QTime time);
/// A value as lists and pages show it.
QString display_text(const QVariant& value);
/// Those of `parts` that are not blank, trimmed and joined.
QString join_filled(const QStringList& parts, const QString& separator = " ");
/// The line of an address that names its town: the city, a comma, then the state and the zip with `before_zip`
/// between them ("Oak Falls, ZV 59001"). What is blank is left out with its separator, so a licence without a city
/// reads "ZV 59001".
QString city_line(const QString& city, const QString& state, const QString& zip, const QString& before_zip = " ");

} // namespace korvane

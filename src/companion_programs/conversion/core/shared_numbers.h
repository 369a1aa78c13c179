#pragma once

#include "companion_programs/conversion/core/old_database.h"
#include "database/database.h"
#include "records/kind.h"

#include <QDate>
#include <map>

// The previous generation gave a year's numbers out again after a reset by hand, so that its database may hold several
// reports of a kind under one number. Here each of them takes a number of its own, and the rows that carry only the
// number (orders, CFP forms, pool readings) follow their report, told by establishment and date.

namespace korvane {

/// A converted report as the list of new numbers names it.
struct ConvertedReport {
    QString kind;     ///< The kind's name.
    QString licennum; ///< Its establishment.
    QString name;     ///< The establishment's name on the report.
    QDate inspdate;
    QString rptnumber; ///< Its number in the new database.
};

/// A report that shared its number with another of its kind and has a number of its own now.
struct Renumbered {
    ConvertedReport report;
    QString old_number;
};

/// Rows of a shared number that establishment and date could not tell apart: they went with `report`.
struct UntoldRows {
    ConvertedReport report;
    QString old_number;
    QString rows; ///< What one of them is, as the user knows it: "order", "CFP form".
    int count = 0;
};

struct SeparatedReports {
    std::vector<Renumbered> renumbered;
    std::vector<UntoldRows> untold;

    bool empty() const { return renumbered.empty() && untold.empty(); }
    /// A sentence a line, the untold rows first, as they need a look.
    QStringList lines() const;
};

/// Works out, before the first row is copied, which old reports keep their number and which take a new one, and gives
/// the copy steps the number that each row is to carry.
class SharedNumbers {
public:
    /// Reads the old reports of every kind, and the numbers that `db` holds. Of the old reports under one number, the
    /// one that keeps it is the one whose PDF in the archive `pdf_dir` bears it, as far as that can be told, or else
    /// the first; none keeps it if `db` holds a report of its kind under that number already. Throws a Failure.
    SharedNumbers(Database& db, const QString& old_folder, const QString& pdf_dir);

    /// What a step does to each of its rows before it is inserted: gives it the number of its report. Nothing if the
    /// step has no rows to change.
    std::function<void(QVariantList&)> renumbering(const ConversionStep& step, const QString& target);

    /// What became of the shared numbers, once the steps have run.
    SeparatedReports separated() const;

private:
    struct Report {
        qsizetype row = 0;          ///< In the old header table, as the copy step reads it.
        const Kind* kind = nullptr; ///< A plan review stands among the lodging reports.
        QString licennum, name;
        QDate inspdate;
        QString cnty_code, city;
        QString new_number;
    };
    struct Group {
        std::vector<Report> reports; ///< In the old order.
        /// The report that keeps the number, or the first if none does: the one that takes the rows that cannot be
        /// told.
        qsizetype fallback = 0;
    };
    struct Shared {
        std::map<QString, Group> groups;             ///< By the old number, those that need separating.
        std::map<qsizetype, QString> header_numbers; ///< By old row: the new number of a report that takes one.
        std::map<QString, std::vector<QDate>> dates; ///< By establishment: the dates of its old reports.
        /// Untold rows, counted by old number, what they are and the report that took them.
        std::map<std::tuple<QString, QString, qsizetype>, int> untold;
    };

    void plan(Database& db, const Kind& kind, const QString& old_folder, const QString& pdf_dir);
    /// Of `reports`, all under `number`, the first whose PDF in the archive `pdf_dir` bears the number.
    static std::optional<qsizetype> archived_report(Database& db, const QString& pdf_dir, const QString& number,
                                                    const std::vector<Report>& reports);
    /// The report that a row of the group belongs to, and whether its establishment and date told it. `estab` is empty
    /// for an order, which `carried` says is one carried forward from an earlier report.
    std::pair<qsizetype, bool> report_of(const Shared& shared, const Group& group, const QString& estab, QDate date,
                                         bool carried) const;

    std::map<QString, Shared> kinds_; ///< By header table.
    std::vector<Renumbered> renumbered_;
};

} // namespace korvane

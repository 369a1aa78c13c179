#pragma once

#include "formats/dbf_reader.h"

#include <QStringList>

// The database of the previous generation: a folder of DBF tables. These lists are all that is known of it.

namespace korvane {

enum class StepKind {
    rows,           ///< Each old row becomes a new one, with the fields of the same names.
    bookmarks,      ///< The bookmarks are set in the new catalogue.
    pool_operators, ///< Each old pool row gives a row of `pool_cpo`.
    setup_record,
    report_numbers,
    cfp_records, ///< Like rows, with the items moved to their new numbers.
};

struct ConversionStep {
    QString table;
    StepKind kind;
    QStringList fields; ///< Those that the step reads.
    QString status;     ///< What the status line shows meanwhile.
};

/// In the order in which they run.
std::vector<ConversionStep> conversion_steps();

/// An item of the old CFP record, such as "01a", and the number of today's item of the same subject.
struct OldCfpItem {
    QString slot;
    int item;
};

std::vector<OldCfpItem> old_cfp_items();

/// A table lies in `folder` or in `tables` below it.
QString old_table_path(const QString& folder, const QString& table);
/// Throws a Failure that names the table.
DbfReader open_old_table(const QString& folder, const QString& table);
/// Whether the database in `folder` is of the one build that can be converted. Throws Failure if there is none.
bool is_convertible_build(const QString& folder);

} // namespace korvane

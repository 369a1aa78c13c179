/*
 * Copies the old tables into the new database step by step, after a first pass that opens the
 * table of every step and looks up its fields. The copying runs in one transaction, in which the
 * shared report numbers are sorted out before the first row goes in. Plain rows, pool operators
 * and CFP records all end in the same bulk insert, which renumbers a row on its way. The setup
 * record has to be in place before the report numbers, since these are reset with its inspector
 * ID.
 */
#include "companion_programs/conversion/core/copy_steps.h"

#include "companion_programs/conversion/core/old_database.h"
#include "companion_programs/conversion/core/shared_numbers.h"
#include "database/bulk_load.h"
#include "platform/failure.h"
#include "records/inspection.h"
#include "records/password.h"
#include "records/report_numbers.h"
#include "records/setup.h"
#include "records/table_files.h"

namespace korvane {
namespace {

constexpr int rows_between_status_calls = 5000;

/// An old table, read by the fields of one step as the new table holds them.
struct Source : TableReader {
    Source(const QString& folder, const ConversionStep& step)
        : TableReader(old_table_path(folder, step.table), table(step.table), step.fields)
    {
    }
};

/// Reads the items of the old CFP records.
class OldCfpItems {
public:
    // The places are looked up once, so that no name is searched for again at each record. The
    // reader is kept by reference and has to outlive this object.
    explicit OldCfpItems(const DbfReader& reader) : reader_(reader)
    {
        for (const auto& [slot, item] : old_cfp_items())
            places_.push_back(
                {item, reader.field("status_" + slot), reader.field("repeat_" + slot), reader.field("cos_" + slot)});
    }

    void read(CfpRecord& record) const
    {
        // The caller passes the same record for row after row, so the findings of the row before
        // must go first.
        record.items = {};
        for (const Place& place : places_) {
            const CfpItem old{reader_.value(place.status).toInt(), reader_.value(place.repeat).toBool(),
                              reader_.value(place.cos).toBool()};
            // Where two old items became one, a finding in either stands.
            CfpItem& item = record.item(place.item);
            // Old items 36 and 38 both land on item 38. If both are out, repeat holds if either
            // had it, but cos only if both did. Otherwise an old item that is out replaces one
            // that is not, and an unmarked item takes whatever comes.
            if (item.status == CfpStatus::out && old.status == CfpStatus::out)
                item = {CfpStatus::out, item.repeat || old.repeat, item.cos && old.cos};
            else if (item.status == CfpStatus::unmarked || old.status == CfpStatus::out)
                item = old;
        }
    }

private:
    struct Place {
        int item, status, repeat, cos;
    };

    const DbfReader& reader_;
    std::vector<Place> places_;
};

class Copier {
public:
    Copier(Database& db, const QString& folder, const Settings& settings, QDate today, const StatusLine& status,
           SharedNumbers& numbers)
        : db_(db), folder_(folder), settings_(settings), today_(today), status_(status), numbers_(numbers)
    {
    }

    void run(const ConversionStep& step)
    {
        status_(step.status);
        Source source(folder_, step);
        switch (step.kind) {
        case StepKind::rows:
            return add_rows(step, source, step.table, step.fields);
        case StepKind::pool_operators:
            // Values go over by position, so these names must keep the order of the step's own
            // fields: the old certoper lands in cpo_name.
            return add_rows(step, source, "pool_cpo", {"estab", "cpo_name", "insp_date", "rptnumber"});
        case StepKind::cfp_records:
            return add_cfp_records(step, source);
        case StepKind::bookmarks:
            return set_bookmarks(step, source);
        case StepKind::setup_record:
            return replace_setup(step, source);
        case StepKind::report_numbers:
            return replace_report_numbers(source);
        }
    }

private:
    void add_rows(const ConversionStep& step, Source& source, const QString& target, const QStringList& fields,
                  const std::function<QVariantList()>& further_values = {})
    {
        // For a header table this function counts the rows itself, so it has to be called once for
        // each row read, in the old order.
        const auto renumber = numbers_.renumbering(step, target);
        bulk_load(db_, table(target), [&] {
            Query insert = db_.prepare_insert(target, fields);
            for (int row = 1; source.next(); ++row) {
                // The further values go at the end, so that the places in step.fields, by which
                // renumber finds its values, still hold.
                QVariantList values = further_values ? source.fitted_row() + further_values() : source.fitted_row();
                if (renumber)
                    renumber(values);
                try {
                    insert.run(values);
                } catch (const Failure& failure) {
                    throw Failure(QString("Row %1 of the old table %2 cannot be taken over. %3")
                                      .arg(QString::number(row), step.table, failure.text()));
                }
                if (row % rows_between_status_calls == 0)
                    status_(step.status);
            }
        });
    }

    void add_cfp_records(const ConversionStep& step, Source& source)
    {
        CfpRecord record;
        FieldRefs items = record.item_block();
        // A field that the step reads itself must not be named a second time in the insert.
        std::erase_if(items, [&](const FieldRef& field) { return step.fields.contains(field.name); });
        QStringList fields = step.fields;
        for (const FieldRef& field : items)
            fields << field.name;

        const OldCfpItems old_items(source);
        add_rows(step, source, step.table, fields, [&] {
            // The field references read from this one record, so it has to be filled before their
            // values are taken.
            old_items.read(record);
            QVariantList values;
            for (const FieldRef& field : items)
                values << field.get();
            return values;
        });
    }

    void set_bookmarks(const ConversionStep& step, Source& source)
    {
        while (source.next()) {
            // The places follow the field list in bookmarks(): order_num, book_desc, bookmark. An
            // old row without a bookmark changes nothing in the new catalogue.
            if (const QVariantList row = source.fitted_row(); row[2].toBool())
                db_.update(step.table, {{"book_desc", row[1]}, {"bookmark", true}}, "order_num = ?", {row[0]});
        }
    }

    void replace_setup(const ConversionStep& step, Source& source)
    {
        const bool has_record = source.next();
        const double number = has_record ? source.value(source.field("insp_id")).toDouble() : 0;
        const QString& password = settings_.initial_password;
        // Without an initial password the one in the present setup record is kept, so the values
        // must be complete before that record is deleted.
        Values values = {{"insp_id", inspector_id(qRound64(number))},
                         {"backedup", true},
                         {"converted", true},
                         {"new_install", true},
                         {"pdf_dir", settings_.converted_pdf_dir},
                         {"pass", password.isEmpty() ? load_setup(db_).pass : password_digest(password)}};
        const QVariantList row = has_record ? source.fitted_row() : QVariantList();
        // The ID stands first among the step's fields and is in the values already, so the loop
        // begins behind it. An empty old table adds nothing here.
        for (qsizetype index = 1; index < row.size(); ++index)
            values.emplace_back(step.fields[index], row[index]);

        db_.execute("DELETE FROM setup");
        db_.insert("setup", values);
    }

    /// The old ID is a number, so only the old report numbers tell whether it was written with leading zeros.
    QString inspector_id(qint64 number) const
    {
        // Number 42 becomes "0042" if the first old report number begins with that, and "42" if it
        // does not or there is none. From four digits on, both forms are the same.
        const QString padded = QString::number(number).rightJustified(4, u'0');
        DbfReader numbers = open_old_table(folder_, "rept_num");
        const bool has_zeros =
            numbers.next() && numbers.value(numbers.field("rptnumber")).toString().startsWith(padded);
        return table("setup").field("insp_id").fitted(has_zeros ? padded : QString::number(number)).toString();
    }

    void replace_report_numbers(Source& source)
    {
        // The records that the old table lacks start afresh.
        reset_report_numbers(db_, load_setup(db_).insp_id, today_);
        const QStringList fresh = current_report_numbers(db_);

        db_.execute("DELETE FROM rept_num");
        Query insert = db_.prepare_insert("rept_num", {"rptnumber", "type"});
        qsizetype count = 0;
        for (; source.next(); ++count)
            insert.run(source.fitted_row());
        // Goes on where the old rows ended: after two old rows, with five fresh numbers, fresh[2]
        // to fresh[4] are added.
        for (; count < fresh.size(); ++count)
            insert.run({fresh[count], QString()});
    }

    Database& db_;
    const QString& folder_;
    const Settings& settings_;
    QDate today_;
    const StatusLine& status_;
    SharedNumbers& numbers_;
};

} // namespace

SeparatedReports copy_old_database(Database& db, const QString& old_folder, const Settings& settings, QDate today,
                                   const StatusLine& status, const BeforeCommit& before_commit)
{
    const std::vector<ConversionStep> steps = conversion_steps();
    // Building the source is the check, and no row is read. The CFP item fields are not in
    // step.fields, so they need a lookup of their own.
    for (const ConversionStep& step : steps) {
        const Source checked(old_folder, step);
        if (step.kind == StepKind::cfp_records)
            const OldCfpItems checked_items(checked);
    }

    SeparatedReports separated;
    db.transaction([&] {
        // Must come before the first step, because it takes the reports in db for ones held before
        // the conversion.
        SharedNumbers numbers(db, old_folder, settings.converted_pdf_dir);
        Copier copier(db, old_folder, settings, today, status, numbers);
        for (const ConversionStep& step : steps)
            copier.run(step);
        // Rows that cannot be matched are counted while the steps run, so the result is complete
        // only after the last one.
        separated = numbers.separated();
        if (before_commit)
            before_commit(separated);
    });
    return separated;
}

} // namespace korvane

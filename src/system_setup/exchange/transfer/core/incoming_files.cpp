/*
 * Turns the rows of the office's DBF files into the tables of the licensed directory. Constant
 * Feed descriptions map file fields to table columns, FeedReader streams the rows of one feed
 * filtered by county, and Reloader runs the deletes and inserts in a fixed order, gathering
 * altered texts in noted_ on the way. The reload deletes old rows before it has read the new ones
 * to the end, so it relies on the caller's transaction to undo a failure midway.
 * unreadable_incoming_file() walks the same feeds without a database, which lets a caller find a
 * damaged file before anything is deleted.
 */
#include "system_setup/exchange/transfer/core/incoming_files.h"

#include "database/bulk_load.h"
#include "platform/failure.h"
#include "platform/paths.h"
#include "records/table_files.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace korvane {
namespace {

// A licence whose state differs from this code has its city overwritten in replace_licences().
constexpr char home_state[] = "ZV";

using Counties = QSet<QString>;

/// How one of the office's files fills one table.
struct Feed {
    QString file;
    QString table;
    // Fields named alike in the file and in the table.
    QStringList same_names;
    std::vector<std::pair<QString, QString>> renamed; ///< The file's field, then the table's.
    QStringList trimmed;                              ///< Fields of the file whose leading blanks go too.
};

const Feed category_codes = {"lic_code.dbf", "lic_code", {"system", "code", "desc"}};
const Feed categories = {
    "l_type.dbf",
    "l_type",
    {"category", "estab", "eff_date", "exp_date", "lic_type", "oper_id", "units", "cnty_code", "system"},
};
const Feed licences = {
    "field_dl.dbf",
    "licenz",
    QString("estab name addr1 addr2 city state zip fone cnty_code twp twp_code o_corp olname ofname omi ossn hazard "
            "water changed sewer oper_id oper_type pool_rec")
        .split(u' '),
    {{"pws_id", "pwsid"},
     {"mail_addr", "mail_adr"},
     {"cfm_name", "certi_person"},
     {"cfm_nbr", "certi_numb"},
     {"cfm_exp", "cfm_date"}},
};
// Draws on the same file as licences, so a row of field_dl.dbf gives one row in licenz and one in
// address2. The county code is not among these fields, yet the rows are still filtered by it.
const Feed mailing_addresses = {
    "field_dl.dbf",
    "address2",
    {"estab", "name"},
    {{"o_addr1", "address"},
     {"o_addr2", "address2"},
     {"o_city", "city"},
     {"o_state", "state"},
     {"o_zip", "zip"},
     {"o_phone", "phone"},
     {"ofname", "ofname2"},
     {"olname", "olname2"}},
    {"o_addr1", "o_addr2"},
};

/// Reads a feed's rows, of some counties or of all.
class FeedReader {
public:
    // Without counties every row passes; with an empty set none does.
    FeedReader(const QString& folder, const Feed& feed, std::optional<Counties> counties = {})
        : table_(table(feed.table)), file_(path_below(folder, {feed.file}), table_, feed.same_names),
          fields_(feed.same_names), counties_(std::move(counties))
    {
        for (const auto& [from, to] : feed.renamed) {
            using enum TableReader::Blanks;
            // Fields are taken in the order in which their table names join fields_, so that the
            // values of row() line up with the insert columns that load() prepares from fields().
            file_.take(from, table_.field(to), feed.trimmed.contains(from) ? both : trailing);
            fields_ << to;
        }
        // Looked up in the file itself, since a feed such as mailing_addresses filters by county
        // without loading it.
        if (counties_)
            county_field_ = file_.field("cnty_code");
    }

    const QStringList& fields() const { return fields_; }

    bool next(const Progress& progress)
    {
        while (file_.next()) {
            // Skipped rows count too, as the total is that of the whole file.
            progress(++done_, file_.count());
            if (!counties_ || counties_->contains(file_.value(county_field_).toString()))
                return true;
        }
        return false;
    }

    /// Adds the texts that the table does not hold as they stand to `noted`, if it is given.
    QVariantList row(std::vector<AlteredText>* noted = nullptr) const { return file_.fitted_row(noted); }

private:
    // Must stay declared before file_, whose construction uses it.
    const Table& table_;
    TableReader file_;
    QStringList fields_;
    std::optional<Counties> counties_;
    int county_field_ = 0;
    qint64 done_ = 0;
};

class Reloader {
public:
    Reloader(Database& db, const QString& folder, const Progress& progress)
        : db_(db), folder_(folder), progress_(progress)
    {
        // Read once, so that the licences, categories and addresses are all filtered by the same
        // counties.
        for (const QString& code : db_.texts("SELECT cnty_code FROM fblcnty WHERE selected"))
            working_ << code;
    }

    Reloaded run()
    {
        const Reload outcome = replace_all();
        // A row of field_dl.dbf fills a licence and its mailing address, which take some of its fields both. Each
        // field is named once, by the licence, which was loaded first; fields that only hold the same text are not one.
        std::ranges::stable_sort(noted_, {}, [](const AlteredText& text) { return std::pair(text.file, text.row); });
        // A key already in the set leaves its size unchanged, which marks a repeat. If ofname of
        // row 12 is cut for both licenz.ofname and address2.ofname2, both entries have the key
        // field_dl.dbf, 12, ofname, and only the first stays.
        QSet<QString> named;
        std::erase_if(noted_, [&](const AlteredText& text) {
            const qsizetype before = named.size();
            named << QString("%1\n%2\n%3").arg(text.file, QString::number(text.row), text.file_field);
            return named.size() == before;
        });
        return {outcome, std::move(noted_)};
    }

private:
    Reload replace_all()
    {
        db_.lift_row_hook();
        db_.execute("DELETE FROM lic_code");
        load(category_codes, std::nullopt);
        mark_working_cities(db_);

        // The category codes and city marks are renewed by now, whichever way this method returns.
        if (working_.isEmpty())
            return Reload::no_working_county;
        // Reads only as far as the first row of a working county. It has to come before the first
        // delete in the directory, so that a file with no such rows leaves the directory standing.
        if (!FeedReader(folder_, licences, working_).next(progress_))
            return Reload::no_licences;
        replace_licences();
        replace_child_rows(categories);
        replace_child_rows(mailing_addresses);
        return Reload::done;
    }

    void load(const Feed& feed, const std::optional<Counties>& counties)
    {
        FeedReader file(folder_, feed, counties);
        Query insert = db_.prepare_insert(feed.table, file.fields());
        while (file.next(progress_))
            insert.run(file.row(&noted_));
    }

    /// A non-licensed establishment keeps its rows, unless the office sends some for it.
    void replace_child_rows(const Feed& feed)
    {
        db_.execute("DELETE FROM " + feed.table + " WHERE estab NOT IN (SELECT estab FROM nonlicenz)");
        // Rows loaded next get higher rowids, which tells new from kept. If A is kept at rowid 3
        // and B at 7, last_kept is 7; a new row for A at 8 makes the last delete remove 3, while B
        // keeps 7.
        const auto last_kept = db_.value<qint64>("SELECT max(rowid) FROM " + feed.table);
        load(feed, working_);
        db_.execute(QString("DELETE FROM %1 WHERE rowid <= ? AND estab IN (SELECT estab FROM %1 WHERE rowid > ?)")
                        .arg(feed.table),
                    {last_kept, last_kept});
    }

    // Contacts are read before the delete and put back by estab after the load; a contact whose
    // establishment the office no longer sends matches no row and is dropped. Descending rowid
    // decides between duplicates: with rows 2 and 5 for one estab, 5 is restored first and 2 then
    // overwrites it.
    void replace_licences()
    {
        // The office knows nothing of the contacts that the inspector has noted.
        const auto contacts = db_.rows("SELECT resp_perso, person_tit, email, estab FROM licenz"
                                       " WHERE resp_perso || person_tit || email <> '' ORDER BY rowid DESC");
        db_.execute("DELETE FROM licenz");
        bulk_load(
            db_, table("licenz"), [this] { load(licences, working_); }, progress_);
        db_.update("licenz", {{"city", "OUT OF STATE"}}, "state <> ?", {home_state});

        Query restore = db_.prepare("UPDATE licenz SET resp_perso = ?, person_tit = ?, email = ? WHERE estab = ?");
        for (qint64 done = 0; const QVariantList& contact : contacts) {
            restore.run(contact);
            progress_(++done, std::ssize(contacts));
        }
    }

    Database& db_;
    const QString& folder_;
    const Progress& progress_;
    Counties working_;
    std::vector<AlteredText> noted_;
};

} // namespace

std::optional<QString> unreadable_incoming_file(const QString& folder, const Progress& progress)
{
    try {
        // The licences and mailing addresses share a file but take different fields, so it is read
        // once for each.
        for (const Feed* feed : {&category_codes, &categories, &licences, &mailing_addresses}) {
            bool has_rows = false;
            // The flag is set in the loop's step, after a row has been read in full, so a file
            // without rows leaves it false.
            for (FeedReader file(folder, *feed); file.next(progress); has_rows = true)
                file.row(); // a damaged value shows only when it is read
            if (!has_rows)
                return QString("The file %1 holds no records.").arg(path_below(folder, {feed->file}));
        }
    } catch (const Failure& failure) {
        return failure.text();
    }
    return std::nullopt;
}

// A folder that cannot be listed gives no sentences. The mailing addresses are left out of the
// loop because they share the licences' file, which would otherwise be named twice.
QStringList unread_namesakes(const QString& folder)
{
    const QStringList present = file_names(folder).value_or(QStringList());
    QStringList sentences;
    for (const Feed* feed : {&category_codes, &categories, &licences}) {
        // The name is escaped and anchored, so its dot matches only a dot and longer names do not
        // count.
        QStringList others = present.filter(QRegularExpression('^' + QRegularExpression::escape(feed->file) + '$',
                                                               QRegularExpression::CaseInsensitiveOption));
        if (others.size() < 2)
            continue;
        // Resolved by path_below(), as in FeedReader, so the sentence names the file that the
        // reload opens.
        const QString read = QFileInfo(path_below(folder, {feed->file})).fileName();
        others.removeOne(read);
        others.sort();
        sentences << QString("Korvane read %1 and left %2 unread.").arg(read, others.join(", "));
    }
    return sentences;
}

void mark_working_cities(Database& db)
{
    // IN yields 1 or 0, so the one statement also clears the mark of a city whose county is no
    // longer selected.
    db.execute("UPDATE city SET selected = county IN (SELECT cnty_code FROM fblcnty WHERE selected)");
}

Reloaded reload_from_incoming_files(Database& db, const QString& folder, const Progress& progress)
{
    return Reloader(db, folder, progress).run();
}

} // namespace korvane

/*
 * Checks that the lists of due and latest activity, kept in memory and brought up to date after
 * changes, equal what a whole reading of the database gives. The tests change a test installation,
 * call bring_up_to_date() and look at how much it says it read (none, some or all) and whether its
 * rows match. The changes come row by row, from a second connection, with the clock and from jobs
 * that rewrite tables. Cases in a table build on one another, as they share one database and one
 * KeptLists.
 */
#include "app_shell/core/kept_lists.h"
#include "new_installation/sample.h"
#include "platform/paths.h"
#include "records/setup.h"
#include "support/test_installation.h"
#include "system_setup/exchange/data_sets/core/set_merge.h"
#include "system_setup/exchange/data_sets/core/set_writer.h"
#include "system_setup/exchange/transfer/core/incoming_files.h"
#include "system_setup/maintenance/core/duplicate_order_fix.h"
#include "system_setup/maintenance/core/repair.h"

namespace korvane::test {
namespace {

/// What reading the lists whole gives now, in the window of `kept`.
auto whole_reading(TestInstallation& site, const KeptLists& kept)
{
    // The window is asked of `kept`, so that the comparison holds whichever window it has at the
    // moment.
    return std::pair(field_values(due_activity(site, kept.widest_window())), field_values(latest_activity(site.db())));
}

} // namespace

// After each kind of change the rows that the main screen keeps are those that reading them whole gives, in the same
// order; and only this program's own changes of some establishments are read on their own.
TEST(KeptLists, AfterEveryKindOfChangeAgreeWithAWholeReading)
{
    TestInstallation site;
    std::vector<Establishment> places;
    // The first reports run from 370 days old for Place 0 to 650 for Place 7, more than a year
    // each, so that a change to a place can show in the due list. Place 7 is the only lodging, for
    // the case that deletes that kind's reports.
    for (int i = 0; i < 8; ++i) {
        const KindId kind = i == 7 ? KindId::lodging : KindId::food;
        const Establishment e = site.add_licensed({.name = QString("Place %1").arg(i), .hazard = "H"}, kind);
        places.push_back(e);
        site.add_report(kind, e, {.inspdate = site.today().addDays(-370 - 40 * i)});
    }
    // Two of one day, so that the order within a day counts too.
    site.add_report(KindId::food, places[0], {.inspdate = site.today().addDays(-760)});
    site.db().insert("subfacility",
                     {{"estab", places[2].estab}, {"facility_id", 1}, {"master_id", 1}, {"desc", "Bar"}});
    site.add_report(KindId::food, places[2], {.sub_num = 1, .sub_desc = "Bar", .inspdate = site.today().addDays(-500)});

    KeptLists kept(site);
    // The first reading is made here; without it the case "nothing" would still have lists to read
    // and could not give `none`.
    kept.bring_up_to_date();
    using enum KeptLists::Reading;

    struct Case {
        const char* change;
        std::function<void()> make;
        KeptLists::Reading reading;
    };
    // Four cases follow one report by this id: saved, modified, moved, deleted. They have to stay
    // in this order.
    qint64 saved_rowid = 0;
    // Each case starts from what the ones before it left. Place 0 loses its establishment halfway,
    // for example, so a case added after that cannot count on it.
    const Case cases[] = {
        {"nothing", [] {}, none},
        {"a report saved",
         [&] {
             saved_rowid = site.db().value<qint64>("SELECT rowid FROM foodinsp WHERE rptnumber = ?",
                                                   {site.add_report(KindId::food, places[3]).rptnumber});
         },
         some},
        {"a report modified",
         [&] {
             site.db().update("foodinsp", {{"inspdate", site.today().addDays(-900)}}, "rowid = ?", {saved_rowid});
         },
         some},
        {"a report moved to another establishment",
         [&] {
             site.db().update("foodinsp", {{"licennum", places[4].estab}}, "rowid = ?", {saved_rowid});
         },
         some},
        {"a report deleted", [&] { site.db().execute("DELETE FROM foodinsp WHERE rowid = ?", {saved_rowid}); }, some},
        {"an inspection of a sub-facility",
         [&] { site.add_report(KindId::food, places[2], {.sub_num = 1, .inspdate = site.today().addDays(-400)}); },
         some},
        {"a sub-facility renamed",
         [&] {
             site.db().update("subfacility", {{"desc", "Pub"}}, "estab = ?", {places[2].estab});
         },
         some},
        {"an establishment added",
         [&] {
             site.add_report(KindId::food, site.add_licensed({.name = "Newcomer"}),
                             {.inspdate = site.today().addDays(-800)});
         },
         some},
        {"an establishment edited",
         [&] {
             site.db().update("licenz", {{"name", "Renamed"}, {"hazard", "H"}}, "estab = ?", {places[4].estab});
         },
         some},
        {"an establishment made inactive",
         [&] {
             site.db().update("licenz", {{"inactive", true}}, "estab = ?", {places[6].estab});
         },
         some},
        {"an establishment left out of the profile",
         [&] {
             site.db().update("selected_estab", {{"selected", false}}, "estab = ?", {places[5].estab});
         },
         some},
        {"a licence category taken away",
         [&] { site.db().execute("DELETE FROM l_type WHERE estab = ?", {places[1].estab}); }, some},
        {"an establishment deleted",
         [&] {
             site.db().transaction([&] {
                 for (const char* table : {"licenz", "l_type", "selected_estab"})
                     site.db().execute(QString("DELETE FROM %1 WHERE estab = ?").arg(table), {places[0].estab});
             });
         },
         some},
        {"a change taken back",
         [&] {
             try {
                 site.db().transaction([&] {
                     site.db().execute("DELETE FROM foodinsp WHERE licennum = ?", {places[3].estab});
                     // The exception makes transaction() roll back, and the catch below keeps it
                     // from ending the test. The rows are as before, yet a deletion was made on
                     // the way, so `some` is expected rather than `none`.
                     throw Failure("cut");
                 });
             } catch (const Failure&) {
             }
         },
         some},
        {"a county renamed", [&] { site.db().execute("UPDATE fblcnty SET cnty_name = cnty_name || ' East'"); }, all},
        {"the directory replaced",
         [&] {
             site.db().transaction([&] {
                 site.db().execute("CREATE TEMP TABLE kept AS SELECT * FROM licenz");
                 // For a DELETE without WHERE, SQLite can empty the table in one go and then calls
                 // no update hook for its rows. The lists must notice the change all the same,
                 // here and where the lodging reports are deleted.
                 site.db().execute("DELETE FROM licenz");
                 site.db().execute("INSERT INTO licenz SELECT * FROM kept");
                 // Without another city the rows would come back as they were, and the check that
                 // the change shows would fail.
                 site.db().execute("UPDATE licenz SET city = 'Elsewhere'");
                 site.db().execute("DROP TABLE kept");
             });
         },
         some},
        {"every report of a kind deleted", [&] { site.db().execute("DELETE FROM lodginsp"); }, some},
        {"another program's write",
         [&] { Database(site.tables_folder()).execute("DELETE FROM foodinsp WHERE licennum = ?", {places[2].estab}); },
         all},
        {"a change of the schema", [&] { site.db().execute("CREATE INDEX licenz_elsewhere ON licenz (city)"); }, all},
        {"the kind of agency",
         [&] {
             update_setup(site.db(), {{"agcytype", "Local"}});
         },
         all},
        {"a new day", [&] { site.fixed_clock.moment = site.fixed_clock.moment.addDays(40); }, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const auto before = std::pair(field_values(kept.widest_due()), field_values(kept.latest()));
        c.make();
        EXPECT_EQ(kept.bring_up_to_date(), c.reading);
        EXPECT_EQ(std::pair(field_values(kept.widest_due()), field_values(kept.latest())), whole_reading(site, kept));
        // A change that reaches neither list would agree with a whole reading even if it had been
        // missed, so the case would test nothing. The rolled back one is exempt, since its rows
        // must stay the same. The string_view compares characters, where two `const char*` would
        // compare addresses.
        if (c.reading == some && std::string_view(c.change) != "a change taken back") {
            EXPECT_NE(std::pair(field_values(kept.widest_due()), field_values(kept.latest())), before)
                << "nothing showed the change";
        }
    }
}

// The rows of a wider window that the main screen read in the background are brought up to date like the others,
// unless they were read at another moment.
TEST(KeptLists, KeepTheWidestWindowOnlyAsReadAtTheMomentOfTheOthers)
{
    TestInstallation site;
    const Establishment soon = site.add_licensed({.name = "Soon", .hazard = "H"});
    // At 300 days the report is outside the first window, as the empty list below shows, and
    // inside three months, being 65 days short of a year.
    site.add_report(KindId::food, soon, {.inspdate = site.today().addDays(-300)});
    KeptLists kept(site);
    kept.bring_up_to_date();
    ASSERT_TRUE(kept.widest_due().empty());

    // These rows were read at the moment of the kept ones, so they are taken and theirs becomes
    // the widest window.
    kept.keep_widest_due(kept.moment(), due_activity(site, DueWindow::three_months), DueWindow::three_months);
    ASSERT_EQ(kept.widest_due().size(), 1u);
    // At 280 days the newcomer is due only in the wide window too, so it appears only if the
    // partial reading uses that window.
    site.add_report(KindId::food, site.add_licensed({.name = "Later", .hazard = "H"}),
                    {.inspdate = site.today().addDays(-280)});
    EXPECT_EQ(kept.bring_up_to_date(), KeptLists::Reading::some);
    EXPECT_EQ(kept.widest_window(), DueWindow::three_months);
    EXPECT_EQ(field_values(kept.widest_due()), field_values(due_activity(site, DueWindow::three_months)));
    EXPECT_EQ(kept.widest_due().size(), 2u);

    // The moment and the rows are taken before the rename and offered after bring_up_to_date() has
    // moved on. They still say "Soon"; taking them would undo the rename in the list.
    const std::optional<ListsMoment> earlier = kept.moment();
    std::vector<DueActivity> widest = due_activity(site, DueWindow::three_months);
    site.db().update("licenz", {{"name", "Sooner"}}, "estab = ?", {soon.estab});
    kept.bring_up_to_date();
    EXPECT_FALSE(kept.keep_widest_due(earlier, std::move(widest), DueWindow::three_months));
    EXPECT_EQ(kept.bring_up_to_date(), KeptLists::Reading::none);
    EXPECT_EQ(field_values(kept.widest_due()), field_values(due_activity(site, DueWindow::three_months)));
    EXPECT_EQ(kept.widest_due().at(0).name, "Sooner");
}

// Work that replaces whole tables lets go of SQLite's hook for its while, and the lists are read anew after it.
TEST(KeptLists, AfterWorkThatReplacesWholeTablesAgreeWithAWholeReading)
{
    TestInstallation site;
    for (int i = 0; i < 4; ++i) {
        const Establishment e = site.add_licensed({.name = QString("Place %1").arg(i), .hazard = "H"});
        site.add_report(KindId::food, e, {.inspdate = site.today().addDays(-300 - 40 * i)}, {{.order_num = "1"}});
    }
    // Written before the case that renames the places, so that the files hold the plain names.
    write_central_office_files(site.db(), site.today());
    TestInstallation other;
    other.db().execute("UPDATE fblcnty SET sel_exp = 1");
    // Only the other installation has this report. At 800 days it is older than the site's own, so
    // after the import it comes last in the latest activity.
    other.add_report(KindId::food, other.add_licensed({.name = "Imported", .hazard = "H"}),
                     {.rptnumber = "KX02250001", .inspdate = site.today().addDays(-800)});
    const QString set = site.root.filePath("set");
    make_folder(set);
    write_data_set(other, SetType::full, set);

    KeptLists kept(site);
    kept.keep_widest_due(kept.moment(), due_activity(site, DueWindow::three_months), DueWindow::three_months);
    struct Case {
        const char* job;
        std::function<void()> run;
    };
    const Case cases[] = {
        // The office's licences come back under the names that it knows.
        {"the transfer's reload",
         [&] {
             site.db().execute("UPDATE licenz SET name = name || ' (ours)'");
             // The lists first take in the names with "(ours)"; the plain names at the end can
             // then only come from a reading made after the reload.
             kept.bring_up_to_date();
             site.db().transaction([&] { reload_from_incoming_files(site.db(), site.setup().upload, no_progress); });
         }},
        {"a data set imported", [&] { merge_data_set(site.db(), set, ImportScope::all); }},
        {"a repair", [&] { repair_database(site.db(), no_progress); }},
        {"the duplicate fix", [&] { duplicate_order_fix(site.db(), no_progress); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        c.run();
        EXPECT_EQ(kept.bring_up_to_date(), KeptLists::Reading::all);
        EXPECT_EQ(std::pair(field_values(kept.widest_due()), field_values(kept.latest())), whole_reading(site, kept));
    }
    QStringList names;
    for (const DueActivity& due : kept.widest_due())
        names << due.name;
    // Place 3 and Place 2 were inspected 420 and 380 days ago, more than a year; Place 1 and Place
    // 0, at 340 and 300 days, are not listed. The oldest comes first.
    EXPECT_EQ(names.join(", "), "Place 3, Place 2");
    EXPECT_EQ(kept.latest().back().exp_2, "FKX02250001");
}

} // namespace korvane::test

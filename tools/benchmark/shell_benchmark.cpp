#include "app_shell/core/start_up.h"
#include "app_shell/ui/main_window.h"
#include "benchmark/harness.h"
#include "support/running_program.h"

#include <QRadioButton>
#include <QTest>
#include <QThreadPool>

namespace korvane::bench {

/// A quick hand: the time between a screen's showing and a click on one of its buttons.
constexpr int quickest_click_ms = 600;

KORVANE_BENCHMARK(start_up_to_the_main_screen, .ms = 1'000)
{
    LargeInstallation copy(LargeInstallation::write);
    measure(state, {[&] {
                Installation site(copy.folder(), {copy.real_clock, copy.real_desktop, copy.real_disk, copy.user});
                start_up(site);
                MainWindow window(site, destinations());
                show_painted(window);
            }});
}

/// Includes loading the libraries and killing the process again. The peak memory is KV's own, up to its main screen.
KORVANE_BENCHMARK(start_of_the_real_program, .ms = 1'000)
{
    LargeInstallation copy(LargeInstallation::write);
    double kv_peak = 0;
    measure(state, {.work =
                        [&] {
                            test::RunningProgram kv("KV", copy.folder());
                            if (!kv.shows("MainWindow"))
                                state.SkipWithError("KV showed no main window.");
                            kv_peak = std::max(kv_peak, peak_megabytes(kv.processId()));
                        },
                    .peak = [&] { return kv_peak; }});
}

namespace {

/// The return to the main screen, with the query of the newest full inspection of each place as its floor. `change`
/// runs before each round, as the screen that the user went to would make it.
Measurement return_to_the_main_screen(Installation& site, MainWindow& window, const std::function<void()>& change)
{
    const auto leave_the_main_screen = [&site, &window] {
        window.open(std::make_unique<Screen>(site, "elsewhere", "Elsewhere"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    show_painted(window);
    const auto bare_due_query = [&site] {
        for (const Kind& kind : kinds()) {
            site.db().rows("SELECT count(*) FROM (SELECT max(inspdate) FROM " + kind.header_table +
                           " WHERE insptype = '1' GROUP BY licennum, sub_num)");
        }
    };
    return {.work =
                [&window] {
                    window.show_main_screen();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    show_painted(window);
                },
            .floor = bare_due_query,
            // A moment after it shows, the screen reads its widest due window in the background, which the user
            // does not wait for, and which is over when the user comes back. The user goes to another screen, which
            // closes the main screen, and the return is that screen's end.
            .prepare =
                [leave_the_main_screen, change] {
                    QTest::qWait(quickest_click_ms);
                    QThreadPool::globalInstance()->waitForDone();
                    leave_the_main_screen();
                    change();
                },
            .rounds = 11};
}

} // namespace

/// After a screen that changed nothing that the lists show, such as a list print or the rolodex.
KORVANE_BENCHMARK(return_to_the_main_screen, .ms = 200, .ratio = 1.5)
{
    LargeInstallation site;
    MainWindow window(site, destinations());
    measure(state, return_to_the_main_screen(site, window, [] {}));
}

/// After a screen that stored something that the lists show: each round makes another of the changes that the
/// inspector's work makes, to the establishment that has waited longest. Between rounds the lists that the screen
/// keeps are compared with a whole reading over a connection of its own, which leaves nothing in the program's, and
/// a case whose lists differ fails.
KORVANE_BENCHMARK(return_to_the_main_screen_after_a_change, .ms = 200, .ratio = 1.5)
{
    LargeInstallation site(LargeInstallation::write);
    MainWindow window(site, destinations());
    Database& db = site.db();
    QString estab;
    const QString rptnumber = "KR99269999";
    const std::vector<std::function<void()>> changes = {
        [&] { // a report saved
            db.transaction([&] {
                db.execute("INSERT INTO foodinsp (rptnumber, licennum, inspdate, insptype, name, cnty_code, hazard)"
                           " SELECT ?, estab, ?, '1', name, cnty_code, hazard FROM licenz WHERE estab = ?",
                           {rptnumber, QDate::currentDate(), estab});
                db.execute("UPDATE rept_num SET rptnumber = ? WHERE rowid = 1", {rptnumber});
            });
        },
        [&] { // the report modified
            db.execute("UPDATE foodinsp SET inspdate = ? WHERE rptnumber = ?",
                       {QDate::currentDate().addDays(-1), rptnumber});
        },
        [&] { // the report deleted
            db.execute("DELETE FROM foodinsp WHERE rptnumber = ?", {rptnumber});
        },
        [&] { // the establishment edited
            db.execute(
                "UPDATE licenz SET name = CASE WHEN name LIKE '% (edited)' THEN substr(name, 1, length(name) - 9)"
                " ELSE name || ' (edited)' END WHERE estab = ?",
                {estab});
        },
        [&] { // its licence categories changed
            db.transaction([&] {
                const QStringList categories = db.texts("SELECT category FROM l_type WHERE estab = ?", {estab});
                db.execute("DELETE FROM l_type WHERE estab = ?", {estab});
                for (const QString& category : categories)
                    db.insert("l_type", {{"estab", estab}, {"category", category}});
            });
        },
    };
    bool agree = true;
    const bool state_agency = site.setup().is_state();
    const auto change = [&, round = size_t(0)]() mutable {
        const KeptLists& kept = window.kept_lists();
        Database whole(db.folder());
        agree = agree &&
                field_values(kept.widest_due()) ==
                    field_values(due_activity(whole, {site.today(), state_agency}, kept.widest_window())) &&
                field_values(kept.latest()) == field_values(latest_activity(whole));
        if (estab.isEmpty())
            estab = kept.widest_due().at(0).licennum;
        changes[round++ % changes.size()]();
    };
    Measurement measurement = return_to_the_main_screen(site, window, change);
    measurement.prepare_floor = [] { QThreadPool::globalInstance()->waitForDone(); };
    measure(state, measurement);
    if (!agree)
        state.SkipWithError("The kept lists differ from a whole reading.");
}

/// The first choice of a wider window on a fresh main screen, as soon as a quick hand could make it: the screen reads
/// the widest list in the background a moment after it is shown. A change of the counties comes first, which every row
/// shows, or the screen would take the rows that the last one read, those of the widest window among them.
KORVANE_BENCHMARK(first_change_of_due_window, .ms = 100)
{
    LargeInstallation site(LargeInstallation::write);
    MainWindow window(site, destinations());
    const auto widest = [&] { return window.findChildren<QRadioButton*>("due_window").last(); };
    const auto fresh_main_screen = [&] {
        site.db().execute("UPDATE fblcnty SET cnty_name = cnty_name"); // every row shows a county's name
        window.show_main_screen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        show_painted(window);
        QTest::qWait(quickest_click_ms);
    };
    const auto widen = [&] {
        widest()->click();
        show_painted(window);
    };
    measure(state, {.work = widen, .prepare = fresh_main_screen, .rounds = 7});
}

/// Afterwards every window is taken from the widest list read so far.
KORVANE_BENCHMARK(change_of_due_window, .ms = 100)
{
    LargeInstallation site;
    MainWindow window(site, destinations());
    show_painted(window);
    const QList options = window.findChildren<QRadioButton*>("due_window");
    options.last()->click();
    const auto change = [&, round = 0]() mutable {
        options.at(round++ % 2 ? options.size() - 1 : 0)->click();
        show_painted(window);
    };
    measure(state, {.work = change, .rounds = 7});
}

KORVANE_BENCHMARK(exit_packing_5000_deleted_orders, .ms = 1'000)
{
    LargeInstallation site(LargeInstallation::write);
    update_setup(site.db(), {{"backedup", true}, {"location", false}});
    MainWindow window(site, destinations());
    const auto delete_orders = [&] {
        site.db().execute("DELETE FROM food_det WHERE rowid IN (SELECT rowid FROM food_det ORDER BY rowid LIMIT 5000)");
    };
    measure(state, {.work = [&] { window.exit_app(); }, .prepare = delete_orders});
}

} // namespace korvane::bench

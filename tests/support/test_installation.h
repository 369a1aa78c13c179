#pragma once

#include "records/establishment.h"
#include "records/inspection.h"
#include "records/installation.h"
#include "support/failing_disk.h"
#include "support/printers.h"
#include "support/scripted_prompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <span>

namespace korvane::test {

struct FixedClock : Clock {
    QDateTime now() const override { return moment; }

    QDateTime moment{{2026, 6, 15}, {10, 30}};
};

struct FakeDesktop : Desktop {
    QStringList processes() const override { return running; }
    /// Answers from the event loop, as the real desktop does.
    void open_address(const QUrl& address, Taken answer) override
    {
        opened << address;
        if (!fails_late)
            return answer_later(std::move(answer), can_open);
        const auto shared = std::make_shared<Taken>(std::move(answer)); // the one function, told twice
        answer_later([shared](bool taken) { (*shared)(taken); }, true);
        taken_to_fail_.push_back([shared](bool taken) { (*shared)(taken); });
    }
    /// The first `count` programs that took what they were handed and are to fail, fail now, one after another.
    void fail_late(std::size_t count = SIZE_MAX)
    {
        count = std::min(count, taken_to_fail_.size());
        for (const Taken& answer : std::span(taken_to_fail_).first(count))
            answer_later(answer, false);
        taken_to_fail_.erase(taken_to_fail_.begin(), taken_to_fail_.begin() + std::ptrdiff_t(count));
    }
    bool run_and_wait(const QString& program, const QString&) override { return on_run && on_run(program); }
    QSize screen_size() const override { return screen; }
    /// Gives the answers that are due.
    static void answer_now() { QCoreApplication::processEvents(); }

    QStringList running;
    QList<QUrl> opened;
    bool can_open = true;
    bool fails_late = false; ///< The program takes what it is handed, and fails at fail_late().
    std::function<bool(const QString& program)> on_run;
    QSize screen{1024, 768};

private:
    std::vector<Taken> taken_to_fail_;
};

/// The parts of a TestInstallation that must be there before it opens.
struct TestSurroundings {
    TestSurroundings();

    Surroundings surroundings() { return {fixed_clock, fake_desktop, failing_disk, user}; }

    QTemporaryDir root;
    FixedClock fixed_clock;
    FakeDesktop fake_desktop;
    FailingDisk failing_disk;
    ScriptedPrompts user;
};

/// A real installation in a temporary folder: the reference data, the sample's State inspector KR14 with all folders,
/// and no establishments. Its day is 15 June 2026.
class TestInstallation : public TestSurroundings, public Installation {
public:
    TestInstallation();

    /// Fills what `establishment` leaves blank, gives it a category of `kind` and puts it in the profile.
    Establishment add_licensed(Establishment establishment = {}, KindId kind = KindId::food);
    Establishment add_non_licensed(Establishment establishment = {});

    /// The catalogue's order, as if issued.
    Order order(KindId kind, const QString& order_num);
    /// Stores a report under the kind's next number. What `header` and `orders` leave blank is taken from the
    /// establishment, or makes it a full inspection of today.
    InspectionHeader add_report(KindId kind, const Establishment& establishment, InspectionHeader header = {},
                                std::vector<Order> orders = {});

    int count(const QString& table, const QString& where = "1");
    /// Makes every insert into `table` fail, as a full disk would.
    void break_table(const QString& table);
    void mend_table(const QString& table);

private:
    Establishment add(Directory directory, Establishment establishment, KindId kind);

    int added_ = 0;
};

/// The bytes of a small picture file.
QByteArray picture_bytes(const char* format = "jpg");

} // namespace korvane::test

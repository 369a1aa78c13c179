/*
 * Types, clicks and steps through a time box as a user would and checks both the time it holds and
 * the text it shows. Each set of controls starts at 01:30 with the focus in a plain line edit
 * before the box, so a way of entering can be chosen freely. The time is read while the text is
 * still in hand, and the text again after the box is left, because the two are settled at
 * different moments.
 */
#include "support/driving.h"
#include "widgets/layouts.h"
#include "widgets/time_box.h"

#include <QApplication>
#include <QPushButton>
#include <QToolTip>

namespace korvane::test {
namespace {

/// A box of either format after another box, from which Tab leads into it.
struct TimeBoxes {
    // The controls are made without a parent; setting the layout hands them to the window, which
    // then deletes them. The focus goes to the first box so that a single Tab leads into the time
    // box.
    explicit TimeBoxes(const QString& format) : box(new TimeBox({1, 30}, format))
    {
        window.setLayout(column({before, box, button}));
        QObject::connect(button, &QPushButton::clicked, [this] { ++pressed; });
        window.show();
        before->setFocus();
        QApplication::setActiveWindow(&window);
    }

    QLineEdit& text() { return *box; }

    QWidget window;
    QLineEdit* before = new QLineEdit;
    TimeBox* box;
    QPushButton* button = new QPushButton("OK");
    int pressed = 0;
};

enum class Entry { hour, minutes, tab, select_all, double_click };

// The character places count from 0 in 01:30:00: place 1 is in the hour, 3 and 4 are the digits of
// the minutes. Selecting all clicks first, so that the box has the focus when Ctrl+A arrives.
void enter(TimeBoxes& boxes, Entry entry)
{
    switch (entry) {
    case Entry::hour:
        return click_character(*boxes.box, 1);
    case Entry::minutes:
        return click_character(*boxes.box, 3);
    case Entry::tab:
        return QTest::keyClick(boxes.before, Qt::Key_Tab);
    case Entry::select_all:
        click_character(*boxes.box, 4);
        return QTest::keyClick(&boxes.text(), Qt::Key_A, Qt::ControlModifier);
    case Entry::double_click:
        return click_character(*boxes.box, 4, true);
    }
}

} // namespace

TEST(TimeBox, HoldsTheWholeTimeThatIsTypedHoweverTheBoxIsEntered)
{
    struct Case {
        const char* typed;
        const char *with_seconds, *without;
    };
    for (const char* format : {"HH:mm:ss", "HH:mm"}) {
        for (const Entry entry : {Entry::hour, Entry::minutes, Entry::tab, Entry::select_all, Entry::double_click}) {
            for (const Case c : {Case{"17:30", "17:30:00", "17:30"},
                                 {"7:30", "07:30:00", "07:30"},
                                 {"1730", "17:30:00", "17:30"},
                                 {"17:30:15", "17:30:15", "17:30"},
                                 {"08:05:09", "08:05:09", "08:05"}}) {
                // A new set for every combination, so that no selection or half-typed part carries
                // over from the one before.
                TimeBoxes boxes(format);
                enter(boxes, entry);
                QTest::keyClicks(&boxes.text(), c.typed);
                // The format HH:mm:ss has 8 characters and HH:mm has 5, so the length picks the
                // column of the table.
                const QString expected = QString(format).size() == 8 ? c.with_seconds : c.without;
                EXPECT_EQ(boxes.box->time().toString(format), expected)
                    << format << " entered " << int(entry) << " typed " << c.typed;
                // Leaving the box rewrites the text in its format: "7:30" becomes "07:30:00" or
                // "07:30".
                QTest::keyClick(&boxes.text(), Qt::Key_Tab);
                EXPECT_EQ(boxes.text().text(), expected) << format << " entered " << int(entry) << " " << c.typed;
            }
        }
    }
}

TEST(TimeBox, APartTypedIntoTheClickedPartChangesThatPart)
{
    // A click on a separator takes the part after it.
    struct Case {
        const char* format;
        int character;
        const char *typed, *taken;
    };
    // In 01:30:00 the second colon is at place 5, so "15" typed there sets the seconds and gives
    // 01:30:15. In 01:30 the colon is at place 2, so "5" sets the minutes and gives 01:05.
    for (const Case c : {Case{"HH:mm:ss", 3, "45", "01:45:00"},
                         {"HH:mm:ss", 7, "15", "01:30:15"},
                         {"HH:mm:ss", 5, "15", "01:30:15"},
                         {"HH:mm:ss", 1, "9", "09:30:00"},
                         {"HH:mm", 2, "5", "01:05"},
                         {"HH:mm", 0, "20", "20:30"}}) {
        TimeBoxes boxes(c.format);
        click_character(*boxes.box, c.character);
        QTest::keyClicks(&boxes.text(), c.typed);
        EXPECT_EQ(boxes.box->time().toString(c.format), c.taken) << c.format << " at " << c.character << " " << c.typed;
    }
}

TEST(TimeBox, WhatCannotBeReadIsRefusedAtTheBoxWhichKeepsItsTime)
{
    TimeBoxes boxes("HH:mm:ss");
    // Unreadable text must leave the time at 01:30 even while it stands in the box; leaving then
    // restores the old text and tells why in a tool tip.
    const auto refused = [&](const char* typed, const std::function<void()>& leave) {
        enter(boxes, Entry::select_all);
        QTest::keyClicks(&boxes.text(), typed);
        EXPECT_EQ(boxes.box->time(), QTime(1, 30)) << typed;
        leave();
        EXPECT_EQ(boxes.text().text().toStdString(), "01:30:00") << typed;
        EXPECT_EQ(QToolTip::text().toStdString(),
                  QString("\"%1\" cannot be read: the box keeps 01:30:00.").arg(typed).toStdString());
    };
    refused("25:00", [&] { QTest::keyClick(&boxes.text(), Qt::Key_Return); });
    EXPECT_EQ(boxes.text().selectedText(), "01:30:00") << "in hand again, to be typed over";
    refused("17:", [&] { QTest::keyClick(&boxes.text(), Qt::Key_Tab); });
    // The click would take the focus and press the button; the box must keep the first and stop
    // the second.
    refused("9:75", [&] { QTest::mouseClick(boxes.button, Qt::LeftButton); });
    EXPECT_EQ(boxes.pressed, 0) << "nothing is confirmed with another time than the box showed";
    EXPECT_TRUE(boxes.text().hasFocus());
}

TEST(TimeBox, TheArrowKeysStepThePartInHandRoundTheClock)
{
    TimeBoxes boxes("HH:mm");
    click_character(*boxes.box, 0);
    // From 01:30 the hour goes to 0 and then round to 23, while the minutes stay at 30.
    QTest::keyClick(&boxes.text(), Qt::Key_Down);
    QTest::keyClick(&boxes.text(), Qt::Key_Down);
    EXPECT_EQ(boxes.box->time(), QTime(23, 30));
    click_character(*boxes.box, 4);
    QTest::keyClick(&boxes.text(), Qt::Key_Up);
    EXPECT_EQ(boxes.box->time(), QTime(23, 31));
    QTest::keyClicks(&boxes.text(), "45");
    EXPECT_EQ(boxes.box->time(), QTime(23, 45)) << "the stepped part stays in hand";
}

} // namespace korvane::test

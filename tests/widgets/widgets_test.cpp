/*
 * Tests the shared widgets, first together on a small pool screen over a real test database, then
 * one by one. On that screen the list's current row fills the bound boxes, and a box that is left
 * sends its value back to the row, after which the list reloads. Dialogs are opened through a
 * helper that runs a check while the box is up, and timers are fired by hand so that nothing
 * waits. The layout and theme tests measure shown windows, so pending events are processed before
 * positions or focus marks are read.
 */
#include "records/establishment.h"
#include "support/driving.h"
#include "support/test_installation.h"
#include "widgets/bound_form.h"
#include "widgets/dialog_prompts.h"
#include "widgets/edtshort.h"
#include "widgets/ink_pad.h"
#include "widgets/layouts.h"
#include "widgets/mover.h"
#include "widgets/navigation_buttons.h"
#include "widgets/picture_slot.h"
#include "widgets/rows_view.h"
#include "widgets/xpprogressbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

namespace korvane::test {
namespace {

/// Browses the pool rows and stores each field as it is left.
class PoolScreen : public Screen {
public:
    // Builds the list first, because the buttons follow it and both handlers below read its
    // current key. The controls have no explicit delete: the layouts hand them to the screen.
    explicit PoolScreen(Installation& site) : Screen(site, "pools", "Pools", "ring")
    {
        auto* list =
            new RowsView("Pools", std::make_unique<QueryRows>(db(), Selection{"swpldata"},
                                                              std::vector<Column>{sortable("Location", "location", 30),
                                                                                  {"Type", "pool_type"}}));
        auto* moves = new NavigationButtons;
        moves->follow(list);

        auto* fields = new BoundForm(this, "swpldata", pool_.fields());
        const auto show_current = [=, this] {
            // Without a current row the key falls back to 0, a rowid that SQLite does not assign
            // by itself. The record is assigned before load(), which fills the boxes from it.
            pool_ = db().value<PoolData>("SELECT * FROM swpldata WHERE rowid = ?", {list->current_key().value_or(0)});
            fields->load();
        };
        on(list, &RowsView::current_row_changed, show_current);
        // The key is read without a fallback here, so a commit has to come while a row is current,
        // and before the list moves on, or the value would land in another row. The reload comes
        // last, so that the list shows what was stored.
        on(fields, &BoundForm::committed, [=, this](const QString& field, const QVariant& value) {
            db().update("swpldata", {{field, value}}, "rowid = ?", {*list->current_key()});
            list->reload();
        });

        body()->addLayout(row({
            {list, 1},
            group("Pool", form({{"Location:", fields->line("location")},
                                {"Number:", fields->line("pool_num")},
                                {"Date:", fields->date("insp_date")},
                                {"pH:", fields->number("ph")},
                                {"Type:", fields->suggest("pool_type", {"Spa", "Wading"})},
                                {"", fields->check("ladders", "Ladders")},
                                {"Description:", fields->memo("desc_1")},
                                {"Photo:", new PictureSlot(site, *fields, "photo_1")}})),
        }));
        body()->addLayout(row(
            {moves, stretch, primary_button("&Add", "add", [this] { db().insert("swpldata", {}); }), close_button()}));
        // Fills the boxes for the starting row directly, without relying on a signal from the
        // list.
        show_current();
    }

private:
    // The form was given this object's fields when it was built, so each new row is assigned into
    // the same object instead of replacing it.
    PoolData pool_;
};

// Adds three rows out of alphabetical order before the screen is made, so that B, C and A have the
// rowids 1, 2 and 3, and a sorted list can be told from one in stored order.
struct Form : testing::Test {
    Form()
    {
        for (const char* location : {"B", "C", "A"})
            site.db().insert("swpldata", {{"location", location}});
        screen = std::make_unique<PoolScreen>(site);
        show(*screen);
    }

    // Reads the row from the database and not from the screen, so a value that only stands in a
    // box does not pass for a stored one.
    PoolData stored(int rowid) { return site.db().value<PoolData>("SELECT * FROM swpldata WHERE rowid = ?", {rowid}); }

    // Declared before the screen, so it is destroyed after it: the screen uses this installation
    // as long as it lives.
    TestInstallation site;
    std::unique_ptr<PoolScreen> screen;
};

} // namespace

TEST_F(Form, WhatIsBeingTypedReachesItsOwnRowBeforeAMoveOrAClose)
{
    type(*screen, "Location:", "Café & spa ");
    // The location is still being edited when the button is pressed. It must reach row 1 before
    // row 2 becomes current, and arrive without its trailing blank.
    click(*screen, "Next Record");
    // The field takes two characters, so "123" is stored as "12"; likewise the description of 300
    // characters below is stored with 254.
    type(*screen, "Number:", "123");
    type(*screen, "pH:", "7.4");
    type(*screen, "Description:", QString(300, u'x'));
    // Month, day and a short year: this is stored as February 3, 2026. The date is still in hand
    // when Close is pressed, so closing has to commit it.
    type(*screen, "Date:", "2/3/26");
    click(*screen, "Close");

    EXPECT_EQ(stored(1).location, "Café & spa");
    EXPECT_EQ(stored(2).location, "C");
    EXPECT_EQ(stored(2).pool_num, "12");
    EXPECT_EQ(stored(2).ph, 7.4);
    EXPECT_EQ(stored(2).desc_1.size(), 254);
    EXPECT_EQ(stored(2).insp_date, QDate(2026, 2, 3));
}

// The pool data go into data sets, whose files hold code page 1252.
TEST_F(Form, LeavesOutAndNamesWhatTheFilesCannotCarry)
{
    // Both ở and Ω lack a place in the code page, so "Ph" and a blank remain. With " Cafe" added
    // the box holds "Ph  Cafe", with two blanks.
    type(*screen, "Location:", "Phở Ω");
    EXPECT_TRUE(QToolTip::text().startsWith("\"Ω\" was left out")) << QToolTip::text();
    auto& location = find<QLineEdit>(*screen, "Location:");
    QTest::keyClicks(&location, " Cafe");
    location.setCursorPosition(2);
    // Sent as an event that carries its own text, since there is no key code for the character. It
    // is dropped without moving the cursor from place 2, so the "o" that follows completes "Pho"
    // and leaves the cursor at 3.
    QTest::sendKeyEvent(QTest::Click, &location, Qt::Key_unknown, "東", {});
    QTest::sendKeyEvent(QTest::Click, &location, Qt::Key_unknown, "o", {});
    EXPECT_EQ(location.text(), "Pho  Cafe");
    EXPECT_EQ(location.cursorPosition(), 3);

    // The e and its combining accent are joined into one é. The two halves of the surrogate pair
    // stand for a single character outside the code page and go together, which leaves "é !".
    type(*screen, "Description:", QString("e\u0301 ") + QChar(0xD83D) + QChar(0xDE00) + "!");
    type(*screen, "Type:", "Spa Ω");
    click(*screen, "Close");
    EXPECT_EQ(stored(1).location, "Pho  Cafe");
    EXPECT_EQ(stored(1).desc_1, "é !") << "a letter typed with its accent is one of the code page";
    EXPECT_EQ(stored(1).pool_type, "Spa");

    QPlainTextEdit unbound; // as an order's comment is before the order is added
    keep_to_travelling_characters(&unbound);
    unbound.setPlainText("ab");
    unbound.moveCursor(QTextCursor::Start);
    // One event brings both characters: only Ω is dropped, and c goes in at the start, giving
    // "cab" with the cursor behind it.
    QTest::sendKeyEvent(QTest::Click, &unbound, Qt::Key_unknown, "Ωc", {});
    EXPECT_EQ(unbound.toPlainText(), "cab");
    EXPECT_EQ(unbound.textCursor().position(), 1);
}

// What came with the office's files or a data set stays until the user removes it, and so does what there is to undo.
TEST(BoundForm, KeepsWhatABoxHeldThatTheFilesCannotCarry)
{
    TestInstallation site;
    const QString held = "Hidden Meadow Phở";
    // Written straight to the database, past the boxes, so the ở in it arrives as data from
    // elsewhere would.
    site.db().insert("swpldata", {{"location", held}, {"pool_type", held}, {"desc_1", held}});
    PoolScreen screen(site);
    show(screen);
    const auto stored = [&] { return site.db().value<PoolData>("SELECT * FROM swpldata"); };

    // Each box goes through the same steps: "A" goes in front, Ω is refused, undo takes the "A"
    // back, "B" replaces it, and a paste of "Ωx" at the end adds only the "x". The result is "B",
    // the held text with its ở, and "x".
    for (const char* name : {"Location:", "Type:", "Description:"}) {
        QWidget& box = find(screen, name);
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClicks(&box, "A");
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, "Ω", {});
        EXPECT_TRUE(QToolTip::text().startsWith("\"Ω\" was left out")) << name;
        // The refused Ω must leave no step of its own in the undo history and must not clear it,
        // or this would not take back the "A".
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClicks(&box, "B");
        QGuiApplication::clipboard()->setText("Ωx");
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    }
    click(screen, "Close");
    const PoolData pool = stored();
    const std::string kept = "B" + held.toStdString() + "x";
    EXPECT_EQ(pool.location.toStdString(), kept);
    EXPECT_EQ(pool.pool_type.toStdString(), kept);
    EXPECT_EQ(pool.desc_1.toStdString(), kept);

    // The same in a list's cell.
    RowsView list("Pools", std::make_unique<QueryRows>(site.db(), Selection{"swpldata"},
                                                       std::vector<Column>{{"Location", "location"}}));
    // The cell gets the field's description from the table, since the list's own columns name only
    // a heading and a field.
    list.set_editable(0, table("swpldata").field("location"), true);
    QVariant edited;
    // The list only reports the edit and nothing here stores it, so the value is caught from the
    // signal.
    QObject::connect(&list, &RowsView::cell_edited, [&](qint64, int, const QVariant& value) { edited = value; });
    list.show();
    QApplication::setActiveWindow(&list);
    list.setCurrentIndex(list.model()->index(0, 0));
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_F2);
    // The editor exists only after F2, so the focus widget is asked for anew at each step. Home
    // also ends a selection of the whole text, which the "C" would otherwise replace.
    QTest::keyClick(list.focusWidget(), Qt::Key_Home);
    QTest::sendKeyEvent(QTest::Click, list.focusWidget(), Qt::Key_unknown, "Ω", {});
    QTest::keyClicks(list.focusWidget(), "C");
    list.commit_cell();
    EXPECT_EQ(edited.toString().toStdString(), "C" + kept);
}

TEST_F(Form, AnUnfinishedDateIsDroppedAndAnEmptyOneIsBlank)
{
    // The text is a valid date at "2/3/20" and no longer one at "2/3/202". The date met on the way
    // must not be kept: Return brings back January 5, 2026, which the box held before the typing.
    auto& box = find<DateBox>(*screen);
    box.set_date({2026, 1, 5});
    box.selectAll();
    QTest::keyClicks(&box, "2/3/202"); // passes through 2/3/20
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.text(), "01/05/2026");

    // Empty text counts as a finished entry, unlike the broken one above, so it clears the date
    // and does not bring the old one back.
    type(*screen, "Date:", "");
    EXPECT_FALSE(box.date().isValid());
}

TEST_F(Form, HeadingsSortAscendingUnlessCtrlAloneIsHeld)
{
    auto& list = find<RowsView>(*screen);
    // Each string is the order of the locations from top to bottom. No row has a type, so sorting
    // by it leaves the stored order BCA. A second plain click on Location stays ascending, and
    // Ctrl reverses the order only without Shift.
    const std::tuple<const char*, Qt::KeyboardModifiers, const char*> clicks[] = {
        {"Type", {}, "BCA"},
        {"Location", {}, "ABC"},
        {"Location", {}, "ABC"},
        {"Location", Qt::ControlModifier, "CBA"},
        {"Location", Qt::ControlModifier | Qt::ShiftModifier, "ABC"},
    };
    for (const auto& [heading, modifiers, order] : clicks) {
        click_heading(list, heading, modifiers);
        EXPECT_EQ(column_texts(list, "Location").join(""), order);
    }
    // After the last click the first row, A, is current, so the boxes show it and there is no
    // record before it.
    EXPECT_EQ(find<QLineEdit>(*screen, "Location:").text(), "A");
    EXPECT_FALSE(is_enabled(*screen, "Previous Record"));
}

TEST_F(Form, AFailedActionIsReported)
{
    // Makes the insert behind Add fail; the failure must end in a message and not escape from the
    // click.
    site.break_table("swpldata");
    site.user.expect_message("Nothing was changed.");
    click(*screen, "Add");
}

TEST_F(Form, APictureSlotRefusesAFileThatIsNoPicture)
{
    const QString path = site.root.filePath("photo.jpg");
    // The real picture comes first, so that the second round can show that a refused file leaves
    // the stored photo as it was. Both rounds use the same path, so only the content can make the
    // difference.
    for (const QByteArray& content : {picture_bytes(), QByteArray("not a picture")}) {
        write_file(site.disk(), path, content);
        site.user.expect_picture_file(path);
        if (content != picture_bytes())
            site.user.expect_message("is not a picture");
        click(*screen, "Get Picture");
        EXPECT_EQ(stored(1).photo_1, picture_bytes());
    }
    click(*screen, "Delete Picture");
    EXPECT_TRUE(stored(1).photo_1.isEmpty());
}

TEST_F(Form, ClearOfTheShortcutMenuLeavesTheClipboardAlone)
{
    auto& box = find<QLineEdit>(*screen, "Location:");
    // Puts a known text on the clipboard first: an entry that cut the selection would replace it,
    // while one that only removes the text leaves "kept" there.
    QApplication::clipboard()->setText("kept");
    box.selectAll();
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, {2, 2}, box.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&box, &right_click);

    find<QMenu>(box, "edtshort").actions().last()->trigger();
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

TEST(BoundForm, EveryBoxShowsAllThatItsFieldCanHold)
{
    Establishment shown;
    QWidget window;
    // Bound to an empty record, since only the size of the boxes matters here and not their
    // content.
    auto* fields = new BoundForm(&window, "licenz", shown.fields());
    auto* date = new DateBox(QDate(2026, 12, 31));
    // As on the inspection's directory pages, in a column that the boxes beside it leave narrow.
    window.setLayout(row({form({{"Estab ID:", fields->display("estab")},
                                {"Operator ID:", fields->line("oper_id")},
                                {"Phone:", fields->display("fone")}}),
                          gap,
                          form({{"Risk:", fields->line("hazard")},
                                {"State:", fields->display("state")},
                                {"Zip:", fields->line("zip")},
                                {"Date:", date}}),
                          stretch}));
    window.resize(360, 200);
    window.show();
    QCoreApplication::processEvents();
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        if (box == date)
            continue;
        // A bound box carries its field's name as object name, which leads to the field's width in
        // the table. A row of that many zeros must then fit; the date box has no field and is
        // measured with its own text.
        const int width = table("licenz").field(box->objectName()).width;
        EXPECT_TRUE(shows_whole(*box, QString(width, u'0'))) << box->objectName().toStdString();
    }
    EXPECT_TRUE(shows_whole(*date, date->text()));
}

TEST(DialogPrompts, AnInputBoxThatRunsOutOfTimeAnswersWithAnEmptyText)
{
    std::optional<QString> answer;
    in_dialog(
        {}, [&] { answer = DialogPrompts().timed_input("Number:", "New", "As offered", 20); },
        [](QWidget& box) {
            // Fires the timer of the box at once instead of waiting for it. Only direct children
            // are searched, so a timer deeper inside the box cannot be taken for it.
            QMetaObject::invokeMethod(box.findChild<QTimer*>({}, Qt::FindDirectChildrenOnly), "timeout");
        });
    // An answer that is present but empty: neither the offered text nor the missing value that the
    // optional could also hold.
    EXPECT_EQ(answer, QString());
}

TEST(DialogPrompts, NoBoxIsNarrowerThanItsTitle)
{
    DialogPrompts dialogs;
    Prompts& user = dialogs;
    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"Importing Error", [&] { user.message("Incorrect File Set", "Importing Error", Severity::critical); }},
        {"Index Restore",
         [&] {
             user.ask({"Sure?", "Index Restore", Buttons::ok_cancel});
         }},
        {"New Sanitizer Item", [&] { user.input("Item Name", "New Sanitizer Item"); }},
        {"New Temperature Item", [&] { user.timed_input("Type Item Here:", "New Temperature Item", "New Item", 20); }},
    };
    for (const auto& [title, open] : boxes) {
        in_dialog({}, open, [title](QWidget& box) {
            // Measures the title in bold, so that the box leaves room for a title bar that draws
            // it so. With the 184 pixels for icon and buttons, a title of 100 pixels asks for a
            // box of at least 284.
            QFont bold = box.font();
            bold.setBold(true);
            // The title bar holds the title beside an icon and three buttons of 46 pixels each.
            EXPECT_GE(box.width(), QFontMetrics(bold).horizontalAdvance(title) + 4 * 46) << title;
        });
    }
}

TEST(DialogPrompts, ANoticeHidesNothingAndGoesByItself)
{
    // Screen coordinates, so that widgets with different parents can be compared.
    const auto area = [](const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint()), widget.size()); };
    // Finds a visible label by its text, or gives a null pointer. The cast gives both returns the
    // same type, which the lambda needs to deduce its own.
    const auto notice_in = [](const QWidget& window, const QString& text) {
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text() == text && label->isVisible())
                return label;
        }
        return static_cast<QLabel*>(nullptr);
    };
    DialogPrompts user;

    // A screen that builds its list as it is made, and so gives its notice before it is shown.
    QWidget window;
    auto* pages = new QStackedWidget;
    pages->addWidget(new QWidget);
    window.setLayout(column({{pages, 1}}));
    show(window);
    // Given while the empty first page is shown. The list arrives only afterwards, so the place of
    // the notice has to suit a page that was not there when it was asked for.
    user.notice("Profile Created Successfully.");
    auto* list = new QTreeWidget;
    list->setAccessibleName("Profile");
    pages->addWidget(padded(column({label("System Setup", Role::title), {list, 1}})));
    pages->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QLabel* notice = notice_in(window, "Profile Created Successfully.");
    ASSERT_TRUE(notice);
    EXPECT_FALSE(area(*notice).intersects(area(*list)));

    QMetaObject::invokeMethod(notice->findChild<QTimer*>(), "timeout");
    // A widget given up with deleteLater() goes only when its deferred deletion is delivered. No
    // event loop runs here, so these events are sent by hand before the label is looked for again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(notice_in(window, "Profile Created Successfully."));

    // A dialog whose list and instructions fill it.
    QWidget editor;
    auto* tree = new QTreeWidget;
    tree->setAccessibleName("Licensed Establishments");
    QGroupBox* instructions =
        group("Instructions", column({paragraph("Edit your establishment profile using the check boxes below.")}));
    QPushButton* close = new QPushButton("&Close");
    editor.setLayout(
        column({label("Licensed Establishments", Role::heading), {tree, 1}, instructions, row({stretch, close})}));
    editor.resize(540, 620);
    editor.show();
    editor.activateWindow();
    QCoreApplication::processEvents();
    user.notice("Selection Completed.");
    QCoreApplication::processEvents();
    notice = notice_in(editor, "Selection Completed.");
    ASSERT_TRUE(notice);
    // The notice may touch none of the three, so it has to find a place between or beside them.
    for (const QWidget* needed : std::initializer_list<const QWidget*>{tree, instructions, close})
        EXPECT_FALSE(area(*notice).intersects(area(*needed))) << needed->metaObject()->className();
}

// Such as the refusal to start while a maintenance program, whose window stays on top, holds the database: it stays
// above that window, and comes back to the front when a window shown later takes the focus from it.
TEST(DialogPrompts, AMessageBeforeTheProgramHasAWindowStaysInFrontOfEveryOther)
{
    // Opens the message, lets a second dialog take the focus, and returns two facts: whether the
    // box carries the flag to stay on top, and whether it was restacked at least once.
    const auto kept_in_front = [] {
        std::pair<bool, bool> kept;
        in_dialog(
            {},
            [] {
                DialogPrompts().message("The database is in use by another program.", "Korvane", Severity::critical);
            },
            [&](QWidget& box) {
                // Counting starts before the second dialog exists, so a restacking in answer to
                // that dialog is seen.
                Restacks raises(box);
                QDialog later; // as another program's box would, it takes the focus
                later.setWindowModality(Qt::ApplicationModal);
                later.show();
                later.activateWindow();
                QCoreApplication::processEvents();
                kept = {box.windowFlags().testFlag(Qt::WindowStaysOnTopHint), raises.count > 0};
            });
        return kept;
    };
    // The first case needs a program without a window; one left over from an earlier test would
    // turn it into the second case.
    ASSERT_EQ(front_window(), nullptr);
    EXPECT_EQ(kept_in_front(), std::pair(true, true));

    QLineEdit window;
    show(window);
    EXPECT_EQ(kept_in_front(), std::pair(false, false)) << "over a window of its own program it belongs to that window";
}

TEST(DialogPrompts, AStandingNoticeGoesAtAKeyPressWithoutTakingTheKey)
{
    QLineEdit window;
    show(window);
    DialogPrompts user;
    user.standing_notice("All done");
    EXPECT_TRUE(shows(window, "All done"));
    // The one key press does both: it removes the notice and still types its letter into the box.
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_FALSE(shows(window, "All done"));
    EXPECT_EQ(window.text(), "a");
}

TEST(Mover, EntriesReturnToTheirPlaces)
{
    Mover mover;
    // M starts out selected, so the source holds Z and A, and Add All appends them behind M.
    mover.set_entries({"Z", "M", "A"}, {"M"});
    click(mover, "Add All");
    EXPECT_EQ(mover.selected(), QStringList({"M", "Z", "A"}));

    click(mover, "Remove All");
    // Back in their first order Z, M, A, the entry at row 1 is M. Had they returned in the order
    // in which they were selected, M, Z, A, this row would be Z.
    find<QListWidget>(mover, "Source List").setCurrentRow(1);
    click(mover, "Add");
    EXPECT_EQ(mover.selected(), QStringList{"M"});
}

TEST(RowsView, AWideListKeepsItsCodesAndATickBesideTheTextTheyBelongTo)
{
    struct Case {
        std::vector<Column> columns;
        int wide_text; ///< the place of the column that widens most, or -1 if only the last runs to the edge
    };
    const Case cases[] = {
        {{{"Code", "code", 2}, {"County Name", "name", 20}, {"Selected", "selected", 4}}, 1},
        {{{"Category", "category", 9}, {"Effect Date", "eff", 12}, {"Units", "units", 9}}, -1},
        {{{"Type", "type", 20}, {"Date", "date", 10}, {"Name", "name", 40}}, 2},
    };
    for (const Case& c : cases) {
        RowsView view("List", std::make_unique<ValueRows>(c.columns, std::vector<QVariantList>{{"a", "b", "c"}}));
        std::vector<std::vector<int>> widths;
        // The same list is measured narrow and then very wide; comparing the two shows which
        // columns took the extra room.
        for (const int room : {560, 1900}) {
            view.resize(room, 300);
            view.show();
            QCoreApplication::processEvents();
            std::vector<int>& each = widths.emplace_back();
            for (int column = 0; column < 3; ++column)
                each.push_back(view.columnWidth(column));
            EXPECT_EQ(std::reduce(each.begin(), each.end()), view.viewport()->width()) << room;
        }
        const std::vector<int>& narrow = widths[0];
        const std::vector<int>& wide = widths[1];
        // The last column is left out, as it runs to the edge and may grow. Of the first two, one
        // with a declared width of up to 12 must keep its size within a pixel: in the first case
        // Code stays and County Name may widen.
        for (int column = 0; column < 2; ++column) {
            if (c.columns[column].width <= 12) {
                EXPECT_NEAR(wide[column], narrow[column], 1) << c.columns[column].heading.toStdString(); // rounding
            }
        }
        // A tick or a code after a text stays within reach of it.
        EXPECT_LT(wide[0] + wide[1], 1100) << c.columns[1].heading.toStdString();
        if (c.wide_text >= 0) {
            EXPECT_GT(wide[c.wide_text], narrow[c.wide_text]);
        }
    }
}

TEST(InkPad, EvenATapLeavesInk)
{
    InkPad pad;
    // An untouched pad gives a null image, so a signature can be told from none.
    EXPECT_TRUE(pad.image().isNull());
    QTest::mouseClick(&pad, Qt::LeftButton, {}, {50, 50});
    const QImage image = pad.image();
    // A gray of 0 is black and 255 white, so the centre has to be clearly dark after a single
    // click.
    EXPECT_LT(qGray(image.pixel(image.rect().center())), 100);
}

TEST(ProgressBar, LightsADotForEveryFourPercent)
{
    XpProgressBar bar;
    int updates = 0;
    QObject::connect(&bar, &XpProgressBar::progress_updated, [&] { ++updates; });
    // One dot stands for 4 percent, rounded down: 33.33 gives 8 and 99 gives 24. The value 140 is
    // held to the maximum and lights all 25.
    for (const auto& [value, dots] : {std::pair{33.33, 8}, {99, 24}, {140, 25}, {100, 25}}) {
        bar.set_curval(value);
        EXPECT_EQ(bar.lit_dots(), dots);
    }
    // Four values but three updates: after 140 was held to 100, setting 100 changes nothing and
    // sends no signal.
    EXPECT_EQ(updates, 3);
    bar.set_maxval(50);
    // The dots follow the share of the maximum: 10 of 50 is 20 percent, which lights 5.
    bar.set_curval(10);
    EXPECT_EQ(bar.lit_dots(), 5);
}

TEST(ProgressBar, StandsBesideWhatTheWindowSaysOfTheWork)
{
    // A small window in the middle of the screen, as the maintenance programs show.
    QWidget window;
    QLabel* wait = label("Reindexing files. Please wait...", Role::heading);
    QVBoxLayout* lines = column({label("Index Copy and Repair", Role::title),
                                 paragraph("This automated utility will copy and repair all database index files."),
                                 wait, stretch, new QPushButton("&Start")});
    lines->setContentsMargins(2 * margin, 2 * margin, 2 * margin, 2 * margin);
    lines->setSpacing(margin);
    window.setLayout(lines);
    window.resize(540, 230);
    // Puts the window in the middle of the screen, where a progress window that centred itself
    // would cover its text.
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    window.activateWindow();
    QCoreApplication::processEvents();

    // Made once the window is active and laid out, so that it has something to keep clear of. Its
    // frame is compared with the heading in screen coordinates.
    const ProgressWindow progress;
    EXPECT_FALSE(progress.frameGeometry().intersects(QRect(wait->mapToGlobal(QPoint()), wait->size())));
}

TEST(Theme, ADisabledButtonOffersNothingToPress)
{
    auto* dots = new QToolButton;
    dots->setText("...");
    auto* folder = tool_button("folder", "Get Picture");
    auto* modify = new QPushButton("&Modify Report");
    QFrame card;
    set_role(&card, Role::card);
    set_padded_layout(&card, row({dots, folder, modify}));
    card.show();
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{dots, folder, modify}) {
        for (const bool enabled : {true, false}) {
            button->setEnabled(enabled);
            // The picture starts one pixel left of the button, so column 0 shows the card and
            // column 1 the button's own edge.
            const QImage seen = card.grab(button->geometry().adjusted(-1, 0, 0, 0)).toImage();
            // Its left edge, halfway down, beside the card.
            const QColor edge = seen.pixelColor(1, seen.height() / 2);
            const QColor beside = seen.pixelColor(0, seen.height() / 2);
            // An enabled button must stand out from the card at its edge, and a disabled one must
            // have the very colour of the card there.
            EXPECT_EQ(edge == beside, !enabled) << button->text().toStdString() << ' ' << enabled;
        }
    }
}

TEST(Theme, TheFocusIsRingedPlainly)
{
    auto* button = new QPushButton("&Print");
    auto* tool = tool_button("folder", "Get Picture");
    auto* box = new QLineEdit("Heatherlea");
    auto* choice = new QComboBox;
    choice->addItems({"Full", "Partial"});
    auto* check = new QCheckBox("&Use");
    auto* list =
        new RowsView("Due", std::make_unique<ValueRows>(std::vector<Column>{{"Name", "name", 20}},
                                                        std::vector<QVariantList>{{"Red Aspen Deli"}, {"Lucky"}}));
    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    tree->addTopLevelItems({new QTreeWidgetItem({"Food & Beverage"}), new QTreeWidgetItem({"Lodging"})});
    tree->setCurrentItem(tree->topLevelItem(0));
    auto* tabs = new QTabBar;
    tabs->addTab("License Directory");
    tabs->addTab("Photos");
    QFrame card;
    set_role(&card, Role::card);
    set_padded_layout(&card, column({row({button, tool, box, choice, check}), list, tree, tabs}));
    card.resize(700, 500);
    card.show();
    // Focus marks are drawn only in an active window, so without this the probes would find no
    // rings.
    QApplication::setActiveWindow(&card);

    // Where the ring of each would cross the middle of the control, or of its current line: its left side, or for a
    // tree, whose current line is marked above and below, its top.
    struct Probe {
        QWidget* control;
        // A function and not a fixed rectangle, so the place is worked out when it is measured.
        // Item rectangles count from the viewport, hence the shift by its position within the
        // control.
        std::function<QRect()> spot;
        bool from_top = false;
    };
    const Probe probes[] = {
        {button, [&] { return button->rect(); }},
        {tool, [&] { return tool->rect(); }},
        {box, [&] { return box->rect(); }},
        {choice, [&] { return choice->rect(); }},
        {check, [&] { return check->rect(); }},
        {list, [&] { return list->visualRect(list->currentIndex()).translated(list->viewport()->pos()); }},
        {tree, [&] { return tree->visualItemRect(tree->currentItem()).translated(tree->viewport()->pos()); }, true},
        {tabs, [&] { return tabs->tabRect(0); }},
    };
    // Looks at four pixels from the edge inwards, to the right or, for the tree, downwards, and
    // counts those in a ring colour.
    const auto ring_width = [&card](const Probe& probe) {
        const QImage seen = card.grab().toImage();
        const QRect spot = probe.spot();
        const QPoint start = probe.control->mapTo(&card, probe.from_top ? QPoint(spot.center().x(), spot.top())
                                                                        : QPoint(spot.left(), spot.center().y()));
        int width = 0;
        for (int step = 0; step < 4; ++step) {
            const QColor pixel = seen.pixelColor(start + (probe.from_top ? QPoint(0, step) : QPoint(step, 0)));
            // Near means that the differences in red, green and blue add up to less than 60, which
            // allows for smoothing: 20, 20 and 10 make 50 and pass.
            const auto near = [&](const QColor& color) {
                return std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                           std::abs(pixel.blue() - color.blue()) <
                       60;
            };
            width += near(colors::accent) || near(colors::ink);
        }
        return width;
    };
    // Each control is measured with the focus and again without it. The second count must be 0, so
    // a usual border in the accent or ink colour would fail as well.
    for (const Probe& probe : probes) {
        probe.control->setFocus();
        QCoreApplication::processEvents();
        EXPECT_GE(ring_width(probe), 2) << probe.control->metaObject()->className();
        probe.control->clearFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(ring_width(probe), 0) << probe.control->metaObject()->className();
    }
}

TEST(Theme, APasswordBoxShowsAStarForEachCharacter)
{
    QLineEdit box;
    box.setEchoMode(QLineEdit::Password);
    // The displayed text takes its mask character from the style, so the stars show that the style
    // in use supplies them, one for each of the five letters.
    box.setText("HERON");
    box.show();
    EXPECT_EQ(box.displayText(), "*****");
}

// The column C asks for a width of 1, less than the header lets a section shrink to. The others
// have to give way for the difference; otherwise the sections would add up to more than the
// viewport and bring up the horizontal scroll bar.
TEST(RowsView, FillsItsWidthExactlyWhenAColumnIsNarrowerThanTheHeaderAllows)
{
    RowsView view(
        "Orders",
        std::make_unique<ValueRows>(
            std::vector<Column>{{"Order Number", "order_num", 15}, {"C", "clrd", 1}, {"Comply Date", "complydate", 10}},
            std::vector<QVariantList>{{"2-103.11", true, QDate(2026, 1, 4)}}));
    view.resize(355, 200);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.horizontalHeader()->length(), view.viewport()->width());
    EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
}

} // namespace korvane::test

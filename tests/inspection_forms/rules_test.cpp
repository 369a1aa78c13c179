/*
 * Drives the rules screen through its widgets, as a user would, and checks what is selected,
 * enabled, printed or asked. The fixture writes the food rules into the rules table before it
 * builds the screen, and its helpers then look the text box and the word list up afresh on each
 * call. A question that a click will raise has to be announced with expect_not_found() before that
 * click.
 */
#include "inspecting.h"
#include "inspection_forms/rules/ui/viewers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>

namespace korvane::test {
namespace {

class RulesViewer : public testing::Test {
protected:
    void open(const QString& food_rules)
    {
        site.db().update("rules", Values{{"foodcode", food_rules}}, "1");
        screen = std::make_unique<TextScreen>(site, "rules", rules());
        show(*screen);
    }

    QPlainTextEdit& box() const { return find<QPlainTextEdit>(*screen); }
    QComboBox& words() const { return find<QComboBox>(*screen); }
    void search_for(const QString& text) const { type(*screen, "Text to search for:", text); }
    /// Where the selection begins after "Find".
    int next() const
    {
        click(*screen, "Find");
        return box().textCursor().selectionStart();
    }
    void expect_not_found(Answer answer) { site.user.expect_question("Search string not found.\nDo you", answer); }

    TestInstallation site;
    // Declared after site because the screen is built on it: members are destroyed in reverse
    // order, so the screen goes first.
    std::unique_ptr<TextScreen> screen;
};

TEST_F(RulesViewer, FindStepsThroughOverlappingOccurrencesAndAsksAtTheEnd)
{
    // Four letters, one position for the line break, two capitals and the full stop make 8
    // positions. The search starts out case sensitive, so aa is found at 0, 1 and 2 but not at 5;
    // answering no leaves the caret at the end, 8, and yes goes on from 0.
    open("aaaa\r\nAA.");
    search_for(" aa ");
    for (const int position : {0, 1, 2})
        EXPECT_EQ(next(), position);
    expect_not_found(Answer::no);
    EXPECT_EQ(next(), 8);
    expect_not_found(Answer::yes);
    EXPECT_EQ(next(), 0);

    click(*screen, "Case Sensitive Search");
    QTextCursor caret(box().document());
    caret.setPosition(3);
    box().setTextCursor(caret);
    // The click above lifted the case sensitivity, so from caret 3 the search passes the line
    // break at 4 and finds the capitals at 5.
    EXPECT_EQ(next(), 5);
    EXPECT_EQ(box().textCursor().selectedText(), "AA");

    search_for("absent");
    // Each yes starts again from the top and asks once more, so it takes a no to end the search.
    for (const Answer answer : {Answer::yes, Answer::yes, Answer::no})
        expect_not_found(answer);
    next();
}

TEST_F(RulesViewer, FindGoesOnFromAnOccurrenceWithANoBreakSpace)
{
    // The first match covers 0 to 3, with the no-break space at 2, and the second begins at 8
    // after " or ".
    open("41\u00a0F or 41 F");
    search_for("41 F");
    for (const int position : {0, 8})
        EXPECT_EQ(next(), position);
}

TEST_F(RulesViewer, TheSearchBoxNeedsATextAndRemembersItForItsOwnPage)
{
    open("Wash hands.");
    search_for("  \n");
    EXPECT_FALSE(is_enabled(*screen, "Find") || is_enabled(*screen, "Case Sensitive Search"));
    EXPECT_EQ(site.user.notices, QStringList{"Please specify some text to search for."});

    // The newline starts the search by itself, as no Find is clicked here.
    for (const char* typed : {"hands\n", "hand\n"})
        search_for(typed);
    EXPECT_EQ(box().textCursor().selectedText(), "hand");
    EXPECT_EQ(words().count(), 1);
    open_tab(*screen, "Lodging Rules");
    EXPECT_EQ(words().count(), 0);
}

TEST_F(RulesViewer, TheMenuCopiesTheSelectionAndPrintsAllFiveTexts)
{
    site.db().update("rules", Values{{"youth", "Count the campers."}}, "1");
    open("Wash hands.");
    search_for("hands\n");
    const auto items = box().findChild<QMenu*>("mnurules")->actions();
    items[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "hands");

    const QString printed = previewed_text([&] { items[1]->trigger(); });
    EXPECT_TRUE(printed.contains("Wash hands.") && printed.contains("Count the campers."));
    // The second print has to follow the table, which is empty by now, and not the text that was
    // printed before.
    site.db().execute("DELETE FROM rules");
    EXPECT_FALSE(previewed_text([&] { items[1]->trigger(); }).contains("Wash hands."));
}

TEST_F(RulesViewer, TheToolbarOpensItOnTheInspectionsKind)
{
    site.db().update("rules", Values{{"swplcode", "Fence the pool."}}, "1");
    OrderForm inspection(site, new_start(site, kind(KindId::pool)));
    show(inspection);
    in_dialog(
        "rulesfromtoolbar", [&] { click(inspection, "Rules"); },
        [](QWidget& viewer) {
            EXPECT_EQ(find<QPlainTextEdit>(viewer).toPlainText(), "Fence the pool.");
            click(viewer, "Close");
            EXPECT_FALSE(viewer.isVisible());
        });
}

} // namespace
} // namespace korvane::test

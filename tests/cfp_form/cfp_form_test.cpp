#include "cfp_form/core/cfp_calculation.h"
#include "cfp_form/layouts/fei_report_temp.h"
#include "cfp_form/ui/fei_form.h"
#include "support/driving.h"
#include "support/test_installation.h"

#include <QPlainTextEdit>

namespace korvane::test {
namespace {

Order issued(const QString& number, bool cos = false)
{
    return {.order_num = number, .ord_code = OrderCode::issued, .cos = cos};
}

Order carried(const QString& number, bool cleared = false)
{
    return {.order_num = number, .ord_code = cleared ? OrderCode::cleared : OrderCode::reissued, .clrd = cleared};
}

/// Counts the events of one type that reach an object.
class EventCounter : public QObject {
public:
    EventCounter(QObject& watched, QEvent::Type type) : type_(type) { watched.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == type_;
        return false;
    }

private:
    QEvent::Type type_;
};

/// The status, then "R" and "C" for the two marks.
QString marks(const CfpRecord& record, int number)
{
    const CfpItem& item = record.item(number);
    return cfp_status_text(item.status) + (item.repeat ? " R" : "") + (item.cos ? " C" : "");
}

} // namespace

TEST(CfpCalculation, OpenOrdersDecideTheItemsAndTheTotals)
{
    using namespace CfpStatus;
    struct Case {
        const CfpEdition& edition;
        std::vector<Order> orders;
        int item;
        int before;
        const char* after;
        int risks;
        int repeats;
    };
    const CfpEdition& now = cfp_edition_58();
    const CfpEdition& old = cfp_edition_56();
    Order struck = issued("2-501.11");
    struck.deleted = true;

    const Case cases[] = {
        {now, {struck, carried("2-501.11", true)}, 5, out, "IN", 0, 0},
        {now, {carried("2-501.11")}, 5, unmarked, "OUT R", 1, 1},
        {now, {issued("2-501.11      ")}, 5, in, "OUT", 1, 0},
        {now, {issued("2-201.12D  ", true)}, 4, unmarked, "IN C", 0, 0},
        {now, {issued("3-501.16A1")}, 21, not_applicable, "OUT", 1, 0},
        {now, {issued("3-501.16A1X")}, 21, not_applicable, "N/A", 0, 0},
        {now, {issued("4-702.11", true), issued("4-602.12")}, 16, in, "OUT", 1, 0},
        {now, {issued("4-702.11", true), issued("4-602.12", true)}, 16, in, "OUT C", 1, 0},
        {now, {issued("2-201.12D", true)}, 4, unmarked, "IN C", 0, 0},
        {now, {}, 26, out, "", 0, 0},
        {now, {}, 27, out, "IN", 0, 0},
        {now, {carried("7-101.11")}, 28, in, "OUT R", 0, 0},
        {now, {issued("4-204.112A")}, 56, not_observed, "IN", 0, 0},
        {old, {carried("1-101.01ZV")}, 2, not_applicable, "N/A R", 0, 1},
        {old, {issued("3-101.11")}, 13, unmarked, "OUT", 2, 0},
        {old, {}, 27, out, "", 0, 0},
        {old, {}, 30, out, "OUT", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        CfpRecord record{.risk_factors = 9, .repeat_factors = 9};
        record.item(c.item).status = c.before;
        calculate_cfp(record, {.past_orders = c.orders}, c.edition);
        EXPECT_EQ(marks(record, c.item), c.after);
        EXPECT_EQ(record.risk_factors, c.risks);
        EXPECT_EQ(record.repeat_factors, c.repeats);
    }
}

TEST(CfpEdition, EachOrderOfTheCatalogueBelongsToOneItemAndTheJudgedItemsAreOnTheScreen)
{
    TestInstallation site;
    QStringList listed;
    for (const CfpRule& rule : cfp_edition_58()) {
        listed << rule.orders.values() << rule.further_cos_orders.values();
        EXPECT_EQ(rule.status != StatusRule::automatic, find_judged_item(rule.item) != nullptr) << rule.item;
        EXPECT_FALSE(cfp_item_caption(rule.item).isEmpty()) << rule.item;
    }
    listed.sort();
    EXPECT_EQ(listed, site.db().texts("SELECT order_num FROM food_ord ORDER BY 1"));
}

TEST(FeiForm, IsCompletedFromTheKeyboardAndKeepsItsMarks)
{
    TestInstallation site;
    Inspection report{.current_insp = {.name = "Heron Diner"}, .current_orders = {issued("2-401.12")}};
    {
        FeiForm form(site, nullptr, report);
        show(form);
        EXPECT_TRUE(shows(form, "Out of Compliance"));
        find(form, "txt2").setFocus();
        QTest::keyClick(form.focusWidget(), Qt::Key_3); // item 2 has no third option
        while (form.focusWidget()->objectName().startsWith("txt")) {
            EXPECT_FALSE(is_enabled(form, "Print Preview"));
            const bool optional = QStringList{"txt25", "txt26"}.contains(form.focusWidget()->objectName());
            QTest::keyClick(form.focusWidget(), optional ? Qt::Key_Tab : Qt::Key_2);
        }
        type(form, "Food Recalls:", QString(80, u'r'));
        click(form, "Print Preview");
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    const CfpRecord& record = *report.fei_report;
    EXPECT_EQ(QStringList({marks(record, 2), marks(record, 6), marks(record, 7), marks(record, 25)}),
              QStringList({"N/A", "N/O", "OUT", ""}));
    EXPECT_EQ(record.food_recall.size(), 75);
    EXPECT_EQ(record.name, "Heron Diner");

    report.current_orders.clear();
    FeiForm again(site, nullptr, report);
    show(again);
    EXPECT_EQ(again.focusWidget(), &find(again, "txt7")); // the item whose order is gone wants a mark again
    EXPECT_FALSE(is_enabled(again, "Print Preview"));
    click(find(again, "Optiongroup07"), "IN");
    EXPECT_TRUE(is_enabled(again, "Print Preview"));
}

TEST(FeiForm, TheMarkingKeysGoOnToWhatIsLeftAndNeverTypeIntoTheRecalls)
{
    TestInstallation site;
    Inspection report;
    FeiForm form(site, nullptr, report);
    show(form);
    find(form, "txt2").setFocus();
    QTest::keyClick(form.focusWidget(), Qt::Key_Tab); // item 2 is left for later
    for (int press = 0; press < 60 && form.focusWidget()->objectName().startsWith("txt"); ++press)
        QTest::keyClick(form.focusWidget(), Qt::Key_1);
    EXPECT_EQ(form.focusWidget(), &find(form, "Print Preview"));
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(form.focusWidget(), Qt::Key_1);

    const CfpRecord& record = *report.fei_report;
    EXPECT_EQ(record.food_recall, "");
    EXPECT_EQ(QStringList({marks(record, 2), marks(record, 35)}), QStringList({"IN", "IN"}));
    EXPECT_TRUE(form.isVisible());
}

TEST(FeiForm, TheHelpFollowsTheItemAndEscOnlyHidesIt)
{
    TestInstallation site;
    Inspection report;
    FeiForm form(site, nullptr, report);
    show(form);
    auto* help = form.findChild<QWidget*>("cfp_help");

    find(form, "txt15").setFocus();
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "CFP Help #13");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&find(form, "Optiongroup02"), &enter); // its key has no text
    EXPECT_EQ(help->windowTitle(), "CFP Help #13");

    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(help->isVisible());
    // It stays above the screen that a click brings forward, and Ctrl+R brings it forward again wherever it was put.
    EXPECT_TRUE(help->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QTest::mouseClick(&find(form, "txt6"), Qt::LeftButton);
    const EventCounter raised(*help, QEvent::ZOrderChange);
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(help->isVisible());
    EXPECT_GT(raised.count, 0);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(form.isVisible());
}

TEST(CfpPage, IsOnePageHoweverFullItsFields)
{
    TestInstallation site;
    korvane::Setup setup = site.setup();
    setup.logo = picture_bytes();
    CfpRecord record;
    for (const FieldRef& field : record.fields()) {
        if (const Field& stored = table("fei_report").field(field.name); stored.type == FieldType::text)
            field.set(QString("Mnop ").repeated(20).left(stored.width));
    }
    calculate_cfp(record, {.current_orders = {issued("2-401.12"), issued("7-101.11")}});

    const Document page = cfp_page(setup, record, picture_bytes());
    ASSERT_EQ(page.sheets.size(), 1u);
    EXPECT_EQ(page.page_texts(0).count("OUT"), 2);
    EXPECT_EQ(blank_cfp_page(setup).sheets.size(), 1u);
}

} // namespace korvane::test

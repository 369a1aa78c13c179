/*
 * Works the whole food inspection screen as an inspector would, from choosing an establishment
 * through orders, readings and preview to the stored report and its archived PDF. The fixture
 * supplies a fresh installation and, through opened(), a screen for a new report. Most tests set
 * up records first, then act on named controls, and read the result from the screen, the database
 * or the PDF. Messages, questions and dialogs are arranged before the click that brings them up.
 */
#include "cfp_form/core/cfp_items.h"
#include "inspecting.h"
#include "inspection_forms/core/directory_listing.h"
#include "inspection_forms/ui/onbookmark.h"
#include "platform/paths.h"
#include "records/stored_report.h"
#include "widgets/picture_slot.h"
#include "widgets/rows_view.h"

#include <QSignalSpy>

namespace korvane::test {
namespace {

const Kind& food = kind(KindId::food);

struct FoodScreen : testing::Test {
    // Settings and establishments that a test needs from the start are stored before this call.
    // The screen belongs to the fixture, and a second call would destroy the first screen and
    // leave its reference dangling.
    OrderForm& opened()
    {
        screen = std::make_unique<OrderForm>(site, new_start(site, food));
        show(*screen);
        return *screen;
    }

    QString text(const QString& name) const { return find<QLineEdit>(*screen, name).text(); }

    TestInstallation site;
    // Declared after site, so it is destroyed first and does not outlive the installation it works
    // on.
    std::unique_ptr<OrderForm> screen;
};

} // namespace

TEST_F(FoodScreen, TakesAReportFromTheDirectoryToTheDatabase)
{
    update_setup(site.db(), {{"up_case", true}, {"option1", true}});
    site.add_licensed({.name = "Another"});
    // The name contains the same " ~ " that the tree puts between name and number, so the node
    // "Fish ~ Chips ~ 0000002" shows whether the two are still told apart.
    const Establishment diner = site.add_licensed({.name = "FISH ~ CHIPS", .certi_person = "Kim Lee"});
    site.db().insert("l_type", LicenceCategory{.estab = diner.estab, .category = "FBLM", .units = 3});
    site.add_report(KindId::food, diner, {.inspdate = {2026, 1, 5}},
                    {site.order(KindId::food, "2-501.11"), site.order(KindId::food, "6-501.12A")});
    OrderForm& form = opened();
    const QSignalSpy finished(&form, &Screen::finished);

    site.user.expect_message("You must choose an establishment for this report before printing.");
    click(form, "Print Report");
    // The readings are entered before any establishment is chosen. They are stored under number
    // 0000002 at the end, so the later selection has to reach them as well.
    in_dialog(
        "sanitizer_temp_form", [&] { click(form, "Temperatures and Sanitizers"); },
        [](QWidget& dialog) {
            find<QListWidget>(dialog, "Product").setCurrentRow(2);
            click(dialog, "Add");
            type(dialog, "Concentration", "12.5ppm");
            click(dialog, "Greater than");
            // This adds a second reading, in row 1, which is then marked deleted. One row, with
            // Iodine and ">", may be left in food_san.
            click(dialog, "Add");
            set_cell(dialog, "Current Sanitizer Data", 1, "Deleted", true);
            open_tab(dialog, "Equipment and Food Temperatures");
            click(dialog, "Add");
            type(dialog, "Details:", "Soup well");
            click(dialog, "Violation Issued?:");
        });

    open_tab(form, "License Directory");
    // The tree opens level by level, from county to city to establishment, so the nodes must be
    // clicked in this order.
    for (const char* node : {"ALDERMOOR   Total: 2", "Ashgrove", "Fish ~ Chips ~ 0000002"})
        click_node(form, "Establishments", node);
    site.user.expect_message("There are 2 outstanding orders");
    click(form, "Select Record");

    open_tab(form, "Standard Orders");
    type(form, "Comment:", "soup at 110");
    add_order(form, "3-501.16A1", [](QWidget& dialog) { click(dialog, "CBO Order"); });
    add_order(form, "4-601.11A");
    open_tab(form, "Browse/Edit");
    // Row 1 is 4-601.11A, the second order added. In the same way row 1 of the carried orders
    // below is 6-501.12A, behind 2-501.11.
    set_cell(form, "Current Orders", 1, "Delete", true);
    open_tab(form, "Clear Orders");
    set_cell(form, "Carried Orders", 1, "Clrd", true);
    open_tab(form, "General Comment");
    type(form, "General Comment", "Discussed cooling.");
    open_tab(form, "Inspection Details");
    // One day before today, so that the checks below can tell the day of the inspection from the
    // day of the work.
    type(form, "Date:", "6/14/2026");
    click(form, "Copy faxed");

    const QString previewed = print_through_cfp_form(form);
    const QString pdf = archived_text(site);
    // The preview and the archived PDF must agree. The order comment was typed in small letters
    // and is printed in capitals under these settings, while the general comment stays as typed.
    for (const char* wanted : {"SOUP AT 110", "issued on 01/05/2026 have NOT been corrected.", "> 12.5ppm", "Soup well",
                               "Discussed cooling.", "and faxed.", "Kim Lee", "FBLM-3", "Good Retail Practices"}) {
        EXPECT_TRUE(previewed.contains(wanted)) << wanted;
        EXPECT_TRUE(pdf.contains(wanted)) << wanted;
    }
    EXPECT_FALSE(previewed.contains("4-601.11A") || previewed.contains("6-501.12A"));

    // While the options dialog is open the screen must not have reported that it is finished; that
    // comes once, after the dialog.
    in_dialog(
        "options", [&] { save(site, form); }, [&](QWidget&) { EXPECT_EQ(finished.size(), 0); });
    EXPECT_EQ(finished.size(), 1);
    // The report stored during the setup took the number before this one.
    const Inspection saved = load_inspection(site.db(), food, "KR14261002").value();
    const InspectionHeader& header = saved.current_insp;
    EXPECT_EQ(std::tuple(header.tier1, header.tier2, header.tiernon, header.lic_cat),
              std::tuple(1, 1, 0, "FBSE,  FBLM-3"));
    ASSERT_EQ(numbers(saved.current_orders), QStringList{"3-501.16A1"});
    // The order takes the date of the inspection. Ticked as CBO, it is stored without a date to
    // comply by.
    EXPECT_EQ(saved.current_orders[0].inspdate, QDate(2026, 6, 14));
    EXPECT_EQ(saved.current_orders[0].complydate, QDate());
    // A cleared order keeps the date of its first issue, 5 January, and its clearing is dated
    // today, the 15th, not the 14th of the inspection.
    EXPECT_EQ(site.count("food_det", "ord_code = '3' AND clrd AND clrdate = '2026-06-15' AND inspdate = '2026-01-05'"),
              1);
    EXPECT_EQ(site.db().texts("SELECT e_num || product || operator FROM food_san"), QStringList{"0000002Iodine>"});
    EXPECT_EQ(site.count("foodtemp", "violation AND e_num = '0000002'"), 1);
    EXPECT_EQ(saved.fei_report->insp_date, QDate(2026, 6, 14));
    EXPECT_EQ(std::pair(saved.fei_report->risk_factors, saved.fei_report->repeat_factors), std::pair(2, 1));
}

TEST_F(FoodScreen, CountsAnEstablishmentEnteredTwiceOnceInItsCounty)
{
    const Establishment diner = site.add_licensed({.name = "Diner"});
    site.add_licensed({.name = "Cafe"});
    // Both copies share the number of the first Diner. The identical one is not counted unless
    // doubles are asked for, but "Diner & Grill" differs and counts either way: 3 of the 4 rows,
    // or all 4.
    for (const char* name : {"Diner", "Diner & Grill"}) { // the second copy says something else
        site.db().execute("INSERT INTO licenz (estab, name, city, cnty_code) SELECT estab, ?, city, cnty_code"
                          " FROM licenz WHERE rowid = ?",
                          {name, diner.rowid});
    }
    const auto county = [&](bool with_doubles) {
        return DirectoryListing(site.db(), Directory::licensed, with_doubles).counties().at(0).text;
    };
    EXPECT_EQ(county(false), "ALDERMOOR   Total: 3");
    EXPECT_EQ(county(true), "ALDERMOOR   Total: 4");
}

TEST_F(FoodScreen, SelectsNothingFromAnEmptyDirectory)
{
    // The one establishment is non-licensed, so the licensed directory shown first is empty and
    // selecting there must change nothing.
    const Establishment stand = site.add_non_licensed();
    site.add_report(KindId::lodging, stand);
    OrderForm& form = opened();
    click(form, "Select Record");
    EXPECT_EQ(form.windowTitle(), "Food & Beverage Inspection For:");

    // The recall list offers the stand because it has a report, but the search runs in the
    // directory that is open, and that is the licensed one.
    site.user.expect_message("Establishment not found in selected licensed records.");
    choose(form, "Recall:", stand.name + "   " + stand.estab);
    open_tab(form, "Non-License Directory");
    // Editing is possible only once a record is selected. The new name must then appear both in
    // the title and in the tree.
    EXPECT_FALSE(is_enabled(form, "Edit Record"));
    click(form, "Select Record");
    in_dialog(
        "edit_license", [&] { click(form, "Edit Record"); }, [](QWidget& dialog) { type(dialog, "name", "Renamed"); });
    EXPECT_EQ(form.windowTitle(), "Food & Beverage Full Inspection: Renamed");
    click_node(form, "Establishments", "Renamed ~ N000001");
}

TEST_F(FoodScreen, AReportSelectedAgainAfterItsPreviewCanStillBeSavedAndFilesItsPdfAnew)
{
    site.add_licensed({.name = "Cafe"});
    site.add_licensed({.name = "Diner"});
    OrderForm& form = opened();
    for (const char* node : {"ALDERMOOR   Total: 2", "Ashgrove", "Cafe ~ 0000001"})
        click_node(form, "Establishments", node);
    click(form, "Select Record");
    print_through_cfp_form(form);
    // The path is made of county and city, and the file name of the report's number and the
    // establishment's.
    EXPECT_EQ(archived(site), QStringList{"Aldermoor/Ashgrove/FKR14261001_0000001.pdf"});

    click_node(form, "Establishments", "Diner ~ 0000002");
    click(form, "Select Record");
    // The filed PDF names the cafe, so selecting the diner removes it. Saving files a new one
    // under the same report number without another preview.
    EXPECT_EQ(archived(site), QStringList());
    save(site, form);
    EXPECT_EQ(site.count("foodinsp", "licennum = '0000002'"), 1);
    EXPECT_EQ(archived(site), QStringList{"Aldermoor/Ashgrove/FKR14261001_0000002.pdf"});
    EXPECT_TRUE(archived_text(site).contains("Diner"));
}

TEST_F(FoodScreen, StoresAndPrintsTheCfpFormOfTheOrdersAsSavedWhateverChangedSinceThePreview)
{
    struct Item {
        int number;
        int status;
        bool repeat;
    };
    struct Case {
        const char* what;
        std::function<void(OrderForm&)> change;
        std::vector<Item> items; ///< Items 21 (judged), 49 and 55, as stored and printed.
        bool asked_again = false;
    };
    // Item 21 follows from the new order 3-501.16A1. Items 49 and 55 follow from the carried
    // orders 4-602.13 and 6-501.11 and are therefore marked as repeated.
    const std::vector<Case> cases = {
        {"nothing",
         [](OrderForm&) {},
         {{21, CfpStatus::out, false}, {49, CfpStatus::out, true}, {55, CfpStatus::out, true}}},
        {"another establishment selected",
         [](OrderForm& form) {
             // The diner has no earlier report, so both carried orders go and their items return
             // to compliance, while the new order stays and keeps item 21 out.
             open_tab(form, "License Directory");
             click_node(form, "Establishments", "Diner ~ 0000002");
             click(form, "Select Record");
         },
         {{21, CfpStatus::out, false}, {49, CfpStatus::in, false}, {55, CfpStatus::in, false}}},
        {"a carried order cleared",
         [](OrderForm& form) {
             open_tab(form, "Clear Orders");
             set_cell(form, "Carried Orders", 1, "Clrd", true); // 6-501.11
         },
         {{21, CfpStatus::out, false}, {49, CfpStatus::out, true}, {55, CfpStatus::in, false}}},
        // Item 21 is the inspector's to judge once no order puts it out, so the save asks for it.
        {"the order of a judged item deleted",
         [](OrderForm& form) {
             open_tab(form, "Browse/Edit");
             set_cell(form, "Current Orders", 0, "Delete", true);
         },
         {{21, CfpStatus::not_applicable, false}, {49, CfpStatus::out, true}, {55, CfpStatus::out, true}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case saves a report, so each gets its own installation and the same report numbers
        // again.
        TestInstallation site;
        update_setup(site.db(), {{"fei_form", true}});
        const Establishment cafe = site.add_licensed({.name = "Cafe"});
        site.add_licensed({.name = "Diner"});
        // Stored in this order but listed by number, which puts 6-501.11 in row 1, where one of
        // the cases clears it.
        site.add_report(KindId::food, cafe, {.inspdate = {2026, 1, 5}},
                        {site.order(KindId::food, "6-501.11"), site.order(KindId::food, "4-602.13")});
        // Kept in a variable because its report number is needed to load the saved report once the
        // form has closed.
        const InspectionStart start = new_start(site, food);
        OrderForm form(site, start);
        show(form);
        for (const char* node : {"ALDERMOOR   Total: 2", "Ashgrove", "Cafe ~ 0000001"})
            click_node(form, "Establishments", node);
        site.user.expect_message("There are 2 outstanding orders");
        click(form, "Select Record");
        open_tab(form, "Standard Orders");
        add_order(form, "3-501.16A1");
        print_through_cfp_form(form);

        c.change(form);
        site.user.expect_question("Do you want to save this report?", Answer::yes);
        if (!c.asked_again) {
            click(form, "Close");
        } else {
            site.user.expect_message("The CFP form has items without a status.");
            // The preview opens from inside the dialog, which opens from inside the closing. The
            // outer call must therefore already be waiting for the preview before the dialog is
            // driven.
            previewed_text([&] {
                in_dialog(
                    "fei_form", [&] { click(form, "Close"); },
                    [](QWidget& cfp) {
                        click(find(cfp, "Optiongroup21"), "N/A");
                        click(cfp, "Print Preview");
                    });
            });
        }

        const auto saved = load_inspection(site.db(), food, start.lcrptnum);
        ASSERT_TRUE(saved && saved->fei_report);
        const CfpRecord& stored = *saved->fei_report;
        const QString pdf = archived_text(site).simplified();
        for (const Item& item : c.items) {
            EXPECT_EQ(stored.item(item.number).status, item.status) << item.number;
            EXPECT_EQ(stored.item(item.number).repeat, item.repeat) << item.number;
            // Builds the line as printed: number, status, caption and an X for a repeated item.
            // The text of the PDF was simplified, so single blanks are enough to match it.
            const QString line =
                QString("%1 %2 %3%4")
                    .arg(item.number)
                    .arg(cfp_status_text(item.status), cfp_item_caption(item.number), item.repeat ? " X" : "");
            EXPECT_TRUE(pdf.contains(line)) << line.toStdString();
        }
        EXPECT_EQ(stored.estab, saved->current_insp.licennum);
        // The order behind item 21 is the only new one, so the sentence may be printed only where
        // that item is no longer out.
        EXPECT_EQ(pdf.contains("No new orders were issued"), stored.item(21).status != CfpStatus::out);
    }
}

TEST_F(FoodScreen, AReportWhoseCfpFormTheSaveAskedForIsSavedOnlyOnceItIsPreviewedWithIt)
{
    update_setup(site.db(), {{"fei_form", true}});
    site.add_licensed({.name = "Cafe"});
    OrderForm& form = opened();
    click(form, "Select Record");
    open_tab(form, "Standard Orders");
    add_order(form, "3-501.16A1"); // puts item 21 out of compliance
    print_through_cfp_form(form);
    open_tab(form, "Browse/Edit");
    set_cell(form, "Current Orders", 0, "Delete", true); // and item 21 is the inspector's to judge again

    // The three attempts to save differ only in the message that is expected and in what is done
    // in the CFP form. The report stays open between them, so what one attempt marks is there for
    // the next.
    const auto close_with_cfp_form = [&](const QString& asked, const std::function<void(QWidget&)>& drive) {
        site.user.expect_question("Do you want to save this report?", Answer::yes);
        site.user.expect_message(asked);
        in_dialog(
            "fei_form", [&] { click(form, "Close"); }, drive);
    };
    // The inspector marks the item as asked but leaves the form without a preview, and tries once more.
    close_with_cfp_form("The CFP form has items without a status.", [](QWidget& cfp) {
        click(find(cfp, "Optiongroup21"), "N/A");
        click(cfp, "Close");
    });
    // The mark from the first attempt has been kept, so the complaint is now about the missing
    // preview and no longer about an item without a status.
    close_with_cfp_form("The report has not been previewed", [](QWidget& cfp) { click(cfp, "Close"); });
    // The condition "1" holds for every row: two refused attempts have stored no report at all.
    EXPECT_EQ(site.count("foodinsp", "1"), 0);

    const QString previewed = previewed_text([&] {
        // Previewing from within the form is what lets the closing go on and save the report.
        close_with_cfp_form("The report has not been previewed", [](QWidget& cfp) { click(cfp, "Print Preview"); });
    });
    EXPECT_TRUE(previewed.simplified().contains("21 N/A " + cfp_item_caption(21))) << previewed;
    const auto saved = load_inspection(site.db(), food, "KR14261001");
    ASSERT_TRUE(saved && saved->fei_report);
    EXPECT_EQ(saved->fei_report->item(21).status, CfpStatus::not_applicable);
}

TEST_F(FoodScreen, GoesToASearchResultAndEditsItsCategories)
{
    site.add_licensed();
    // Added second, so that finding it cannot be mistaken for the establishment that is shown at
    // the start.
    const Establishment bakery = site.add_licensed({.name = "Bakery"});
    OrderForm& form = opened();
    open_tab(form, "General Comment");
    // The search works from any page, here from the comments, and does not mind the case of
    // letters.
    in_dialog(
        "search_results", [&] { type(form, "Search", "bAKE\n"); },
        [](QWidget& results) {
            auto& found = find<RowsView>(results);
            QTest::mouseClick(found.viewport(), Qt::LeftButton, {}, found.visualRect(found.currentIndex()).center());
        });
    EXPECT_EQ(text("Estab ID:"), bakery.estab);

    open_tab(form, "License Information");
    // The cell is written to the database at once, for the bakery only, without the report being
    // saved.
    set_cell(form, "License categories", 0, "Units", 4);
    EXPECT_EQ(site.db().texts("SELECT estab FROM l_type WHERE units = 4"), QStringList{bakery.estab});
}

TEST_F(FoodScreen, KeepsTheLockedChoicesFromOrderToOrder)
{
    OrderForm& form = opened();
    // Gives the date followed by every ticked box, with the & of the keyboard shortcuts removed,
    // so one comparison also catches a box that should not be ticked.
    const auto ticked = [](QWidget& dialog) {
        QStringList boxes = {find<QLineEdit>(dialog, "Comply By Date:").text()};
        for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            if (box->isChecked())
                boxes << box->text().remove(u'&');
        }
        return boxes.join(", ");
    };
    add_order(form, "2-101.11", [](QWidget& dialog) {
        // The lock can be set only after the order is marked as COS.
        EXPECT_FALSE(is_enabled(dialog, "Lock COS \"On\""));
        click(dialog, "Lock Date");
        type(dialog, "Comply By Date:", "7/1/26");
        click(dialog, "COS Order");
        click(dialog, "Lock COS \"On\"");
    });
    add_order(form, "2-101.11", [&](QWidget& dialog) {
        EXPECT_EQ(ticked(dialog), "07/01/2026, Lock Date, COS Order, Lock COS \"On\"");
        // CBO excludes COS: ticking it takes away both the COS mark and its lock, while the locked
        // date stays.
        click(dialog, "CBO Order");
        EXPECT_EQ(ticked(dialog), "07/01/2026, Lock Date, CBO Order");
        click(dialog, "Lock Date");
    });
    // With no lock left, the third dialog starts from today's date and no ticks. CBO itself has no
    // lock and is not carried over either.
    add_order(form, "2-101.11", [&](QWidget& dialog) { EXPECT_EQ(ticked(dialog), "06/15/2026"); });
    // The same number may be ordered more than once.
    EXPECT_EQ(find<QListWidget>(form, "lstOrders").count(), 3);
}

TEST_F(FoodScreen, ListsTheOrdersInOneColumnWhicheverAreMarkedDeleted)
{
    OrderForm& form = opened();
    for (const char* number : {"2-101.11", "2-102.11", "2-103.11"})
        add_order(form, number);
    open_tab(form, "Browse/Edit");
    set_cell(form, "Current Orders", 1, "Delete", true);

    // Where each order's number begins: its first pixel of ink, which the red mark beside it does not count as.
    auto& list = find<QListWidget>(form, "lstOrders");
    const QImage shown = list.grab().toImage();
    const qreal scale = shown.devicePixelRatio();
    QList<int> starts;
    for (int row = 0; row < list.count(); ++row) {
        // The item's rectangle is relative to the viewport, but the picture includes the list's
        // frame, so it is moved by the viewport's position.
        const QRect place = list.visualItemRect(list.item(row)).translated(list.viewport()->pos());
        int start = -1;
        for (int x = place.left(); x <= place.right() && start < 0; ++x) {
            for (int y = place.top(); y <= place.bottom() && start < 0; ++y) {
                // The picture is in device pixels and the loops count logical ones, which differ
                // on a scaled display.
                const QColor pixel = shown.pixelColor(QPoint(x, y) * scale);
                // All three channels must be dark. The red mark has a strong red channel and so is
                // passed over.
                if (pixel.red() < 100 && pixel.green() < 100 && pixel.blue() < 100)
                    start = x;
            }
        }
        starts << start;
    }
    // Guards the comparison below, since three rows without any ink would all give -1 and count as
    // equal.
    EXPECT_GT(starts.value(0), 0);
    EXPECT_EQ(starts, QList<int>(3, starts.value(0)));
}

TEST_F(FoodScreen, TakesNoLongerACommentForAnOrderThanIsStored)
{
    OrderForm& form = opened();
    open_tab(form, "Standard Orders");
    type(form, "Comment:", QString(300, u'x'));
    EXPECT_EQ(find<QPlainTextEdit>(form, "Comment:").toPlainText(), QString(254, u'x'));
}

TEST_F(FoodScreen, AddsNoOrderWithAnotherDateThanWasTyped)
{
    OrderForm& form = opened();
    add_order(form, "2-101.11", [](QWidget& dialog) {
        dialog.activateWindow(); // only then does the focus come and go
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
        type(dialog, "Comply By Date:", "2/30/2027");
        // The click goes to the dialog's window at the place of the button, so that Qt moves the
        // focus as it does for a user and the date field is left before OK acts.
        const QWidget& ok = find(dialog, "OK");
        const QPoint place = ok.mapTo(&dialog, ok.rect().center());
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, place);
        EXPECT_TRUE(dialog.isVisible());
        // Enter must be refused as well. The field then shows today's date, selected, so that the
        // next typing replaces it.
        type(dialog, "Comply By Date:", "2/30/2027\n");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(find<QLineEdit>(dialog, "Comply By Date:").selectedText(), "06/15/2026");
    });
}

TEST_F(FoodScreen, TurnsItsPagesFromTheKeyboard)
{
    const Establishment diner = site.add_licensed();
    site.add_report(KindId::food, diner, {.inspdate = {2026, 1, 5}}, {site.order(KindId::food, "2-501.11")});
    OrderForm& form = opened();
    // Sends the key to whatever has the focus and returns the name of the control that has it
    // afterwards, so a chain of calls follows the focus.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form.focusWidget(), key, modifiers);
        return form.focusWidget()->accessibleName();
    };
    EXPECT_EQ(form.focusWidget()->accessibleName(), "Establishments");
    site.user.expect_message("There is 1 outstanding order");
    click(form, "Select Record");

    EXPECT_EQ(press(Qt::Key_F, Qt::ControlModifier), "Search");
    QStringList entries;
    // There are eight pages. The first turn gives Establishments and the ninth gives it again, so
    // the turning wraps round.
    for (int turn = 0; turn < 9; ++turn)
        entries << press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(entries.join(", "), "Establishments, License categories, Date:, Locate for..., General Comment, "
                                  "Previous COS, Current Orders, Carried Orders, Establishments");

    // Going back from the first page leads to the last, the carried orders, where the space bar
    // clears the current one with today's date.
    press(Qt::Key_PageUp, Qt::ControlModifier);
    press(Qt::Key_Space);
    EXPECT_EQ(text("Clr:"), "06/15/2026");
}

TEST_F(FoodScreen, FindsAndBookmarksOrders)
{
    // Both bookmarks have the same caption, so only the order number shows that the second entry
    // leads to its own order.
    site.db().execute(
        "UPDATE food_ord SET bookmark = 1, book_desc = 'Same' WHERE order_num IN ('2-101.11', '2-501.11')");
    site.db().update("food_ord", {{"desc", "Repair the steam table."}}, "order_num >= '3-501.16A1'");
    update_setup(site.db(), {{"showsplash", true}});
    OrderForm& form = opened();
    click(form, "Bookmarks");
    auto& bookmarks = find<QTreeWidget>(form, "Bookmark Tree");
    bookmarks.setCurrentItem(bookmarks.topLevelItem(1));
    EXPECT_EQ(text("Order #:"), "2-501.11");

    // A search for blanks counts as finding nothing, where otherwise it might match every text.
    site.user.expect_message("Search item not found.");
    type(form, "Locate for...", " \n");
    // Capitals find the text written in small letters, unlike on the screen for editing bookmarks.
    type(form, "Locate for...", "STEAM TAB\n");
    auto& results = find<QComboBox>(form, "Results");
    results.hidePopup();
    EXPECT_EQ(text("Order #:"), "3-501.16A1");
    // The list shows each result's order number beside its text, which many orders share.
    ASSERT_GT(results.count(), 1);
    EXPECT_EQ(results.model()->index(0, 0).data().toString(), "3-501.16A1");
    EXPECT_NE(results.model()->index(1, 0).data().toString(), "3-501.16A1");
    click(form, "End");

    site.user.expect_message("apostrophes");
    site.user.expect_message("quotation marks");
    type(form, "book_desc", "\"it's\"\n");
    click(form, "Bookmark");
    // The bookmark is set although its caption was refused; the caption stays empty.
    EXPECT_EQ(site.count("food_ord", "order_num = '3-501.16A1' AND bookmark AND book_desc = ''"), 1);
    type(form, "book_desc", "Hot holding");
    // Moving to another bookmark stores the typed caption without Enter, and it must go to the
    // order just left, not to the one now shown.
    bookmarks.setCurrentItem(bookmarks.topLevelItem(0));
    EXPECT_EQ(site.db().texts("SELECT order_num FROM food_ord WHERE book_desc = 'Hot holding'"),
              QStringList{"3-501.16A1"});
}

TEST_F(FoodScreen, TheResultsOfASearchGoWhenTheTreeShowsAnotherOrder)
{
    site.db().update("food_ord", {{"desc", "Repair the steam table."}}, "order_num >= '3-501.16A1'");
    OrderForm& form = opened();
    open_tab(form, "Standard Orders");
    type(form, "Locate for...", "STEAM TAB\n");
    auto& results = find<QComboBox>(form, "Results");
    results.hidePopup();
    results.setCurrentIndex(1);
    // Changing the index from code does not emit activated, which Qt sends only for a user's
    // choice, so the signal is sent by hand.
    emit results.activated(1);
    const QString result = text("Order #:");
    click_node(form, "Order Tree", result); // the same order: the results stay
    EXPECT_TRUE(results.isVisible());

    click_node(form, "Order Tree", "2-501.11");
    EXPECT_EQ(text("Order #:"), "2-501.11");
    EXPECT_FALSE(results.isVisible()) << "it would still name " << result.toStdString();
    EXPECT_TRUE(is_enabled(form, "Find"));
    // Only the results go. The text searched for remains, so the search can be repeated.
    EXPECT_EQ(find<QComboBox>(form, "Locate for...").currentText(), "STEAM TAB");
}

TEST_F(FoodScreen, TheOrderTreesShowTheirLongTextsWhole)
{
    site.db().execute("UPDATE food_ord SET bookmark = 1, book_desc = 'Keep hands and exposed arms clean here'"
                      " WHERE order_num = '2-301.11'");
    OrderForm& form = opened();
    for (const auto& [name, option] : {std::pair("Order Tree", "All Orders"), {"Bookmark Tree", "Bookmarks"}}) {
        click(form, option);
        auto& tree = find<QTreeWidget>(form, name);
        // Items inside closed branches have no rectangle to measure.
        tree.expandAll();
        QStringList cut;
        for (QTreeWidgetItemIterator node(&tree); *node; ++node) {
            const QRect place = tree.visualItemRect(*node);
            // The width left for the text: the item without its icon, if it has one, and without
            // 12 pixels of margin.
            const int room = place.width() - ((*node)->icon(0).isNull() ? 0 : tree.iconSize().width()) - 12;
            const QString text = (*node)->text(0);
            // Wraps the text to that width and compares the height it needs with the height the
            // row has. Texts that do not fit are collected, so a failure names them all.
            if (tree.fontMetrics().boundingRect(QRect(0, 0, room, 0), Qt::TextWordWrap, text).height() > place.height())
                cut << text;
        }
        EXPECT_EQ(cut, QStringList()) << name;
    }
}

TEST_F(FoodScreen, OffersTheBookmarksAsAMenu)
{
    // The caption with the & goes to 6-301.11, the higher number. It still comes first in the
    // menu, which is sorted by caption, and the notice must show the & once and plainly.
    site.db().execute("UPDATE food_ord SET bookmark = 1, book_desc = iif(tier = '1', 'Zest', 'Soap & Towels')"
                      " WHERE order_num IN ('2-101.11', '6-301.11')");
    QMenuBar bar;
    QString chosen;
    const QMenu* menu = onbookmark(site, bar, food, [&](const CatalogueOrder& order) { chosen = order.order_num; });
    ASSERT_EQ(menu->actions().size(), 2);
    menu->actions().first()->trigger();
    EXPECT_EQ(chosen, "6-301.11");
    EXPECT_EQ(site.user.notices, QStringList{"You chose Soap & Towels"});
}

TEST_F(FoodScreen, ChangesThePickListsOnlyOnPurpose)
{
    OrderForm& form = opened();
    const int before = site.count("san_items");
    in_dialog(
        "sanitizer_temp_form", [&] { click(form, "Temperatures and Sanitizers"); },
        [&](QWidget& dialog) {
            // Nothing has been picked yet, so this must delete nothing.
            click(dialog, "Delete Product From List");
            // Of the four answers only "Ozone" is a real item. The prompt's own words, a blank and
            // "Canceled" must not reach the list, so it grows by one.
            for (const char* answer : {"Item Name", " ", "Canceled", "Ozone"}) {
                site.user.expect_input("Type Item Here:", answer);
                click(dialog, "Add Product To List");
            }
            EXPECT_EQ(site.count("san_items"), before + 1);
            // The item just added is the one that goes. The two counts after the dialog show that
            // Ozone is gone and that nothing else went with it.
            click(dialog, "Delete Product From List");
        });
    EXPECT_EQ(site.count("san_items", "item_desc <> 'Ozone'"), before);
    EXPECT_EQ(site.count("san_items"), before);
}

TEST_F(FoodScreen, APickedItemGoesToTheNextReadingAndNeverReplacesOneAlreadyGiven)
{
    OrderForm& form = opened();
    in_dialog(
        "sanitizer_temp_form", [&] { click(form, "Temperatures and Sanitizers"); },
        [&](QWidget& dialog) {
            open_tab(dialog, "Equipment and Food Temperatures");
            auto& items = find<QListWidget>(dialog, "Process/Item");
            // Picks with a real mouse click, since the behaviour hangs on the user's action. The
            // item is scrolled into view first, because a click outside the viewport would miss
            // it.
            const auto pick = [&](const QString& text) {
                QListWidgetItem* item = items.findItems(text, Qt::MatchExactly).value(0);
                ASSERT_TRUE(item) << text.toStdString();
                items.scrollToItem(item);
                QTest::mouseClick(items.viewport(), Qt::LeftButton, {}, items.visualItemRect(item).center());
            };
            const auto products = [&] {
                return column_texts(find<RowsView>(dialog, "Current Temperature Data"), "Item");
            };

            pick("Cooking");
            click(dialog, "Add");
            type(dialog, "Temperature:", "165");
            // The reading for Cooking has its item already, so this pick waits and is used by the
            // next Add.
            pick("Cooling");
            EXPECT_EQ(products(), QStringList{"Cooking"});
            click(dialog, "Add");
            EXPECT_EQ(products(), (QStringList{"Cooking", "Cooling"}));

            site.user.expect_input("Type Item Here:", "Soup Well");
            // Adding an item to the pick list must leave the readings as they are, too.
            click(dialog, "Add Product To List");
            EXPECT_EQ(products(), (QStringList{"Cooking", "Cooling"}));

            // A reading added before anything was picked takes the first pick.
            items.clearSelection();
            click(dialog, "Add");
            pick("Cold Holding");
            EXPECT_EQ(products(), (QStringList{"Cooking", "Cooling", "Cold Holding"}));
            // The reading took Cold Holding from the first pick, and a second pick no longer
            // changes it.
            pick("Cooking");
            EXPECT_EQ(products(), (QStringList{"Cooking", "Cooling", "Cold Holding"}));

            // On purpose, in the list.
            set_cell(dialog, "Current Temperature Data", 0, "Item", "Display Cooler");
            EXPECT_EQ(products(), (QStringList{"Display Cooler", "Cooling", "Cold Holding"}));
        });
}

TEST_F(FoodScreen, TakesOnlyASignatureThatWasJustGiven)
{
    OrderForm& form = opened();
    open_tab(form, "Inspection Details");
    const auto is_signed = [&] { return !static_cast<Picture&>(find(form, "Digital Signature")).image().isNull(); };
    const QString picture = site.root.filePath("mysig.jpg");

    // The program is looked for on disk before it is run. An empty file is enough below, since the
    // fake desktop answers for the run.
    site.user.expect_message("Cannot find the signing program.");
    click(form, "Sign Here");
    write_file(site.disk(), site.root.filePath("penmark.exe"), "");
    // A picture left from earlier lies ready, and the run succeeds without writing one. The old
    // picture must not be taken for a signature.
    write_file(site.disk(), picture, picture_bytes());
    site.fake_desktop.on_run = [](const QString&) { return true; };
    click(form, "Sign Here");
    EXPECT_FALSE(is_signed());

    // Now the run itself writes the picture, with the same bytes as before, so it is the writing
    // during the run that counts and not a different content.
    site.fake_desktop.on_run = [&](const QString&) {
        write_file(site.disk(), picture, picture_bytes());
        return true;
    };
    click(form, "Sign Here");
    EXPECT_TRUE(is_signed());
}

} // namespace korvane::test

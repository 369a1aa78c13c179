/*
 * Follows an inspection from its record through finalize to the laid-out document and checks the
 * result at each stage. The first tests compare the sorted orders, counts and texts of a live run
 * with those of a reprint; later ones render pages and read the text back from a preview, a PDF or
 * the document itself. Most reports are built in memory, and the database comes in where stored
 * records or setup switches matter.
 */
#include "printing/output.h"
#include "records/stored_report.h"
#include "report_programs/inspection_report/layouts/inspection_report.h"
#include "report_programs/inspection_report/ui/report_preview.h"
#include "support/driving.h"
#include "support/peers.h"
#include "support/test_installation.h"

namespace korvane::test {
namespace {

/// What the report prints under each of `labels`, from its first page.
QStringList printed_under(const Document& document, const QStringList& labels)
{
    // A label's value is taken to be the text right after it. A label that is absent or last
    // yields "(missing)", so the comparison fails with a readable value instead of reading past
    // the end.
    const QStringList lines = document.page_texts(0);
    QStringList values;
    for (const QString& label : labels) {
        const qsizetype place = lines.indexOf(label);
        values << (place >= 0 && place + 1 < lines.size() ? lines[place + 1] : "(missing)");
    }
    return values;
}

QString numbers(const std::vector<Order>& orders)
{
    QString all;
    for (const Order& order : orders)
        all += order.order_num;
    return all;
}

} // namespace

TEST(InspectionReport, SortsAndCountsTheOpenOrders)
{
    const QDate early(2025, 3, 1), late(2026, 1, 5);
    // x is deleted and y is cleared, so neither may show up in a list or a count; y's date of 2020
    // would otherwise become the start of the range in the past comment.
    const Inspection report{.kind = &kind(KindId::food),
                            .current_orders = {{.order_num = "d", .tier = "3"},
                                               {.order_num = "e", .tier = "2"},
                                               {.order_num = "c"},
                                               {.order_num = "f", .tier = "1"},
                                               {.order_num = "x", .tier = "1", .deleted = true}},
                            .past_orders = {{.order_num = "p", .inspdate = late, .tier = "2"},
                                            {.order_num = "q", .inspdate = late, .tier = "1"},
                                            {.order_num = "r", .inspdate = early, .tier = "3"},
                                            {.order_num = "y", .inspdate = {2020, 1, 1}, .clrd = true, .tier = "1"}}};

    const FinalReport live = finalize(report);
    // A live run puts c, the order without a tier, between tier 2 and tier 3; a reprint puts it
    // last.
    EXPECT_EQ(numbers(live.current_orders_final), "fecd");
    EXPECT_EQ(numbers(finalize(report, ReportRun::reprint).current_orders_final), "fedc");
    // Past orders go by date first and by tier within a date: r of 2025, then q (1) and p (2) of
    // 2026.
    EXPECT_EQ(numbers(live.past_orders_final), "rqp");
    // Current and past orders are counted together: f and q, then e and p, and in the third count
    // c, d and r, so tier 3 and no tier share it.
    EXPECT_EQ(std::tuple(live.pa_count, live.pb_count, live.pnone_count), std::tuple(2, 2, 3));
    EXPECT_EQ(live.zpast_comment,
              "The following orders previously issued between 03/01/2025 and 01/05/2026 have NOT been corrected.");
}

TEST(InspectionReport, WritesTheEstablishmentsTexts)
{
    const Inspection report{.kind = &kind(KindId::mhrc),
                            .current_insp = {.sub_num = 2,
                                             .sub_desc = "Kitchen",
                                             .inspdate = {2026, 6, 1},
                                             .insptype = "5",
                                             .name = "Main Cafe",
                                             .addr1 = "1 Elm",
                                             .city = "OAK FALLS",
                                             .state = "ZV",
                                             .zip = "59001",
                                             .cnty_code = "07",
                                             .county = "NORTH RIVER"},
                            .zinspection_type = "Partial-NOO"};
    const FinalReport live = finalize(report);
    const FinalReport reprint = finalize(report, ReportRun::reprint);
    // State and ZIP code stand together without a space, and the county changes from capitals to
    // mixed case while the city keeps its capitals.
    EXPECT_EQ(live.zaddress_block, "Main Cafe - Kitchen\n1 Elm\nOAK FALLS, ZV59001\nNorth River County, 07");
    EXPECT_EQ(live.doc_title + '|' + live.subject, "Main Cafe-Kitchen|Partial-NOO Inspection - DOI: 06/01/2026");
    // A reprint leaves Kitchen out of the title and the -NOO ending out of the subject.
    EXPECT_EQ(reprint.doc_title + '|' + reprint.subject, "Main Cafe|Partial Inspection - DOI: 06/01/2026");
}

TEST(InspectionReport, ReprintsLongTextsWholeAndWhatTheSetupAsksFor)
{
    TestInstallation site;
    const Establishment diner = site.add_licensed({.cnty_code = "??"});
    site.db().insert("estab_info", EstabInfo{.estab = diner.estab, .info = "Ring at the back"});
    const QString long_text = QString("word ").repeated(2000);
    const auto header = site.add_report(KindId::food, diner, {.comment = long_text + "Omega"},
                                        {{.order_num = "1", .ord_desc = long_text + "Finis"}});
    site.db().insert("fei_report", CfpRecord{.rptnumber = header.rptnumber});
    // The report is loaded once, before the switches change, so what differs between the two
    // rounds below comes from the setup and the print flag as they stand when the report is
    // printed.
    const Inspection stored = load_inspection(site.db(), kind(KindId::food), header.rptnumber).value();

    for (const bool wanted : {true, false}) {
        update_setup(site.db(), {{"fei_form", wanted}, {"print_count", wanted}});
        site.db().execute("UPDATE estab_info SET print = ?", {wanted});
        const QString text = previewed_text([&] { activity_inspection_report(site, nullptr, stored); });
        // 2000 words in the general comment and 2000 in the order's description; fewer would mean
        // text lost on the way across the pages, more would mean text printed twice.
        EXPECT_EQ(text.count("word"), 4000);
        for (const char* always : {"Omega", "Finis", "Page 3 of", "Establishment 1"})
            EXPECT_TRUE(text.contains(always)) << always;
        for (const char* optional : {"Good Retail Practices", "Order Count", "Ring at the back"})
            EXPECT_EQ(text.contains(optional), wanted) << optional;
    }
    // A preview must leave no file in the archive folder.
    EXPECT_TRUE(QDir(site.setup().pdf_dir).isEmpty());
}

TEST(InspectionReport, CountsItsPagesOnceWithTheCfpPage)
{
    TestInstallation site;
    update_setup(site.db(), {{"fei_form", true}});
    Inspection report{.kind = &kind(KindId::food), .fei_report = CfpRecord{}};
    report.current_insp.rptnumber = "KR14260001";
    for (int order = 0; order < 30; ++order)
        report.current_orders.push_back(site.order(KindId::food, "2-102.12AZV"));

    const QString path = site.root.filePath("report.pdf");
    write_file(site.disk(), path, to_pdf(inspection_report(site.setup(), finalize(report), std::nullopt)));
    QStringList pages = pdf_text(path).split(u'\f');
    // The split at form feeds can leave an empty piece, which would otherwise count as a page.
    pages.removeAll("");
    ASSERT_GE(pages.size(), 3);
    ASSERT_TRUE(pages.last().contains("Good Retail Practices"));
    for (int page = 0; page < pages.size(); ++page) {
        // The total has to include the CFP page, which comes last, and the count of 1 rules out a
        // second page number on the same page.
        const QString place = QString("Page %1 of %2").arg(page + 1).arg(pages.size());
        EXPECT_TRUE(pages[page].contains(place)) << place;
        EXPECT_EQ(pages[page].count("Page "), 1) << place;
    }
}

TEST(InspectionReport, PrintsEveryReadingByOneRuleForBlankAndZero)
{
    const QStringList chemistry = {"Total Cl2/Br",    "Free Cl2/Br", "Combined Cl2/Br", "pH",
                                   "Water Temp (F.)", "Alkalinity",  "Cyanuric"};
    struct Case {
        PoolData pool;
        QStringList printed;
    };
    const QStringList blank(7, "–");
    // place is an index into chemistry, so 3 is pH and 5 is alkalinity.
    const auto with = [&](int place, const QString& text) {
        QStringList printed = blank;
        printed[place] = text;
        return printed;
    };
    // A reading that is present prints even when it is 0 or no_reading is set; no_reading just
    // turns the absent ones from a dash into No Reading. The first four readings have one decimal
    // and the last three none, so 0 prints as 0.0 or as 0. Total 2 and free 2 leave the combined
    // value a dash: it is not worked out from them.
    const Case cases[] = {
        {{}, blank},
        {{.no_reading = true}, QStringList(7, "No Reading")},
        {{.ph = 7.4}, with(3, "7.4")},
        {{.alk = 80}, with(5, "80")},
        {{.total = 2, .free = 2, .watertemp = 81}, {"2.0", "2.0", "–", "–", "81", "–", "–"}},
        {{.comb = -0.5, .cyanuric = 30}, {"–", "–", "-0.5", "–", "–", "–", "30"}},
        {{.cyanuric = 30, .no_reading = true},
         {"No Reading", "No Reading", "No Reading", "No Reading", "No Reading", "No Reading", "30"}},
        {{.total = 0, .free = 0, .comb = 0, .ph = 0, .watertemp = 0, .alk = 0, .cyanuric = 0},
         {"0.0", "0.0", "0.0", "0.0", "0", "0", "0"}},
        {{.free = 0, .alk = 0, .no_reading = true},
         {"No Reading", "0.0", "No Reading", "No Reading", "No Reading", "0", "No Reading"}},
    };
    for (const Case& c : cases) {
        const Inspection report{.kind = &kind(KindId::pool), .temp_pool_data = {c.pool}};
        EXPECT_EQ(printed_under(inspection_report({}, finalize(report), std::nullopt), chemistry), c.printed)
            << c.printed.join(' ').toStdString();
    }

    // Here the values are text: "0" is a reading and prints, while a lone space counts as blank.
    const Inspection food{
        .kind = &kind(KindId::food),
        .current_foodtemp = {{.product = "Milk", .location = "Walk-in", .temp = "0"},
                             {.product = "Soup", .location = "Steam table", .temp = " "}},
        .current_food_san = {{.product = "Chlorine", .location = "Sink", .concentrat = "0", .operator_ = "="}}};
    const QStringList lines = inspection_report({}, finalize(food), std::nullopt).page_texts(0);
    // Counts cells on from the product: for Milk, 1 is the location and 2 the temperature; for
    // Chlorine, 2 holds the operator together with the concentration.
    const auto after = [&](const QString& product, int cells) { return lines.value(lines.indexOf(product) + cells); };
    EXPECT_EQ(QStringList({after("Milk", 2), after("Soup", 2), after("Chlorine", 2), after("Chlorine", 3)}),
              QStringList({"0", "–", "= 0", "–"}));
}

} // namespace korvane::test

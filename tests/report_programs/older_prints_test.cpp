/*
 * Prints one stored food report in three older ways: as a recent PDF, as an unasked print and as a
 * batch reprint. The fixture switches on the form, the count and PDF writing, stores the report
 * and works out its archive name; each test then checks which parts are printed, and the first two
 * also where the result lands.
 */
#include "records/stored_report.h"
#include "report_programs/older_prints/older_prints.h"
#include "support/driving.h"
#include "support/peers.h"
#include "support/test_installation.h"

#include <QDir>
#include <QPrinter>

namespace korvane::test {
namespace {

struct OlderPrints : testing::Test {
    OlderPrints()
    {
        update_setup(site.db(), {{"fei_form", true}, {"print_count", true}, {"do_pdf", true}});
        const auto header =
            site.add_report(KindId::food, site.add_licensed({.name = "Bistro"}), {.closure = 3},
                            {{.order_num = "A", .tier = "3"}, {.order_num = "B", .tier = "3"}, {.order_num = "C"}});
        report = load_inspection(site.db(), kind(KindId::food), header.rptnumber).value();
        // Set on the loaded copy, not in the database; its text in a print shows that the CFP page
        // is there.
        report.fei_report = CfpRecord{.food_recall = "Recalled spinach"};
        filename = header.rptnumber + '_' + header.licennum + ".pdf";
    }

    QString archived(const QString& name) { return pdf_text(QDir(site.setup().pdf_dir).filePath(name)); }

    TestInstallation site;
    Inspection report;
    QString filename;
};

TEST_F(OlderPrints, TheRecentPdfIsTheReportAloneInTheArchivesOwnFolder)
{
    inspection_report_recent(site, finalize(report));
    const QString text = archived(filename);
    EXPECT_TRUE(text.contains("Bistro") && !text.contains("Recalled spinach"));

    update_setup(site.db(), {{"pdf_dir", site.root.filePath("gone")}});
    // The message has to be announced before the call that raises it.
    site.user.expect_message("PDF directory invalid.");
    inspection_report_recent(site, finalize(report));
}

TEST_F(OlderPrints, TheUnaskedPrintGoesToThePrinterAndTheArchivesOwnFolder)
{
    QPrinter printer;
    // A name ending in .pdf makes Qt write a PDF there, so no real printer is needed.
    printer.setOutputFileName(site.root.filePath("paper.pdf"));
    inspection_report_save(site, report, printer);
    for (const QString& text : {pdf_text(printer.outputFileName()), archived('F' + filename)}) {
        EXPECT_TRUE(text.contains("Bistro") && text.contains("Recalled spinach"));
        EXPECT_FALSE(text.contains("reviewed with") || text.contains("DOI"));
    }
}

TEST_F(OlderPrints, TheBatchReprintHasItsOwnSentenceAndThirdCount)
{
    const QString text = previewed_text([&] { batchfoodprint(site, nullptr, report); }).simplified();
    EXPECT_TRUE(text.contains("reviewed with operator and mailed certified."));
    // Of two orders of tier 3 and one without a tier, the third count takes just one here, whereas
    // finalize puts both sorts into its third count.
    EXPECT_TRUE(text.contains("Priority 3 1")) << qPrintable(text);
}

} // namespace
} // namespace korvane::test

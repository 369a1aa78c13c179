/*
 * Prints a chosen address through the envelope dialog to a PDF and reads back its text and page
 * size.
 */
#include "estab_directory/envelopes/ui/envelope_print.h"
#include "support/driving.h"
#include "support/peers.h"
#include "support/test_installation.h"

namespace korvane::test {

TEST(Envelope, PrintsTheChosenAddressOnTheChosenStock)
{
    TestInstallation site;
    const QString widest(30, u'W');
    // Both directories hold a number N1, so Namesake would show up if the directory were ignored.
    site.add_licensed({.estab = "N1", .name = "Namesake"});
    site.add_non_licensed({.estab = "N1", .name = "Zoë's B&B", .olname = "Roe", .ofname = "Al"});
    EnvelopePrint dialog(site, nullptr, Directory::non_licensed, "N1");
    show(dialog);
    const QString job = site.root.filePath("job.pdf");
    const auto printed = [&](const QString& button) {
        site.user.expect_printer(job);
        click(dialog, button);
        return pdf_text(job).simplified();
    };

    EXPECT_ANY_THROW(find(dialog, "Print on label"));
    click(dialog, "Physical Address");
    EXPECT_EQ(printed("Print on envelope"), "Al Roe Zoë's B&B 2 Main Street Ashgrove, ZV 59001");
    // Page sizes are in points, 72 to the inch: 684 by 297 is 9.5 by 4.125 inches.
    EXPECT_TRUE(run_peer("pdfinfo", {job}).contains("684 x 297"));

    click(dialog, "Mailing Address");
    site.user.expect_message("no such address");
    click(dialog, "Print on label");
    // A name of thirty wide letters must come out whole and unbroken.
    site.db().insert("address2", {{"estab", "N1"}, {"name", widest}, {"address", "PO Box 9"}, {"olname2", "Doe"}});
    EXPECT_EQ(printed("Print on label"), "Doe " + widest + " PO Box 9");
    EXPECT_TRUE(run_peer("pdfinfo", {job}).contains("252 x 81"));
}

} // namespace korvane::test

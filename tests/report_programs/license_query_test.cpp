/*
 * Queries, lists and exports one small set of establishments that differ in what keeps them in or
 * out of a result. The fixture writes that set into a new installation for each test; the tests
 * then use the query directly, through its wizard and through the printed listings, and compare
 * the names found. A change to one establishment can therefore shift the expected names in several
 * tables.
 */
#include "report_programs/license_query/core/license_query.h"
#include "report_programs/license_query/ui/licenz_query.h"
#include "report_programs/listings/ui/printing_options.h"
#include "support/driving.h"
#include "support/peers.h"
#include "support/test_installation.h"

namespace korvane::test {
namespace {

struct Licences : TestInstallation {
    Licences()
    {
        const Establishment both = add_licensed({.name = "Both", .city = "O'NEIL"});
        db().insert("l_type", LicenceCategory{.estab = both.estab, .category = "FBHM"});
        // Runs while Both is the sole establishment added, so it alone becomes a school; further
        // down, the statement would mark the others too.
        db().execute("UPDATE local_cat SET school = 1");
        add_report(KindId::pool, both, {.inspdate = {2026, 2, 3}});
        const Establishment inn =
            add_licensed({.name = "Inn", .city = "O'Neil Falls", .cnty_code = "02"}, KindId::lodging);
        // Inn leaves the profile here, which separates the results with profile_only from those
        // without.
        db().execute("UPDATE selected_estab SET selected = 0 WHERE estab = ?", {inn.estab});
        add_licensed({.name = "Nowhere", .cnty_code = "XX", .inactive = true});
        const Establishment bare = add_licensed({.name = "Bare"});
        // Without category rows Bare is not found by the query, though the printed directory still
        // lists it.
        db().execute("DELETE FROM l_type WHERE estab = ?", {bare.estab});
        db().execute("UPDATE local_cat SET food = 0, instit = 1 WHERE estab = ?", {bare.estab});
        add_non_licensed({.name = "Stand"});
        db().execute("DELETE FROM selected_estab WHERE estab LIKE 'N%'");
    }
};

QString names_in(const QString& text)
{
    // A name counts when it is a whole line, so Inn inside a longer text is not taken for the
    // establishment. The result follows the order of this list, not that of the print.
    QStringList names = {"Bare", "Both", "Inn", "Nowhere", "Stand"};
    names.removeIf([lines = text.split(u'\n')](const QString& name) { return !lines.contains(name); });
    return names.join(u' ');
}

} // namespace

TEST(LicenseQuery, FindsEachEstablishmentThatMeetsAllCriteriaOnce)
{
    Licences site;
    // The criteria take the description rather than the code, so it is looked up; desc is quoted
    // because it is an SQL keyword.
    const QString hotel = site.db().value<QString>("SELECT \"desc\" FROM lic_code WHERE code = 'FBHM'");
    const QString second = county_name(site.db(), "02");
    struct Case {
        const char* agcytype;
        LicenseCriteria criteria;
        const char* found;
    };
    for (const Case& c : {
             // Cities match as whole names and without regard to case: o'neil finds O'NEIL but not
             // O'Neil Falls. County and city must both hold, which leaves nothing for Inn's county
             // with Both's city. In the last case Both fits two categories and must still come up
             // once.
             Case{"State", {}, "Both Inn"},
             {"State", {.categories = {hotel}}, "Both Inn"},
             {"State", {.categories = {hotel}, .profile_only = true}, "Both"},
             {"State", {.cities = {"o'neil"}}, "Both"},
             {"State", {.counties = {second}}, "Inn"},
             {"State", {.counties = {second}, .cities = {"O'Neil"}}, ""},
             {"Local", {}, "Both Inn"},
             {"Local", {.categories = {"Lodging"}}, "Inn"},
             {"Local", {.categories = {"Schools", "Food & Beverage"}}, "Both"},
         }) {
        QueryRows rows(site.db(), license_query({.agcytype = c.agcytype}, c.criteria), {{"Name", "name"}});
        QStringList names;
        for (int row = 0; row < rows.size(); ++row)
            names << rows.value(row, 0).toString();
        names.sort();
        EXPECT_EQ(names.join(u' '), c.found) << c.agcytype << describe(c.criteria).join("; ");
    }
}

TEST(LicenseQuery, OffersTheCitiesThatOnlyTheEstablishmentsCarry)
{
    Licences site;
    const QStringList cities = license_choices(site.db(), {.agcytype = "State"}).cities;
    // The 2 are O'NEIL and O'Neil Falls, which the city table lacks; the choices show them
    // recapitalised, and the apostrophe sorts before letters.
    EXPECT_EQ(cities.size(), site.count("city") + 2);
    EXPECT_EQ(cities.mid(cities.indexOf("O'darragh"), 4),
              (QStringList{"O'darragh", "O'neil", "O'neil Falls", "Oakenshaw"}));
}

TEST(LicenseQuery, WizardPreviewsAndExportsItsResult)
{
    Licences site;
    LicenzQuery screen(site);
    show(screen);
    const QString export_button = "Export the query results to an Excel file";
    // Export stays disabled until a query has run; the preview below runs it.
    EXPECT_FALSE(is_enabled(screen, export_button));

    click(screen, "User Profile Records Only");
    EXPECT_EQ(names_in(previewed_text([&] { click(screen, " Report Print Preview"); })), "Both");
    EXPECT_TRUE(shows(screen, "Total Records Returned:  1"));

    site.user.expect_folder(site.root.path());
    click(screen, export_button);
    // A header and one record make 2 rows, the last of the 28 columns is pool_rec, and the city
    // keeps the capitals it was stored with. The log of xlrd goes to stderr so that stdout holds
    // the printed line alone.
    EXPECT_EQ(run_python("import sys, xlrd\n"
                         "s = xlrd.open_workbook(sys.argv[1], logfile=sys.stderr).sheet_by_index(0)\n"
                         "print(s.nrows, s.ncols, s.cell_value(0, 27), s.cell_value(1, 4))",
                         {site.root.filePath("curLicense_Query.xls")})
                  .trimmed(),
              "2 28 pool_rec O'NEIL");
}

TEST(Listings, CoverTheChosenEstablishments)
{
    using enum PrintingOptions::Listing;
    Licences site;
    struct Case {
        PrintingOptions::Listing listing;
        Directory directory;
        QStringList clicks;
        const char* names;
        const char* text;
    };
    for (const Case& c : {
             // Profile Records Only starts switched on, so the click in the next case turns it off
             // and Inn appears.
             Case{directory, Directory::licensed, {}, "Bare Both", "FBSE, FBHM"},
             {directory, Directory::licensed, {"Profile Records Only"}, "Bare Both Inn", "All License Records"},
             {directory, Directory::licensed, {"Inactive Establishments Only"}, "Nowhere", "Total establishments: 1"},
             {directory, Directory::non_licensed, {}, "Stand", "Active Establishments"},
             {inspections, Directory::licensed, {}, "Both", "02/03/2026"},
             {inspections, Directory::non_licensed, {}, "", "Total inspections: 0"},
         }) {
        PrintingOptions screen(site, c.listing, c.directory);
        show(screen);
        for (const QString& caption : c.clicks)
            click(screen, caption);
        const QString text = previewed_text([&] { click(screen, "Print Preview"); });
        EXPECT_EQ(names_in(text), c.names);
        EXPECT_TRUE(text.contains(c.text)) << text;
    }
}

} // namespace korvane::test

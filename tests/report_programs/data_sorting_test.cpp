/*
 * Runs two fixed listings through the sorting screen and compares the order of the lines it
 * previews. A due listing and a latest listing are built once, and a table pairs each with the
 * captions to click and the lines expected afterwards. Each case opens a fresh screen, so no
 * choice carries over.
 */
#include "report_programs/listings/ui/data_sorting.h"
#include "support/driving.h"
#include "support/test_installation.h"

namespace korvane::test {

TEST(DataSorting, PrintsInTheChosenOrderWithinPlacesOrAcrossThem)
{
    TestInstallation site;
    const ActivityListing due =
        due_listing({{.date = {2024, 1, 9}, .cnty_name = "WEST", .name = "Alpha", .hazard = "M", .city = "Oak"},
                     {.date = {2023, 12, 1}, .cnty_name = "EAST", .name = "Gamma", .hazard = "L", .city = "ELM"},
                     {.date = {2024, 2, 1}, .cnty_name = "EAST", .name = "Beta", .hazard = "H", .city = "Elm"}},
                    "Now");
    const ActivityListing latest =
        latest_listing({{.exp_2 = "LKR14260001", .inspdate = {2026, 1, 1}, .name = "Alpha"},
                        {.exp_2 = "FKR14260009", .inspdate = {2026, 2, 1}, .name = "Beta"},
                        {.exp_2 = "FKR14260002", .inspdate = {2025, 3, 1}, .name = "Gamma"}});
    struct Case {
        const ActivityListing& listing;
        QStringList clicks;
        const char* lines;
    };
    for (const Case& c : {
             // ELM and Elm fall under one heading; inside it the earlier date comes first, so
             // Gamma of December 2023 precedes Beta of February 2024.
             Case{due, {}, "East\u203aElm Gamma Beta West\u203aOak Alpha"},
             {due, {"Sort By Establishment Name"}, "East\u203aElm Beta Gamma West\u203aOak Alpha"},
             {due, {"No Grouping"}, "Gamma Alpha Beta"},
             {due, {"No Grouping", "Sort By Hazard Code"}, "Beta Gamma Alpha"},
             {latest, {}, "Beta Alpha Gamma"},
             {latest, {"Sort By Report Number"}, "Gamma Beta Alpha"},
         }) {
        DataSorting screen(site, "sort", c.listing);
        show(screen);
        for (const QString& caption : c.clicks)
            click(screen, caption);
        // Spaces go first so that a heading matches whatever the gaps around its arrow; the filter
        // then keeps headings and lines that are nothing but a name.
        const QString text = previewed_text([&] { click(screen, "Print Preview"); }).remove(u' ');
        EXPECT_EQ(text.split(u'\n').filter(QRegularExpression("^(Alpha|Beta|Gamma)$|\u203a")).join(u' '), c.lines);
    }
}

} // namespace korvane::test

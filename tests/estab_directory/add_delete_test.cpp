/*
 * Checks adding and deleting establishments: which numbers are accepted or handed out, which
 * tables gain or lose rows, and that a failure leaves nothing behind. Adding asks for
 * confirmation, takes a typed or automatic number, then fills the directory's table and its child
 * tables. Expected questions and inputs are queued on site.user before the call, in the order in
 * which they come.
 */
#include "estab_directory/establishments/core/directory.h"
#include "estab_directory/establishments/core/estab_numbers.h"
#include "platform/failure.h"
#include "support/interruption.h"
#include "support/test_installation.h"

namespace korvane::test {
namespace {

constexpr Directory licensed = Directory::licensed;
constexpr Directory non_licensed = Directory::non_licensed;
// Deleting the last directory row of a number clears these tables for it. Rows in subfacility and
// the inspection reports are kept.
constexpr const char* child_tables[] = {"address2", "estab_info", "l_type", "local_cat", "selected_estab"};

void make_local(TestInstallation& site, bool autoseq)
{
    update_setup(site.db(), {{"agcytype", "Local"}, {"agency", "45"}, {"autoseq", autoseq}});
}

/// The new establishment; a blank one after a refusal.
Establishment add(TestInstallation& site, Directory directory)
{
    const auto rowid = add_establishment(site, directory).rowid;
    return rowid ? establishment_at(site.db(), directory, *rowid).value() : Establishment();
}

} // namespace

TEST(AddEstablishment, TakesOrRefusesATypedNumber)
{
    struct Case {
        bool local;
        Directory directory;
        std::optional<QString> typed;
        QString number, refusal;
    };
    const QString invalid = "No valid establishment number entered.";
    const QString taken = "already in the database";
    // Outside a local agency a licensed number is padded to seven digits (123 becomes 0000123); a
    // local one is kept as typed, less the blanks around it. A non-licensed 123 becomes N000123,
    // and seven digits are too long once the N is added. The two taken numbers show that ab12
    // equals AB12 and that a licensed number may not repeat a non-licensed one.
    for (const Case& c : std::vector<Case>{
             {false, licensed, " 123", "0000123"},
             {false, licensed, "0", {}, invalid},
             {false, licensed, "", {}, invalid},
             {false, licensed, "New Number", {}, invalid},
             {false, licensed, std::nullopt, {}, "Action Canceled."},
             {false, licensed, "12345678", {}, "at most 7"},
             {true, licensed, "123 ", "123"},
             {true, licensed, "", {}, invalid},
             {true, licensed, "ab12", {}, taken},
             {true, licensed, "N5", {}, taken},
             {false, non_licensed, "123", "N000123"},
             {false, non_licensed, "N77", "N77"},
             {false, non_licensed, "", {}, invalid},
             {false, non_licensed, "New Number", {}, invalid},
             {false, non_licensed, "1234567", {}, "at most 7"},
         }) {
        SCOPED_TRACE(c.typed.value_or("(Cancel)"));
        TestInstallation site;
        site.add_licensed({.estab = "AB12"});
        site.add_non_licensed({.estab = "N5"});
        if (c.local)
            make_local(site, false);
        site.user.expect_question("add a new establishment", Answer::yes);
        site.user.expect_input("New establishment number:", c.typed);
        if (!c.refusal.isEmpty())
            site.user.expect_message(c.refusal);

        EXPECT_EQ(add(site, c.directory).estab, c.number);
        // The two establishments set up above account for 2 rows. A successful add brings one more
        // to l_type, and to local_cat for a local agency.
        EXPECT_EQ(site.count("l_type"), c.number.isEmpty() ? 2 : 3);
        EXPECT_EQ(site.count("local_cat"), c.local && !c.number.isEmpty() ? 3 : 2);
    }
}

TEST(AddEstablishment, AnAutomaticNumberIsTheNextByValueThatNothingUses)
{
    struct Case {
        Directory directory;
        QStringList held, in_the_other, in_reports;
        QString next;
    };
    // Numbers compare by value: after 459 and 4510 comes 4511, though 459 sorts later as text.
    // With none starting with the agency's 45, the highest goes on: 700 and 99 give 701. A lone
    // 4599999 does not push the next number past 4510002. Numbers held by the other directory or
    // by a report are skipped, hence 4510004. Non-licensed numbers lose their padding: N000123 is
    // followed by N124.
    for (const Case& c : std::vector<Case>{
             {licensed, {}, {}, {}, "4510001"},
             {licensed, {"4510001"}, {}, {}, "4510002"},
             {licensed, {"459", "4510"}, {}, {}, "4511"},
             {licensed, {"4510001", "99"}, {}, {}, "4510002"},
             {licensed, {"700", "99"}, {}, {}, "701"},
             {licensed, {"4510001"}, {"4510002"}, {"4510003"}, "4510004"},
             {licensed, {"4510001", "4599999"}, {}, {}, "4510002"},
             {non_licensed, {}, {}, {}, "N10001"},
             {non_licensed, {"N000123"}, {}, {}, "N124"},
             {non_licensed, {"N99", "N100"}, {"n101"}, {}, "N102"},
         }) {
        TestInstallation site;
        for (const QString& estab : c.held)
            site.db().insert(directory_table(c.directory), {{"estab", estab}});
        for (const QString& estab : c.in_the_other)
            site.db().insert(c.directory == licensed ? "nonlicenz" : "licenz", {{"estab", estab}});
        for (const QString& estab : c.in_reports)
            site.add_report(KindId::pool, {.estab = estab});
        EXPECT_EQ(next_estab_number(site.db(), c.directory, "45").value_or(""), c.next) << c.held.join(u' ');
    }
}

TEST(AddEstablishment, FillsTheDefaultsInForceOrAddsNothing)
{
    TestInstallation site;
    make_local(site, true);
    site.db().execute("UPDATE data_defaults SET auto_city = 1, city = 'Twenty-Five Letters Long!', auto_zip = 0,"
                      " zip = '59999', auto_county = 1, cnty_code = '02', auto_hazard = 1, hazard = 'M',"
                      " auto_units = 1, units = 4");
    // With local_cat broken the add fails, and no other table may keep a row of it. The sum is
    // zero only if each count is.
    site.break_table("local_cat");
    site.user.expect_question("to the License Directory?", Answer::yes);
    EXPECT_THROW(add(site, licensed), Failure);
    EXPECT_EQ(site.count("licenz") + site.count("address2") + site.count("l_type") + site.count("selected_estab"), 0);

    site.mend_table("local_cat");
    site.user.expect_question("to the License Directory?", Answer::yes);
    const Establishment e = add(site, licensed);
    // auto_zip is 0, so the default zip is not used. The failed attempt has not used up 4510001
    // either.
    EXPECT_EQ((QStringList{e.estab, e.city, e.zip, e.cnty_code, e.hazard}),
              (QStringList{"4510001", "Twenty-Five Letters Long!", "", "02", "M"}));
    // address2 holds a shorter city than licenz: of the 25 characters the first 19 remain, without
    // a blank at the end.
    EXPECT_EQ(site.count("address2", "estab = '4510001' AND city = 'Twenty-Five Letters' AND zip = ''"), 1);
    EXPECT_EQ(site.count("l_type", "estab = '4510001' AND category = '' AND cnty_code = '02' AND units = 0"), 1);
    EXPECT_EQ(site.count("selected_license"), 1);
}

TEST(DeleteEstablishment, TakesItsChildRowsAndLeavesItsHistory)
{
    TestInstallation site;
    const Establishment gone = site.add_licensed({.estab = "12"});
    // 123 begins with 12, so a match on part of the number would take this establishment's rows
    // too.
    site.add_licensed({.estab = "123"});
    for (const char* table : {"address2", "estab_info", "subfacility"}) {
        site.db().insert(table, {{"estab", "12"}});
        site.db().insert(table, {{"estab", "123"}});
    }
    site.add_report(KindId::food, gone);
    const auto remove = [&](const Establishment& e, Answer answer) {
        site.user.expect_question("number 12 and all related categories from the Licensed Directory?", answer);
        return delete_establishment(site, licensed, e);
    };

    EXPECT_FALSE(remove(gone, Answer::no));
    // Inserts a second licenz row with the number 12. Deleting it must take that row alone, since
    // gone still needs the child rows.
    EXPECT_TRUE(remove({.rowid = site.db().insert("licenz", gone), .estab = "12"}, Answer::yes));
    EXPECT_EQ(site.count("l_type", "estab = '12'"), 1) << "a duplicate must not take the survivor's rows along";

    EXPECT_TRUE(remove(gone, Answer::yes));
    EXPECT_EQ(site.db().texts("SELECT estab FROM licenz"), QStringList{"123"});
    for (const QString table : child_tables)
        EXPECT_EQ(site.db().texts("SELECT estab FROM " + table), QStringList{"123"}) << table;
    EXPECT_EQ(site.count("subfacility"), 2);
    EXPECT_EQ(site.count("foodinsp"), 1);
}

TEST(AddEstablishment, AndDeletingAreEachAllOrNothingWhereverTheyAreCutOff)
{
    TestInstallation site;
    make_local(site, true);
    expect_all_or_nothing(site.db(), [&] {
        site.user.expect_question("add a new establishment", Answer::yes);
        add_establishment(site, licensed);
    });
    const Establishment added = establishment_at(site.db(), licensed, 1).value();
    EXPECT_EQ(added.estab, "4510001");
    // Adding does not create an estab_info row, so one is put in by hand to let the delete be
    // checked on all five child tables.
    site.db().insert("estab_info", {{"estab", added.estab}});
    for (const QString table : child_tables)
        EXPECT_EQ(site.count(table, "estab = '4510001'"), 1) << table;

    expect_all_or_nothing(site.db(), [&] {
        site.user.expect_question("delete establishment number 4510001", Answer::yes);
        delete_establishment(site, licensed, added);
    });
    EXPECT_EQ(site.count("licenz"), 0);
    for (const QString table : child_tables)
        EXPECT_EQ(site.count(table), 0) << table;
}

} // namespace korvane::test

#pragma once

#include "inspection_forms/ui/orderform.h"
#include "support/driving.h"
#include "support/test_installation.h"

// The steps of an inspection, for tests of the rules and of the screen.

namespace korvane::test {

InspectionStart new_start(TestInstallation& site, const Kind& kind, const QString& type = InspectionType::full);
QStringList numbers(const std::vector<Order>& orders);
/// The files in the PDF archive, by their paths below it.
QStringList archived(TestInstallation& site);
QString archived_text(TestInstallation& site);
/// The folders and files in the PDF archive, by their paths below it, in order.
QStringList archive_entries(TestInstallation& site);

/// Marks IN every item that the CFP screen still wants, as an inspector in a hurry would.
void fill_in_cfp_form(Inspection& report);
/// Prints as the screen does, without the preview: through the CFP form when the report prints one.
void print(OpenReport& open);
/// Answers the question of the save. With `complete_cfp_form` the save must ask for the CFP form, without it it must
/// not.
OpenReport::Closing close(TestInstallation& site, OpenReport& open, Answer save,
                          const std::function<bool()>& complete_cfp_form = {});

/// Clicks the node of a tree whose text begins with `text`. It must be below open branches or already built.
void click_node(const QWidget& root, const QString& tree, const QString& text);
/// Sets a cell of a list as an edit or a tick would.
void set_cell(const QWidget& root, const QString& list, int row, const QString& heading, const QVariant& value);
void add_order(QWidget& screen, const QString& order_num, const std::function<void(QWidget&)>& choose = {});
/// Takes a food report through the CFP form, with every judged item IN, and returns the text of the preview.
QString print_through_cfp_form(QWidget& screen);
void save(TestInstallation& site, QWidget& screen);

} // namespace korvane::test

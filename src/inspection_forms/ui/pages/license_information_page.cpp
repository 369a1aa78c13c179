/*
 * Lists the licence categories of the establishment that licensed_ refers to and writes an edited
 * cell to the database at once. refresh() reads held_ anew and then reloads the list from it.
 */
#include "inspection_forms/ui/pages/license_information_page.h"

#include "estab_directory/row_editing/core/stored_row.h"
#include "widgets/layouts.h"

namespace korvane {

LicenseInformationPage::LicenseInformationPage(OpenReport& open, const Establishment& licensed)
    : ReportPage(open), licensed_(licensed), heading_(paragraph({}, Role::heading)),
      categories_(new RecordList(
          "License categories", "l_type", held_,
          {{"Category", "category"}, {"Effective", "eff_date"}, {"Expires", "exp_date"}, {"Units", "units"}}))
{
    categories_->set_empty_text("No license categories.");
    categories_->allow_editing({"category", "eff_date", "exp_date", "units"});
    categories_->after_edit = [this](LicenceCategory& edited, const QString& field) {
        // When the store fails, the record in memory still has the edited value, so the page is
        // read from the database again.
        if (!attempt([&] { store_field(db(), "l_type", edited.rowid, field, field_of(edited.fields(), field).get()); }))
            refresh();
    };
    set_padded_layout(this, column({heading_, {categories_, 1}}));
}

void LicenseInformationPage::refresh()
{
    heading_->setText("Current license status for " + licensed_.name.trimmed());
    // Without an estab there is nothing to look up, and the list shows its empty text.
    held_ = licensed_.estab.isEmpty() ? std::vector<LicenceCategory>() : licence_categories(db(), licensed_.estab);
    categories_->reload();
}

} // namespace korvane

/*
 * Builds the screen from which the county forms are previewed. Each form button reads the county
 * and year at the moment of the press, packs them into a CountyRun, lets a counting function
 * compute the figures from the database and hands these to the matching layout, whose document
 * goes to the preview. The screen keeps no state of its own beyond its controls.
 */
#include "report_programs/county_reports/ui/chsform.h"

#include "printing/my_preview.h"
#include "records/establishment.h"
#include "report_programs/county_reports/layouts/chsreport.h"
#include "widgets/layouts.h"

#include <QComboBox>
#include <QLineEdit>

namespace korvane {

ChsForm::ChsForm(Installation& site) : Screen(site, "chsform", "CHS Reports", "chart", Size::compact)
{
    auto* county = new QComboBox;
    auto* name = new QLineEdit;
    name->setObjectName("txtCounty");
    name->setAccessibleName("County name");
    name->setReadOnly(true);

    // The list is filtered and sorted before the box is filled, so that an item's index in the box
    // is also its index in this vector.
    std::vector<County> working = counties(db());
    std::erase_if(working, [](const County& each) { return !each.selected; });
    std::ranges::sort(working, {}, &County::cnty_code);
    for (const County& each : working)
        county->addItem(each.cnty_code + "  " + each.cnty_name, each.cnty_code);
    county->setCurrentIndex(-1);
    // The handler holds its own copy of the vector, because the local one ends with the
    // constructor. The signal comes only from a user's choice, so the index is that of a real
    // item.
    connect(county, &QComboBox::activated, name, [=](int index) { name->setText(working[index].cnty_name); });

    auto* year = new QComboBox;
    // The list began with the years 2000 to 2006, and gains each year as it comes.
    for (int each = 2000; each <= std::max(2006, site.today().year()); ++each)
        year->addItem(QString::number(each));
    year->setCurrentIndex(-1);

    // Both functions are generic because each form has its own type of figures: what count returns
    // must be what layout takes as its third argument.
    const auto form_button = [=, this](const QString& caption, auto count, auto layout) {
        return button(caption, [=, this] {
            // With no county chosen the code is an empty string, and with no year chosen the year
            // is nullopt rather than 0.
            const CountyRun run{county->currentData().toString(), name->text(),
                                year->currentIndex() < 0 ? std::nullopt : std::optional(year->currentText().toInt()),
                                this->site().setup().is_state()};
            preview(this->site(), this, layout(this->site(), run, count(db(), run)));
        });
    };

    body()->addWidget(
        group("Instructions", column({paragraph("Select the desired county and year in the boxes below.  "
                                                "Click one of the \"Form\" buttons to preview a report.")})));
    body()->addLayout(form({{"C&ounty:", row({county, name})}, {"&Year:", row({year, stretch})}}));
    body()->addLayout(row({form_button("Form &5a", form_5a, chsreport), form_button("Form 6&a", form_6a, chsreport6a),
                           form_button("Form 6&b && 7", forms_6b_and_7, chsreport6b), stretch, close_button()}));
}

} // namespace korvane

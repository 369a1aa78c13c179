/*
 * Lays out check boxes for the services of a classification, for a form of the caller's or for the
 * LocalCat window. That window first makes sure that the establishment has a classification row,
 * then binds the boxes to it and fills them.
 */
#include "estab_directory/establishments/ui/local_cat.h"

#include "estab_directory/row_editing/ui/row_form.h"
#include "widgets/layouts.h"

namespace korvane {

QLayout* service_boxes(BoundForm& form, int columns, const QString& left_out)
{
    static constexpr std::pair<const char*, const char*> services[] = {
        {"food", "Food & Beverage"},
        {"lodg", "Lodging"},
        {"pool", "Pool"},
        {"mhp", "MHP/RCA"},
        {"youth", "Youth Camp"},
        {"school", "School"},
        {"food_vend", "Food Vending Machines"},
        {"ice", "Ice Arenas"},
        {"temp", "Temporary Facility"},
        {"solid_wast", "Permitted Solid Waste Facilities"},
        {"haz_waste", "Hazardous Waste"},
    };
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(spacing / 2);
    for (const auto& [field, text] : services) {
        // The place comes from the number of boxes already in the grid, so a field left out leaves
        // no gap. With 2 columns and "school" left out, "food_vend" finds 5 boxes and goes to row
        // 2, column 1.
        if (field != left_out)
            grid->addWidget(form.check(field, literal(text)), grid->count() / columns, grid->count() % columns);
    }
    return grid;
}

LocalCat::LocalCat(Installation& site, QWidget* parent, const Establishment& establishment)
    : Dialog(site, parent, "local_cat", "Facility Type")
{
    ensure_classification(db(), establishment.estab);
    // The loader copies the number, as it can be called after the reference to the establishment
    // has ended.
    auto* services = new RowForm<Classification>(
        this, "local_cat", [this, estab = establishment.estab] { return find_classification(db(), estab); });
    auto* name = new QLineEdit(establishment.name);
    name->setReadOnly(true);

    body()->addLayout(form({{"Facility Name:", name}}));
    body()->addLayout(service_boxes(*services, 2, "school"));
    body()->addWidget(paragraph("Check all licensed services that are provided by the facility above.", Role::muted));
    body()->addLayout(row({stretch, close_button()}));
    services->refresh();
}

bool LocalCat::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        reject();
    return Dialog::event(event);
}

} // namespace korvane

/*
 * Opens a dialog over one directory record and then carries the result over to the inspection
 * report in hand. The boxes belong to a RowForm that finds its record by directory and
 * establishment number. Once the dialog has closed, edit_license reads the record from the
 * database again, so that the report receives what was stored and not what the boxes held.
 */
#include "estab_directory/establishments/ui/edit_license.h"

#include "estab_directory/establishments/core/report_establishment.h"
#include "estab_directory/row_editing/ui/row_form.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

class EditLicense : public Dialog {
public:
    // The loader keeps its own copies of the directory and the number, because the form can call
    // it after the constructor's parameters are gone.
    EditLicense(Installation& site, QWidget* parent, Directory directory, const QString& estab)
        : Dialog(site, parent, "edit_license", "Edit Establishment"),
          record_(new RowForm<Establishment>(this, directory_table(directory),
                                             [=, this] { return find_establishment(db(), directory, estab); }))
    {
        body()->addWidget(label(windowTitle(), Role::title));
        body()->addWidget(
            group("Instructions", row({paragraph("Edit the establishment information using the text boxes below. ")})));
        body()->addLayout(row({{location(), 1}, {operator_names(), 1}, details(directory)}));
        body()->addLayout(row({stretch, close_button()}));
        // The boxes have all been created by the three methods above, so one refresh fills them
        // together.
        record_->refresh();
        setMinimumWidth(940);
    }

private:
    QWidget* location()
    {
        QLineEdit* zip = record_->line("zip");
        return group("Location:", form({{"Name:", record_->line("name")},
                                        {"Address:", record_->line("addr1")},
                                        {"Address 2:", record_->line("addr2")},
                                        {"City:", record_->display("city")},
                                        {"State:", row({record_->line("state"), caption("Zip:", zip), zip})}}));
    }

    QWidget* operator_names()
    {
        return group("Operator:", form({{"Corporation:", record_->line("o_corp")},
                                        {"First Name:", record_->line("ofname")},
                                        {"Last Name:", record_->line("olname")}}));
    }

    QWidget* details(Directory directory)
    {
        QLineEdit* water = record_->line("water");
        QLineEdit* sewer = record_->line("sewer");
        // Water and sewer share the caption "W/S:", so each box needs an accessible name of its
        // own.
        water->setAccessibleName("Water");
        sewer->setAccessibleName("Sewer");
        QFormLayout* boxes = form({{"Risk:", record_->line("hazard")},
                                   {"W/S:", row({water, sewer, stretch})},
                                   {"Operator ID:", record_->line("oper_id")},
                                   {"Phone:", record_->line("fone")},
                                   {"PWSID:", record_->line("pwsid")}});
        if (directory == Directory::non_licensed)
            add_row(boxes, "Estab ID:", record_->display("estab"));
        return group("Establishment Info:", boxes);
    }

    RowForm<Establishment>* record_;
};

} // namespace

void edit_license(Installation& site, QWidget* parent, Directory directory, const QString& zedit_license,
                  Inspection& report)
{
    // Trimmed once, the number serves both the dialog and the lookup after it, so both mean the
    // same record: " 12 " is looked up as "12" each time.
    const QString estab = zedit_license.trimmed();
    EditLicense(site, parent, directory, estab).exec();
    // If the record is not found, the report stays as it was.
    if (const auto edited = find_establishment(site.db(), directory, estab))
        take_edited_establishment(report, *edited);
}

} // namespace korvane

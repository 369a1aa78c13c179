/*
 * Shows one licensed establishment beside the PDF reports filed under its number. The list of
 * licences comes from the caller, and its current row drives the page: a change calls
 * show_current(), which reads the record into shown_, loads the form and passes the matching files
 * to the PDF list. The map and label buttons read shown_ when pressed and so act on the licence
 * last loaded.
 */
#include "companion_programs/docstow/ui/licence_page.h"

#include "companion_programs/docstow/ui/pdf_list.h"
#include "estab_directory/envelopes/ui/envelope_print.h"
#include "estab_directory/establishments/core/web_map.h"
#include "widgets/bound_form.h"
#include "widgets/layouts.h"
#include "widgets/navigation_buttons.h"
#include "widgets/rows_view.h"

#include <QGroupBox>
#include <QLineEdit>

namespace korvane {

// The form is built on the fields of shown_, so shown_ must stay declared before form_ in the
// class: members are constructed in the order of their declaration.
LicencePage::LicencePage(Installation& site, const PdfArchive& archive, RowsView* licences)
    : Page(site), archive_(archive), licences_(licences), form_(new BoundForm(this, "licenz", shown_.fields())),
      list_(new PdfList(site, archive, "No reports of this establishment\nare in the upload folder."))
{
    auto* navigation = new NavigationButtons;
    navigation->follow(licences);
    QToolButton* map = icon_button("map", web_map_tooltip, [this] { show_on_map(this->site(), shown_); });
    QPushButton* labels = button("Print &Labels", "mail", [this] {
        EnvelopePrint(this->site(), this, Directory::licensed, shown_.estab).exec();
    });
    labels->setToolTip("Print the physical or mailing address on an envelope or label");
    // Decided once, as the page is built: without licences there is no establishment to map or to
    // print.
    map->setEnabled(licences->row_count() > 0);
    labels->setEnabled(licences->row_count() > 0);

    const auto export_selected = [this] {
        list_->export_marked();
        // Goes back to the first licence, even if the user canceled the choice of a folder. The
        // marks are left as they were.
        licences_->set_current_row(0);
    };
    QLayout* actions =
        row({primary_button("&Open Selected", [this] { list_->open_marked(); }),
             button("&Export Selected", export_selected), button("Clear &Selected", [this] { list_->clear_marks(); })});
    QHBoxLayout* halves = row({{column({licence_fields(), stretch, row({navigation, stretch, map, labels})}), 4},
                               {column({{list_, 1}, actions}), 3}});
    halves->setSpacing(2 * spacing);
    set_padded_layout(this, halves);

    on(licences, &RowsView::current_row_changed, [this] { show_current(); });
    // The signal tells only of later changes, so the row that is current already has to be shown
    // by a call, after licence_fields() has made the boxes.
    show_current();
}

// Makes a display box for each column named here. line() sets several in one row: line("state",
// {{"Zip:", "zip"}}) gives the box for state, the caption "Zip:", its box, and a stretch that
// keeps them to the left.
QLayout* LicencePage::licence_fields()
{
    const auto field = [this](const char* name) { return form_->display(name); };
    // Further fields in the row of another, each after its own caption.
    const auto line = [&](const char* first, std::initializer_list<std::pair<const char*, const char*>> others) {
        QHBoxLayout* fields = row({field(first)});
        for (const auto& [text, name] : others) {
            QLineEdit* box = field(name);
            fields->addWidget(caption(text, box));
            fields->addWidget(box);
        }
        fields->addStretch();
        return fields;
    };
    QFormLayout* address = form({{"Estab #:", line("estab", {{"Oper ID#:", "oper_id"}})},
                                 {"County:", field("cnty_name")},
                                 {"Name:", field("name")},
                                 {"Addr1:", field("addr1")},
                                 {"Addr2:", field("addr2")},
                                 {"City:", field("city")},
                                 {"State:", line("state", {{"Zip:", "zip"}})}});
    QFormLayout* contact = form({{"Phone:", line("fone", {{"PWSID:", "pwsid"}})},
                                 {"Corp:", field("o_corp")},
                                 {"First Name:", line("ofname", {{"Last Name:", "olname"}})},
                                 {"Sewer:", line("sewer", {{"Water:", "water"}, {"Risk:", "hazard"}})}});
    // Each QFormLayout sizes its caption column by itself, so the two groups are aligned together.
    align_captions({address, contact});
    return column({group("Physical Address", address), group("Contact/Info", contact)});
}

void LicencePage::show_current()
{
    // Without a current row the key is 0, and where no record is found a blank Establishment takes
    // its place, so the page does not keep the previous licence. shown_ must be set before the two
    // calls below, which depend on it.
    shown_ =
        establishment_at(db(), Directory::licensed, licences_->current_key().value_or(0)).value_or(Establishment());
    form_->load();
    // Only the files in view change. Those marked under other establishments stay marked, and are
    // opened or exported with the rest.
    list_->show_files(archive_.files_of(shown_.estab));
}

} // namespace korvane

/*
 * Shows one establishment of a directory for editing, chosen by its row id. Its own fields belong
 * to record_, while mailing_ finds the mailing address by the number of the establishment shown,
 * and status_ works on the same form as the page. show_establishment changes the row id, and
 * refresh then brings the forms, the profile box and the marks up to date. A field that record_
 * stores is announced by stored(), so that the owner can renew its list.
 */
#include "estab_directory/establishments/ui/record_page.h"

#include "estab_directory/establishments/core/directory.h"
#include "estab_directory/establishments/core/estab_info.h"
#include "estab_directory/establishments/ui/status_tabs.h"
#include "estab_directory/profile/core/profile.h"
#include "records/text.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

/// A mark keeps its room while it is hidden, so that nothing moves from one record to the next.
QLabel* mark(const QString& icon, const QColor& color, const QString& tooltip)
{
    QLabel* picture = icon_label(icon, 22, color);
    picture->setToolTip(tooltip);
    picture->setAccessibleName(tooltip);
    QSizePolicy policy = picture->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    picture->setSizePolicy(policy);
    return picture;
}

// Both address groups share this layout, but their street lines have different field names:
// `addr1` and `addr2` for the physical address, `address` and `address2` for the mailing address.
// City, state and zip are named alike in both.
QFormLayout* address_form(BoundForm& address, const QString& line1, const QString& line2, const QStringList& cities)
{
    QComboBox* city = address.suggest("city", cities);
    city->setCompleter(nullptr); // a city that the list lacks is stored as typed
    city->setToolTip("Replace city name for this record");
    QLineEdit* zip = address.line("zip");
    return form({{"Addr1:", address.line(line1)},
                 {"Addr2:", address.line(line2)},
                 {"City:", city},
                 {"State:", row({address.line("state"), caption("Zip:", zip), zip})}});
}

} // namespace

// status_ is given *record_, so record_ has to be initialised before it. Without a row id the
// loader returns no record, and the form has no row.
RecordPage::RecordPage(Installation& site, Directory directory)
    : Page(site), directory_(directory),
      record_(new RowForm<Establishment>(
          this, directory_table(directory),
          [this] { return rowid_ ? establishment_at(db(), directory_, *rowid_) : std::nullopt; },
          [this](const QString& field, const QVariant& value) {
              // The row to write comes from the record shown and not from rowid_, which
              // show_establishment changes before the form is read again. A value stored in
              // between still goes to the record it was typed in.
              store_establishment_field(db(), directory_, shown().rowid, field, value);
              emit stored();
          })),
      mailing_(
          new RowForm<MailingAddress>(this, "address2", [this] { return find_mailing_address(db(), shown().estab); })),
      status_(new StatusTabs(site, directory, *record_)), in_profile_(new QCheckBox("Included in Profile")),
      inactive_mark_(mark("warning", colors::danger, "Inactive Establishment")),
      info_mark_(mark("info", colors::accent, "Additional Info Available"))
{
    const QStringList cities = city_names(db());
    const bool licensed = directory == Directory::licensed;
    // identity sets inactive_ and contact sets last_contact_field_, so the layout has to be built
    // before the tab order below is set.
    set_padded_layout(
        this,
        column({identity(),
                row({{physical_address(cities), 1}, {mailing_address(cities), 1}, {contact(), 1}}),
                {group(licensed ? "License Status/Classification" : "Status/Classification", row({status_})), 1}}));
    in_profile_->setVisible(licensed);

    // The two boxes beside the name come after the contact fields, so that typing on from the name fills the address
    // and a blank in it never ticks "Inactive".
    setTabOrder(last_contact_field_, in_profile_);
    setTabOrder(in_profile_, inactive_);
    refresh();
}

void RecordPage::show_establishment(std::optional<qint64> rowid)
{
    // std::exchange stores the new row id and returns the old one. Going from 7 to 7 reads
    // nothing, while going from 7 to 9, or to no row, refreshes the page. Whoever changes the data
    // of the same row has to call refresh directly.
    if (std::exchange(rowid_, rowid) != rowid)
        refresh();
}

void RecordPage::refresh()
{
    // record_ is read first, because the mailing address, the profile box and both marks depend on
    // the record shown.
    record_->refresh();
    mailing_->refresh();
    status_->refresh();
    in_profile_->setEnabled(record_->has_row());
    // The profile box belongs to no form and is set by hand. Without a row it is cleared and the
    // profile is not asked. setChecked does not emit clicked, so this does not write to the
    // profile.
    in_profile_->setChecked(record_->has_row() && is_in_profile(db(), shown().estab));
    inactive_mark_->setVisible(shown().inactive);
    info_mark_->setVisible(has_estab_info(db(), shown().estab));
}

QLayout* RecordPage::identity()
{
    QLineEdit* estab = record_->display("estab");
    name_ = record_->line("name");
    inactive_ = record_->check("inactive", "Inactive");
    // The flag is looked at again after each edit, so the mark can follow the box without a
    // refresh of the page.
    connect(record_, &BoundForm::edited, this, [this] { inactive_mark_->setVisible(shown().inactive); });

    in_profile_->setToolTip("Check to include this establishment in you profile");
    connect(in_profile_, &QCheckBox::clicked, this, [this](bool included) {
        // If the change cannot be stored, the box goes back to its former state: a tick that
        // failed is taken away again.
        if (!attempt([&] { set_in_profile(db(), shown().estab, included); }))
            in_profile_->setChecked(!included);
    });
    return row({caption("Estab #:", estab),
                estab,
                caption("&Name:", name_),
                {name_, 3},
                info_mark_,
                inactive_mark_,
                stretch,
                in_profile_,
                inactive_});
}

QWidget* RecordPage::physical_address(const QStringList& cities)
{
    // The list shows the county's name in proper case, but the field holds its code.
    std::vector<Choice> counties;
    for (const County& county : counties_by_code(db()))
        counties.push_back({proper_case(county.cnty_name), county.cnty_code});
    QComboBox* county = record_->choice("cnty_code", counties);
    county->setToolTip("Replace county name for this record");

    QFormLayout* boxes = address_form(*record_, "addr1", "addr2", cities);
    add_row(boxes, "County:", county);
    add_row(boxes, "Phone:", record_->line("fone"));
    return group("Physical Address", boxes);
}

QWidget* RecordPage::mailing_address(const QStringList& cities)
{
    QPushButton* add = button("Add", "add", [this] {
        // Only the mailing form is read again, since the new row is not part of the
        // establishment's own record.
        add_mailing_address(site(), shown());
        mailing_->refresh();
    });
    add->setToolTip("Add a mailing address for this establishment");
    return group("Mailing Address",
                 column({address_form(*mailing_, "address", "address2", cities), stretch, row({stretch, add})}));
}

QWidget* RecordPage::contact()
{
    QLineEdit* pwsid = record_->line("pwsid");
    QLineEdit* sewer = record_->line("sewer");
    QLineEdit* hazard = record_->line("hazard");
    // The risk box stands last in the group. The constructor continues the tab order from it to
    // the boxes beside the name, so a field added after it has to take over this role.
    last_contact_field_ = hazard;
    return group("Contact/Info",
                 form({{"Corp:", record_->line("o_corp")},
                       {"First Name:", record_->line("ofname")},
                       {"Last Name:", record_->line("olname")},
                       {"Email:", record_->line("email")},
                       {"Oper ID#:", row({record_->line("oper_id"), gap, caption("PWSID:", pwsid), pwsid, stretch})},
                       {"Water:", row({record_->line("water"), gap, caption("Sewer:", sewer), sewer, gap,
                                       caption("Risk:", hazard), hazard, stretch})}}));
}

} // namespace korvane

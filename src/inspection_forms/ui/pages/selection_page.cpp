/*
 * Finds an establishment in one directory and shows its record beside the tree. rowid_ names the
 * current record and record_ reads it through its loader, so rowid_ is set first and record_
 * refreshed after. A pick in the tree does just that, while a lookup by estab goes through
 * show_record(), which also marks the record in the tree. The Select and Edit buttons emit signals
 * and change nothing here.
 */
#include "inspection_forms/ui/pages/selection_page.h"

#include "inspection_forms/ui/controls.h"
#include "inspection_forms/ui/pages/directory_tree.h"
#include "inspection_forms/ui/subfacility_dialogs.h"
#include "records/activity.h"
#include "widgets/layouts.h"

namespace korvane {

// Members are built in the order of their declaration, which matters: listing_ has to exist before
// tree_ is given its copy, and rowid_ before record_, whose loader reads it.
SelectionPage::SelectionPage(OpenReport& open, Directory directory)
    : ReportPage(open), directory_(directory), listing_(db(), directory, open.form.is_plan_review()),
      record_(new RowForm<Establishment>(this, directory_table(directory),
                                         [this] { return establishment_at(db(), directory_, rowid_); })),
      tree_(new DirectoryTree(listing_)),
      select_(primary_button("&Select Record", "check", [this] { emit select_requested(); })),
      edit_(button("&Edit Record", "edit", [this] { emit edit_requested(); }))
{
    // The tree already marks the picked row, so show_record() is not used; its reveal() would
    // scroll the row to the centre under the user's pointer.
    on(tree_, &DirectoryTree::chosen, [this](qint64 rowid) {
        rowid_ = rowid;
        record_->refresh();
    });
    QComboBox* recent = recall_list();
    set_padded_layout(this, column({{row({{column({row({caption("Rec&all:", recent), {recent, 1}}), {tree_, 1}}), 6},
                                          {record_fields(), 7}}),
                                     1},
                                    buttons()}));

    // Comes last, when the boxes are there to take the values.
    show_record(listing_.first());
}

QWidget* SelectionPage::entry()
{
    return tree_;
}

bool SelectionPage::go_to(const QString& estab)
{
    const auto found = listing_.find(estab);
    if (found)
        show_record(found);
    return found.has_value();
}

void SelectionPage::rebuild()
{
    tree_->rebuild();
    // The rebuilt tree has lost its selection, but record_ still holds the old row, whose estab
    // leads back to it and reads it afresh. If the establishment is no longer offered, the first
    // one is shown.
    if (!go_to(shown().estab))
        show_record(listing_.first());
}

QLayout* SelectionPage::record_fields()
{
    QVBoxLayout* location = column({
        row({{field("city", "Establishment City"), 3},
             field("state", "Establishment State"),
             {field("zip", "Establishment Zip"), 2}}),
        with_tip(record_->display("cnty_name"), "Establishment County"),
    });
    const FormKind& kind = open_.form;
    // Counting up from 0 keeps the lines in their order above the city: with two of them, they
    // take places 0 and 1 and the city's row moves to 2.
    int place = 0;
    for (const LocationLine& line : directory_ == Directory::licensed ? kind.licensed_lines : kind.non_licensed_lines) {
        QWidget* box = field(line.field, line.tooltip);
        if (line.tooltip.isEmpty())
            box->setAccessibleName(line.field == u"name" ? "Establishment Name" : "Establishment Address 1");
        location->insertWidget(place++, box);
    }
    QLayout* owner = column({field("o_corp", "Corporation Name"),
                             row({field("ofname", "Operator First Name"), field("olname", "Operator Last Name")})});
    QLayout* info = row({
        form({{"Estab ID:", record_->display("estab")}, {"Operator ID:", field("oper_id")}, {"Phone:", field("fone")}}),
        gap,
        form({{"Risk:", field("hazard")},
              {"W/S:", row({field("water"), field("sewer", "Sewer"), stretch})},
              {"PWSID:", record_->display("pwsid")}}),
        stretch,
    });
    location->setSpacing(spacing - 2);
    owner->setSpacing(spacing - 2);
    return column(
        {group("Location:", location), group("Operator:", owner), group("Establishment Info:", info), stretch});
}

/// A plan review corrects the record in place; the other screens have a dialog for that.
QWidget* SelectionPage::field(const QString& name, const QString& tooltip)
{
    if (!open_.form.is_plan_review())
        return with_tip(record_->display(name), tooltip);

    static const QHash<QString, int> non_licensed_lengths = {{"addr1", 25}, {"city", 20}, {"fone", 12}, {"olname", 20}};
    QLineEdit* box = record_->line(name);
    // Four fields have their own limits in this directory, such as 25 for addr1. Others, such as
    // zip, keep the length that line() gave them.
    if (directory_ == Directory::non_licensed)
        box->setMaxLength(non_licensed_lengths.value(name, box->maxLength()));
    return with_tip(box, tooltip);
}

QLayout* SelectionPage::buttons()
{
    const bool licensed = directory_ == Directory::licensed;
    QHBoxLayout* line = row({select_, edit_, stretch});
    select_->setObjectName("cmdSaveLEstab");
    // Stays off until allow_editing() is called.
    edit_->setEnabled(false);
    select_->setToolTip("Select and save record to report");
    if (open_.form.is_plan_review()) {
        edit_->hide();
        select_->setToolTip(licensed ? "Select Record For Report" : "Save Record");
        if (!licensed) {
            select_->setObjectName("cmdSaveNLestab");
            select_->setText("&Save");
        }
    } else if (licensed) {
        // shown() is blank while there is no record, so there would be no establishment to manage.
        const auto manage = [this] {
            if (record_->has_row())
                subfacilityadd(site(), this, shown(), open_.form.kind);
        };
        // Place 2 is behind Select and Edit and before the stretch, which keeps the three buttons
        // together on the left.
        line->insertWidget(2, button("Mana&ge Sub-Facilities", "list", manage));
    }
    return line;
}

QComboBox* SelectionPage::recall_list()
{
    constexpr int recent_count = 15;
    auto* list = new QComboBox;
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMaxVisibleItems(recent_count);
    list->setPlaceholderText("Recently inspected");
    // The item's data is the licennum, which recall() looks up as an estab.
    for (const Activity& recent : latest_activity(db(), recent_count))
        list->addItem(recent.name + "   " + recent.licennum, recent.licennum);
    // activated also comes when the current item is chosen again, so the user can return to it
    // after moving about in the tree.
    on(list, &QComboBox::activated, [=, this](int index) { recall(list->itemData(index).toString()); });
    return list;
}

// A recent establishment need not be in this page's listing. Then the user is told, and the page
// falls back to the first record.
void SelectionPage::recall(const QString& estab)
{
    if (go_to(estab))
        return;
    prompts().message(directory_ == Directory::licensed
                          ? "Establishment not found in selected licensed records. Check the establishment list in "
                            "your User Profile."
                          : "Establishment not found in Non-Licensed database.",
                      "Data Result...");
    show_record(listing_.first());
}

void SelectionPage::show_record(const std::optional<Establishment>& establishment)
{
    // 0 stands for no record.
    rowid_ = establishment ? establishment->rowid : 0;
    record_->refresh();
    // Needs the refreshed row, since shown() reads it. reveal() does not emit chosen(), so the
    // record is not loaded a second time.
    tree_->reveal(shown());
}

} // namespace korvane

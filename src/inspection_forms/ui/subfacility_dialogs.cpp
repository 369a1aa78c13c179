/*
 * Holds two dialogs for an establishment's sub-facilities. Chooser offers a list of those found
 * and keeps the answer in `chosen` for its caller. Manager has one tab that edits the stored
 * sub-facilities and one that assigns new ones; both write to the database directly, and the list
 * is read again whenever the tab changes. On Close the marks are settled for the establishment and
 * kind.
 */
#include "inspection_forms/ui/subfacility_dialogs.h"

#include "inspection_forms/ui/record_list.h"
#include "widgets/layouts.h"

#include <QTabWidget>

namespace korvane {
namespace {

QString window_title(const Establishment& establishment)
{
    return establishment.name.trimmed() + " - Sub-facilities";
}

class Chooser : public Dialog {
public:
    Chooser(Installation& site, QWidget* parent, const Establishment& establishment, std::vector<Subfacility> found)
        : Dialog(site, parent, "subfacilityfound", window_title(establishment)), found_(std::move(found))
    {
        auto* list = new RecordList("Sub-Facilities", "subfacility", found_,
                                    {{"Num", "facility_id", 4}, {"Description", "desc", 40}});
        // Nothing is selected at first and Accept is disabled, so the inspector has to pick a row
        // deliberately.
        list->clearSelection();
        QPushButton* take = primary_button("&Accept", [=, this] { choose(*list->current()); });
        take->setEnabled(false);
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, take, [=] { take->setEnabled(true); });
        // A disabled button ignores click(), so activating a row cannot get round the disabled
        // Accept.
        connect(list, &RowsView::activated, take, &QPushButton::click);

        body()->addWidget(label("Sub-Facilities Detected", Role::heading));
        body()->addWidget(label("Sub-facilities were found for this establishment.", Role::muted));
        body()->addWidget(list, 1);
        // The braces make a blank Subfacility, not an empty optional: `chosen` then has a value,
        // while Cancel leaves it without one.
        body()->addLayout(
            row({button("&Ignore Sub-Facilities", [this] { choose({}); }), stretch, take, close_button("&Cancel")}));
        resize(520, 360);
    }

    std::optional<Subfacility> chosen;

private:
    void choose(const Subfacility& subfacility)
    {
        chosen = subfacility;
        accept();
    }

    std::vector<Subfacility> found_;
};

// Assigns new sub-facilities one after another: choose a type, get a number, describe it, press
// OK. A facility_id of 0 means that there is no number yet, and keeps the description and OK
// disabled.
class NewSubfacilityPage : public Page {
public:
    NewSubfacilityPage(Installation& site, const QString& estab)
        : Page(site), fresh_{.estab = estab}, form_(new BoundForm(this, "subfacility", fresh_.fields())),
          number_(new QLineEdit), description_(form_->line("desc")),
          get_(button("&Get Number...", [this] { get_number(); })), ok_(primary_button("&OK", [this] { add(); }))
    {
        std::vector<Choice> types;
        for (const SubfacilityType& type : subfacility_types(db()))
            types.push_back({type.master_desc, type.master_id});
        get_->setEnabled(false);
        connect(description_, &QLineEdit::returnPressed, ok_, &QPushButton::click);
        number_->setReadOnly(true);
        on(form_, &BoundForm::edited, [this](const QString& field) {
            // The description is disabled until there is a number, so the first edit is the choice
            // of a type, which the number depends on.
            get_->setEnabled(true);
            if (field == u"master_id" && fresh_.facility_id > 0)
                get_number(); // numbers count by type
        });
        show_number();

        set_padded_layout(
            this, column({label("New Assignment", Role::heading),
                          label("Do you want to assign a new sub-facility for this establishment?", Role::muted),
                          form({{"&Type:", row({{form_->choice("master_id", types), 1}, get_})},
                                {"Sub-Facility Number:", number_},
                                {"&Description:", description_}}),
                          row({stretch, ok_}), stretch}));
    }

private:
    void get_number()
    {
        // No number counts as 0, so show_number() then leaves the description and OK disabled.
        fresh_.facility_id = next_subfacility_number(site(), fresh_.estab, fresh_.master_id).value_or(0);
        show_number();
        // Comes after show_number(), since a disabled field cannot take the focus.
        description_->setFocus();
    }

    void add()
    {
        store_subfacility(db(), fresh_);
        // Only the number and description are reset. The establishment and type stay, so the next
        // one of the same type needs just a new number.
        fresh_.facility_id = 0;
        fresh_.desc.clear();
        form_->load();
        // Moves the focus away before show_number() disables the description that may have it.
        get_->setFocus();
        show_number();
    }

    void show_number()
    {
        const bool numbered = fresh_.facility_id > 0;
        number_->setText(numbered ? QString::number(fresh_.facility_id) : QString());
        description_->setEnabled(numbered);
        ok_->setEnabled(numbered);
    }

    // The form is bound to this record's fields, so it must be declared before form_.
    Subfacility fresh_;
    BoundForm* form_;
    QLineEdit* number_;
    QLineEdit* description_;
    QPushButton* get_;
    QPushButton* ok_;
};

class Manager : public Dialog {
public:
    Manager(Installation& site, QWidget* parent, const Establishment& establishment, const Kind& kind)
        : Dialog(site, parent, "subfacilityadd", window_title(establishment))
    {
        auto* list = new RecordList(
            "Assigned Sub-Facilities", "subfacility", assigned_,
            {{"Delete", "isdeleted", 5}, {"Facility ID", "facility_id", 8}, {"Description", "desc", 40}});
        list->set_empty_text("This establishment has no sub-facilities of this kind.");
        list->allow_editing({"isdeleted", "desc"});
        // Copies the establishment's key but refers to `kind`, which therefore must outlive the
        // dialog.
        const auto read = [this, estab = establishment.estab, &kind] {
            assigned_ = subfacilities(db(), estab, kind.number());
        };
        list->after_edit = [=, this](Subfacility& edited, const QString&) {
            // When storing fails, reading the rows again undoes the edit; the list reloads itself
            // after this callback and shows the stored values. read() replaces the vector that
            // `edited` refers into, so `edited` must not be used after it.
            if (!attempt([&] { store_subfacility(db(), edited); }))
                read();
        };

        auto* pages = new QTabWidget;
        // Connected before the first tab is added, because adding that tab already sends
        // currentChanged and so fills the list. Later changes of tab bring in what was added on
        // the other page.
        on(pages, &QTabWidget::currentChanged, [=] {
            read();
            list->reload();
        });
        pages->addTab(padded(column({label("Assigned Sub-Facilities", Role::heading), list})), "Sub-Facilities");
        pages->addTab(new NewSubfacilityPage(site, establishment.estab), "New Sub-Facility");
        const auto close = [this, estab = establishment.estab, &kind] {
            settle_subfacility_marks(this->site(), estab, kind.number());
            accept();
        };
        body()->addWidget(pages, 1);
        body()->addLayout(row({stretch, button("&Close", close)}));
        resize(600, 420);
    }

private:
    std::vector<Subfacility> assigned_;
};

} // namespace

std::optional<Subfacility> subfacilityfound(Installation& site, QWidget* parent, const Establishment& establishment,
                                            std::vector<Subfacility> found)
{
    // The result of exec() is not needed, as `chosen` has a value only if choose() ran.
    Chooser chooser(site, parent, establishment, std::move(found));
    chooser.exec();
    return chooser.chosen;
}

void subfacilityadd(Installation& site, QWidget* parent, const Establishment& establishment, const Kind& kind)
{
    Manager(site, parent, establishment, kind).exec();
}

} // namespace korvane

/*
 * Shows the inspections and the free-text note of one day, and prints or exports a range of days.
 * show_day stores the old note, reads the new day and then fills the list and the box; the note is
 * also stored when the box loses the focus. Whether there is anything to store is read from the
 * document's modified flag. stored_note_ keeps the text last known to be in the database, so that
 * give_up_note can return to it.
 */
#include "app_shell/ui/daily_page.h"

#include "app_shell/core/activity_lists.h"
#include "app_shell/core/calendar.h"
#include "app_shell/layouts/calendar_activity.h"
#include "app_shell/ui/activity_view.h"
#include "printing/my_preview.h"
#include "widgets/date_box.h"
#include "widgets/layouts.h"

#include <QHeaderView>
#include <QPlainTextEdit>

namespace korvane {
namespace {

constexpr int seconds_to_answer = 20;

} // namespace

DailyPage::DailyPage(Installation& site)
    : Page(site), day_label_(label({}, Role::muted)),
      list_(new ActivityView("Daily Inspection Activities", "No inspections on this day.")), note_(new QPlainTextEdit),
      first_(required_date_box("First day", site.today())), last_(required_date_box("Last day", site.today()))
{
    list_->horizontalHeader()->hide();
    on(list_, &QAbstractItemView::activated,
       [this](const QModelIndex& index) { pdf_load(this->site(), daily_.at(index.row())); });

    note_->setAccessibleName("Other Daily Activities");
    note_->setTabChangesFocus(true);
    note_->installEventFilter(this);
    QPushButton* save = button("New/&Save", "save", [this] {
        save_note();
        prompts().notice("Note saved.");
    });
    save->setToolTip("Save Record");

    setLayout(column({card(column({
        row({label("Daily Inspection Activities", Role::heading), stretch, day_label_}),
        {list_, 3},
        label("Other Daily Activities", Role::heading),
        {note_, 1},
        row({save, stretch, range_row()}),
    }))}));
    // The new box is unmodified, so the store_note inside show_day writes nothing while day_ is
    // still unset.
    show_day(site.today());
}

DailyPage::~DailyPage()
{
    note_->removeEventFilter(this); // the box loses the focus after this page's members are gone
}

void DailyPage::show_day(QDate day)
{
    if (!store_note())
        return;

    // Both reads come before anything on the page is replaced, so one that throws leaves the old
    // day, rows and note together.
    const QString note = calendar_note(db(), day);
    daily_ = all_activity(db(), day, day);
    day_ = day;
    day_label_->setText(QLocale().toString(day, QLocale::LongFormat));
    stored_note_ = note;
    note_->setPlainText(note);
    list_->show_items(daily_, {{"", {}, 21}, {"", {}, 10}, {"", {}, 8}, {"", {}, 30}}, [](const Activity& report) {
        return QVariantList{report.exp_1, report.inspdate, report.licennum, report.name};
    });
}

bool DailyPage::store_note()
{
    // An unmodified note counts as stored and costs no write.
    return !note_->document()->isModified() || undisturbed([this] { return attempt([this] { save_note(); }); });
}

bool DailyPage::give_up_note()
{
    const Question question{.text = "The calendar note could not be stored. Do you want to go on without it?",
                            .title = "Calendar",
                            .severity = Severity::warning,
                            .preset = Answer::no};
    if (!undisturbed([&] { return prompts().confirm(question); }))
        return false;
    // Setting the text clears the modified flag too, so the next store_note returns true instead
    // of trying the dropped text again.
    note_->setPlainText(stored_note_);
    return true;
}

/// A prompt takes the focus from the box, which must not start another try at storing it.
bool DailyPage::undisturbed(const std::function<bool()>& step)
{
    note_->removeEventFilter(this);
    const bool result = step();
    note_->installEventFilter(this);
    return result;
}

bool DailyPage::eventFilter(QObject* watched, QEvent* event)
{
    // The event goes on to the base class whether or not the note could be stored.
    if (event->type() == QEvent::FocusOut)
        store_note();
    return Page::eventFilter(watched, event);
}

QLayout* DailyPage::range_row()
{
    const auto export_range = [this] { export_activity_between(site(), first_->date(), last_->date()); };
    return row({first_, label("-Thru-", Role::muted), last_,
                icon_button("print", " Report Print Preview", [this] { calendar_print(); }),
                icon_button("spreadsheet", "Export to Excel", export_range)});
}

void DailyPage::save_note()
{
    // The flag and stored_note_ change only after the write has returned; if it throws, the note
    // still counts as modified and is tried again next time.
    store_calendar_note(db(), day_, note_->toPlainText());
    stored_note_ = note_->toPlainText();
    note_->document()->setModified(false);
}

void DailyPage::calendar_print()
{
    // A note that cannot be stored stops the print before the user is asked for anything.
    if (!store_note())
        return;
    const auto reply = prompts().timed_input("Input the Inspector ID number or All Records:", "Calendar Selection",
                                             all_records, seconds_to_answer);
    if (reply)
        preview(site(), this, calendar_activity(site(), first_->date(), last_->date(), reply->trimmed()));
}

} // namespace korvane

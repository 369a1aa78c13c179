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
#include <QTimer>

namespace korvane {
namespace {

using namespace std::chrono_literals;

/// Asks whose inspections to print. Left alone, it closes by itself with an empty reply.
class CalendarSelection : public Dialog {
public:
    CalendarSelection(Installation& site, QWidget* parent)
        : Dialog(site, parent, "calendar_selection", "Calendar Selection"), reply_(new QLineEdit(all_records))
    {
        reply_->selectAll();
        QPushButton* ok = primary_button("OK", [this] { accept(); });
        body()->addWidget(caption("Input the Inspector ID number or All Records:", reply_));
        body()->addWidget(reply_);
        body()->addLayout(row({stretch, ok, close_button("Cancel")}));
        ok->setDefault(true);

        auto* patience = new QTimer(this);
        patience->callOnTimeout(this, [this] {
            reply_->clear();
            accept();
        });
        patience->start(20s);
        connect(reply_, &QLineEdit::textEdited, patience, qOverload<>(&QTimer::start));
        connect(this, &QDialog::finished, patience, &QTimer::stop);
    }

    QString reply() const { return reply_->text().trimmed(); }

private:
    QLineEdit* reply_;
};

DateBox* range_box(const QString& name, QDate date)
{
    auto* box = new DateBox(date);
    box->setAccessibleName(name);
    box->set_required(true);
    return box;
}

} // namespace

DailyPage::DailyPage(Installation& site)
    : Page(site), day_label_(label({}, Role::muted)),
      list_(new ActivityView("Daily Inspection Activities", "No inspections on this day.")), note_(new QPlainTextEdit),
      first_(range_box("First day", site.today())), last_(range_box("Last day", site.today()))
{
    list_->horizontalHeader()->hide();
    on(list_, &QAbstractItemView::activated,
       [this](const QModelIndex& index) { pdf_load(this->site(), daily_.at(index.row())); });

    note_->setAccessibleName("Other Daily Activities");
    note_->setTabChangesFocus(true);
    note_->installEventFilter(this);
    QPushButton* save = button(
        "New/&Save",
        [this] {
            save_note();
            prompts().notice("Note saved.");
        },
        "save");
    save->setToolTip("Save Record");

    setLayout(column({card(column({
        row({label("Daily Inspection Activities", Role::heading), stretch, day_label_}),
        {list_, 3},
        label("Other Daily Activities", Role::heading),
        {note_, 1},
        row({save, stretch, range_row()}),
    }))}));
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

    const QString note = calendar_note(db(), day);
    daily_ = all_activity(db(), day, day);
    day_ = day;
    day_label_->setText(QLocale().toString(day, QLocale::LongFormat));
    note_->setPlainText(note);
    list_->show_items(daily_, {{"", {}, 21}, {"", {}, 10}, {"", {}, 8}, {"", {}, 30}}, [](const Activity& report) {
        return QVariantList{report.exp_1, report.inspdate, report.licennum, report.name};
    });
}

bool DailyPage::store_note()
{
    if (!note_->document()->isModified())
        return true;

    // The message about a failure takes the focus from the box, which must not start a second try.
    note_->removeEventFilter(this);
    const bool stored = attempt([this] { save_note(); });
    note_->installEventFilter(this);
    return stored;
}

bool DailyPage::eventFilter(QObject* watched, QEvent* event)
{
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
    store_calendar_note(db(), day_, note_->toPlainText());
    note_->document()->setModified(false);
}

void DailyPage::calendar_print()
{
    if (!store_note())
        return;
    if (CalendarSelection selection(site(), this); selection.exec())
        preview(site(), this, calendar_activity(site(), first_->date(), last_->date(), selection.reply()));
}

} // namespace korvane

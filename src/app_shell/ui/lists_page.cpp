/*
 * Keeps two lists of inspections current: those due within a chosen window, and the recent ones.
 * Window buttons, prints and exports all go through choose_window, which brings the shared
 * KeptLists up to date, reads due rows only if the kept ones do not reach far enough, and filters
 * them into due_. Once the page is shown, a worker thread may read the widest window in advance,
 * and read_due takes that result if it still holds. The views refer into due_ and latest_, so a
 * change to either vector must be followed by show_items.
 */
#include "app_shell/ui/lists_page.h"

#include "app_shell/core/activity_lists.h"
#include "app_shell/ui/activity_view.h"
#include "platform/failure.h"
#include "widgets/layouts.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtConcurrent>

namespace korvane {
namespace {

std::vector<Column> list_columns()
{
    return {{"Type", {}, 21}, {"Date", {}, 10}, {"Name", {}, 27}, {"", {}, 13}};
}

} // namespace

ListsPage::ListsPage(Installation& site, Navigator& navigator, KeptLists& kept)
    : Page(site), navigator_(navigator), kept_(kept),
      due_list_(new ActivityView("Due Inspections", "No inspections are due.")),
      recent_list_(new ActivityView("Recent Activity", "No inspections have been recorded yet.")), total_(new QLineEdit)
{
    auto* tabs = new QTabWidget;
    tabs->addTab(due_tab(), "&Due Inspections");
    tabs->addTab(recent_tab(), "Recent &Activity");
    setLayout(column({tabs}));
    choose_window(DueWindow::now);
}

void ListsPage::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    // A moment after the screen is shown, so that the reading takes nothing from the way back to it, and before a
    // hand could have reached the window buttons. A choice made sooner reads its window itself.
    constexpr auto settled = std::chrono::milliseconds(300);
    if (!widest_ahead_.isValid() && kept_.widest_window() < DueWindow::three_months) {
        QTimer::singleShot(settled, this, [this] {
            // Asked again because a choice made during the delay may already have read the widest
            // window.
            if (!widest_ahead_.isValid() && kept_.widest_window() < DueWindow::three_months)
                read_widest_window_ahead();
        });
    }
}

void ListsPage::read_widest_window_ahead()
{
    const QString folder = db().folder();
    // The moment is taken before the reading starts, so that a commit made while it runs leaves
    // the rows out of date and keep_widest_due can refuse them.
    ahead_moment_ = kept_.moment();
    const DueQuestion question{site().today(), site().setup().is_state()};
    // The worker gets copies of the folder and the question and opens its own Database, so it
    // touches neither this page nor its connection.
    widest_ahead_ = QtConcurrent::run([folder, question]() -> std::optional<std::vector<DueActivity>> {
        try {
            Database own(folder);
            return due_activity(own, question, DueWindow::three_months);
        } catch (const Failure&) {
            return std::nullopt; // the choice asks again, and then says what failed
        }
    });
}

void ListsPage::read_due(DueWindow window)
{
    if (widest_ahead_.isValid()) {
        std::optional<std::vector<DueActivity>> ahead = widest_ahead_.result(); // waits if the reading is not over
        // An empty future marks the result as used, which also lets a later showEvent start a new
        // reading.
        widest_ahead_ = {};
        // Rows read before the day changed or something else was committed are not taken.
        if (ahead && kept_.keep_widest_due(ahead_moment_, std::move(*ahead), DueWindow::three_months))
            return;
    }
    kept_.keep_widest_due(kept_.moment(), due_activity(site(), window), window);
}

const DueActivity& ListsPage::due_row() const
{
    return due_.at(due_list_->current_row());
}

void ListsPage::rewind()
{
    (due_list_->isVisibleTo(this) ? due_list_ : recent_list_)->set_current_row(0);
}

QWidget* ListsPage::due_tab()
{
    const auto quick_start = [this](const QModelIndex& index) {
        // The row must be current before go, because the quick start is opened for the current due
        // row.
        due_list_->set_current_row(index.row());
        navigator_.go(Place::quick_start);
    };
    on(due_list_, &QAbstractItemView::clicked, quick_start);
    on(due_list_, &QAbstractItemView::activated, quick_start);

    total_->setReadOnly(true);
    total_->setAlignment(Qt::AlignCenter);
    total_->setFixedWidth(72);
    QLayout* options = window_options();
    QToolButton* print = print_button(Place::due_print);
    QToolButton* excel = icon_button("spreadsheet", "Export to Excel", [this] {
        // Refreshes and filters anew before writing, so that the sheet does not get rows from
        // before midnight or an earlier commit.
        choose_window(window_);
        export_due_activity(site(), due_);
    });
    return padded(column({options, {due_list_, 1}, row({caption("Total:", total_), total_, stretch, print, excel})}));
}

QWidget* ListsPage::recent_tab()
{
    recent_list_->setStatusTip("Double-click to preview PDF report");
    on(recent_list_, &QAbstractItemView::activated,
       [this](const QModelIndex& index) { pdf_load(site(), latest_.at(index.row())); });

    QLabel* note = label("*  Indicates the inspection was placed under supervisory review.", Role::muted);
    QToolButton* print = print_button(Place::recent_print);
    QToolButton* excel = icon_button("spreadsheet", "Export to Excel", [this] {
        choose_window(window_);
        export_latest_activity(site(), latest_);
    });
    return padded(column({{recent_list_, 1}, row({note, stretch, print, excel})}));
}

QLayout* ListsPage::window_options()
{
    static constexpr std::pair<const char*, DueWindow> windows[] = {
        {"Now", DueWindow::now},
        {"1 Week", DueWindow::one_week},
        {"1 Month", DueWindow::one_month},
        {"2 Months", DueWindow::two_months},
        {"3 Months", DueWindow::three_months},
    };
    QHBoxLayout* options = row({});
    for (const auto& [text, window] : windows) {
        auto* option = new QRadioButton(text);
        option->setObjectName("due_window");
        option->setChecked(window == window_);
        // clicked is not emitted by setChecked, so marking the first option above does not start a
        // reading.
        on(option, &QAbstractButton::clicked, [this, window = window] { choose_window(window); });
        options->addWidget(option);
    }
    options->addStretch();
    return options;
}

QToolButton* ListsPage::print_button(Place place)
{
    // The print takes the rows in sight, brought up to date first as a choice of window brings them.
    return icon_button("print", "Print Preview Report", [this, place] {
        choose_window(window_);
        navigator_.go(place);
    });
}

void ListsPage::choose_window(DueWindow window)
{
    // The recent list is refilled only if something was read anew, or on the first call, when it
    // has never been filled.
    if (kept_.bring_up_to_date() != KeptLists::Reading::none || !recent_shown_) {
        recent_shown_ = true;
        latest_ = kept_.latest();
        recent_list_->show_items(latest_, list_columns(), [](const Activity& report) {
            return QVariantList{report.review_field, report.inspdate, report.name, report.sub_desc};
        });
    }
    // With kept rows that reach one month, a choice of one week is only filtered below, while two
    // months needs read_due first.
    if (window > kept_.widest_window())
        read_due(window);
    due_.clear();
    // The kept rows may reach further than the window, so each is tested against today and the
    // chosen window.
    std::ranges::copy_if(kept_.widest_due(), std::back_inserter(due_),
                         [&](const DueActivity& due) { return is_due(due, site().today(), window); });
    window_ = window;
    // exchange gives back the day shown before. Going from the 4th to the 5th sends the signal; on
    // the first call the old day is invalid and nothing is sent.
    const QDate shown = std::exchange(day_, site().today());
    if (shown.isValid() && shown != day_)
        emit day_changed(day_);
    due_list_->show_items(due_, list_columns(), [](const DueActivity& due) {
        return QVariantList{due.type, due.date, due.name, due.sub_desc};
    });
    total_->setText(QString::number(due_.size()));
    total_->setToolTip(due_text(site().today(), window, int(due_.size())));
}

} // namespace korvane

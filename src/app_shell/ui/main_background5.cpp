/*
 * Lays out the main screen: a rail of section buttons, a panel with the tree or calendar of the
 * chosen section, and a work area with the lists or the daily page. choose_section drives the
 * switching, building a section's page on first use and keeping it in section_pages_. The
 * DailyPage is made together with the calendar section, so the note methods allow for daily_ being
 * null until then. The due and recent rows are passed through from ListsPage.
 */
#include "app_shell/ui/main_background5.h"

#include "app_shell/ui/daily_page.h"
#include "app_shell/ui/lists_page.h"
#include "app_shell/ui/outlook_tree.h"
#include "records/text.h"
#include "widgets/layouts.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTableView>
#include <QTextCharFormat>
#include <QTreeWidget>

namespace korvane {
namespace {

struct Section {
    const char* name;
    const char* caption;
    const char* tooltip;
    const char* heading;
    const char* icon;
};

// These values index sections and section_pages_ and serve as button ids, so they must keep the
// order of the array below.
enum { inspection_section, reports_section, calendar_section, utilities_section };

constexpr Section sections[] = {
    {"cmdInspections", "I&nspections", "Create New or Modify Inspections ", "Inspection", "clipboard"},
    {"cmdReports", "Re&ports", "Completed Inspections and Database Reports", "Reports", "chart"},
    {"cmdCalendar", "&Calendar", "Inspection Calendar and Notes", "Calendar", "calendar"},
    {"cmdUtilities", "U&tilities", "Database Utilities and Tools", "Utilities", "tools"},
};

QToolButton* on_rail(QToolButton* button, const QString& icon_name)
{
    button->setIcon(icon(icon_name, Qt::white));
    button->setIconSize({26, 26});
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A mouse click does not give a rail button the focus; choose_section relies on this to tell a
    // click from a move with the arrow keys.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

MainScreen::MainScreen(Installation& site, Navigator& navigator, KeptLists& kept)
    : Page(site), navigator_(navigator), section_buttons_(new QButtonGroup(this)),
      exit_(icon_button({}, "Exit Korvane", [this] { navigator_.go(Place::exit); })), heading_(label({}, Role::title)),
      left_(new QStackedWidget), right_(new QStackedWidget), lists_(new ListsPage(site, navigator, kept))
{
    setObjectName("main_background5");

    QVBoxLayout* work = column({masthead(), {right_, 1}});
    work->setContentsMargins(2 * spacing, 2 * spacing, 2 * spacing, margin);
    work->setSpacing(margin);
    QHBoxLayout* whole = row({section_rail(), section_panel(), {work, 1}});
    whole->setSpacing(0);
    setLayout(whole);
    // The first widget added to a QStackedWidget becomes its current one, so the lists are in
    // sight from the start.
    right_->addWidget(lists_);

    on(section_buttons_, &QButtonGroup::idClicked, [this](int index) { choose_section(index); });
    choose_section(inspection_section);
}

DueWindow MainScreen::due_window() const
{
    return lists_->due_window();
}

const DueActivity& MainScreen::due_row() const
{
    return lists_->due_row();
}

const std::vector<DueActivity>& MainScreen::due_rows() const
{
    return lists_->due_rows();
}

const std::vector<Activity>& MainScreen::recent_rows() const
{
    return lists_->recent_rows();
}

void MainScreen::rewind_lists()
{
    lists_->rewind();
}

void MainScreen::store_note()
{
    if (daily_)
        daily_->store_note();
}

bool MainScreen::settle_note()
{
    // False only if there is a note that could not be stored and the user will not go on without
    // it; each test runs only when the one before it has failed.
    return !daily_ || daily_->store_note() || daily_->give_up_note();
}

QWidget* MainScreen::section_rail()
{
    QLabel* logo = icon_label("korvane", 34, Qt::white);
    logo->setAlignment(Qt::AlignCenter);
    logo->setFixedHeight(56);
    QVBoxLayout* buttons = column({logo});
    for (const Section& section : sections) {
        QToolButton* button = on_rail(new QToolButton, section.icon);
        button->setObjectName(section.name);
        button->setText(section.caption);
        button->setToolTip(section.tooltip);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        // The distance from the start of the array is the id: the third entry, Calendar, gets 2,
        // which is calendar_section.
        section_buttons_->addButton(button, int(&section - sections));
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(on_rail(exit_, "power"));
    buttons->setContentsMargins(6, spacing, 6, spacing);

    auto* rail = new QFrame;
    rail->setObjectName("section_rail");
    rail->setLayout(buttons);
    return rail;
}

QWidget* MainScreen::section_panel()
{
    heading_->setContentsMargins(spacing, spacing, spacing, spacing);

    auto* panel = new QFrame;
    panel->setObjectName("section_panel");
    panel->setFixedWidth(256);
    set_padded_layout(panel, column({heading_, {left_, 1}}));
    return panel;
}

QWidget* MainScreen::section_page(int index)
{
    switch (index) {
    case inspection_section:
        return inspection_tree(navigator_);
    case reports_section:
        return reports_tree(navigator_, site().settings().more_screens);
    case calendar_section:
        // Must come before month_calendar, which takes its selected day from daily_.
        daily_ = new DailyPage(site());
        return month_calendar();
    default:
        return utilities_tree(navigator_);
    }
}

QWidget* MainScreen::month_calendar()
{
    auto* month = new QCalendarWidget;
    month->setAccessibleName("Month calendar");
    month->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    month->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    auto* days = month->findChild<QTableView*>();
    days->setAccessibleName(month->accessibleName());
    days->horizontalHeader()->setMinimumSectionSize(24); // or a week does not fit
    month->setFixedHeight(280);
    month->setSelectedDate(daily_->day());

    QTextCharFormat weekend;
    weekend.setForeground(colors::muted);
    month->setWeekdayTextFormat(Qt::Saturday, weekend);
    month->setWeekdayTextFormat(Qt::Sunday, weekend);
    QTextCharFormat today;
    today.setFontWeight(QFont::Bold);
    today.setBackground(colors::tint);
    month->setDateTextFormat(site().today(), today);

    connect(month, &QCalendarWidget::selectionChanged, this, [this, month] {
        // show_day keeps its old day if the note cannot be stored, so the calendar is set back to
        // whatever day the page has. After a refused step from the 5th to the 6th, both stand on
        // the 5th. The blocker keeps that correction from calling this handler again.
        attempt([&] { daily_->show_day(month->selectedDate()); });
        const QSignalBlocker quiet(month);
        month->setSelectedDate(daily_->day());
    });

    auto* page = new QWidget;
    page->setLayout(column({month, stretch}));
    // A setFocus on the page, as in choose_section, lands on the calendar.
    page->setFocusProxy(month);
    return page;
}

QLayout* MainScreen::masthead()
{
    const Setup setup = site().setup();
    QLabel* who = label(join_filled({setup.insp, setup.name}, "  ·  "), Role::muted);
    // Lets the layout squeeze the label below the width of its text, so that a long name does not
    // widen the screen.
    who->setMinimumWidth(1);
    const auto day_text = [](QDate day) { return QLocale().toString(day, QLocale::LongFormat); };
    QLabel* day = label(day_text(site().today()), Role::title);
    connect(lists_, &ListsPage::day_changed, day, [day, day_text](QDate today) { day->setText(day_text(today)); });
    QVBoxLayout* lines = column({day, who});
    lines->setSpacing(2);
    return lines;
}

void MainScreen::choose_section(int index)
{
    // A reference to the slot, so that the assignment below fills it and the next choice of this
    // section finds the page.
    QWidget*& page = section_pages_.at(index);
    if (!page) {
        page = section_page(index);
        left_->addWidget(page);
        if (index == calendar_section)
            right_->addWidget(daily_); // after the month, for the Tab key
        else
            setTabOrder(exit_, page);
    }
    // setChecked does not emit idClicked, so choosing a section from code does not come back here.
    section_buttons_->button(index)->setChecked(true);
    heading_->setText(sections[index].heading);
    left_->setCurrentWidget(page);
    if (!section_buttons_->button(index)->hasFocus()) // the arrow keys go on along the rail
        page->setFocus();
    // Reports and utilities leave the right side as it is: after the calendar, the daily page
    // stays in sight.
    if (index == inspection_section)
        right_->setCurrentWidget(lists_);
    else if (index == calendar_section)
        right_->setCurrentWidget(daily_);
}

} // namespace korvane

/*
 * Builds a screen of seven questions, each with its drop-down lists, a button and a total, and
 * prints the totals. Each question hands add_question a lambda that reads its lists when the
 * button is pressed, in five of them through a ReportScope, and returns the answer with the
 * choices behind it. answers_ and answer_boxes_ grow together, so one index finds a question and
 * its box. The order in which the constructor adds the questions is their order on the screen and
 * on the page.
 */
#include "report_programs/statistics/ui/statistics.h"

#include "printing/my_preview.h"
#include "records/establishment.h"
#include "records/inspection.h"
#include "widgets/layouts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>

namespace korvane {
namespace {

// Position matters: a list's index picks the kind directly, and describe() looks the caption up by
// the kind's number less one.
const QStringList kind_categories = {"Food & Beverage", "Lodging", "Mobile Home Park/RCA", "Swimming Pool/Spa",
                                     "Youth Camp"};
/// How question 1 names the chosen category in a sentence.
const QStringList zcategory = {"food & beverage", "lodging", "mobile home park/recreational camping",
                               "swimming pool/spa", "youth camp"};

/// Starts with no choice.
QComboBox* drop_down(const QString& name, const QStringList& entries)
{
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->addItems(entries);
    list->setCurrentIndex(-1);
    return list;
}

QComboBox* category_list(const QString& name)
{
    return drop_down(name, kind_categories + QStringList{"All"});
}

bool has_choice(const QComboBox* list)
{
    return list->currentIndex() >= 0;
}

// Needs a choice, as -1 would pass the test and be used as an offset. Index 2 gives the third kind
// alone, and 5, the "All" entry, gives every kind.
std::span<const Kind> chosen_kinds(const QComboBox* category)
{
    const int index = category->currentIndex();
    return index < kind_categories.size() ? kinds().subspan(index, 1) : kinds();
}

QString count_text(int count)
{
    return QString::number(count);
}

} // namespace

Statistics::Statistics(Installation& site, DueWindow due_window)
    : Screen(site, "statistics", "Database Statistics", "chart"), grid_(new QGridLayout),
      all_records_(new QCheckBox("&Querry All Records"))
{
    all_records_->setObjectName("CheckAll");
    all_records_->setToolTip("Count the reports of every inspector, not only your own");
    grid_->setVerticalSpacing(spacing / 2);

    add_inspections_done();
    add_inspections_due(due_window);
    add_busiest_month();
    add_violations();
    add_critical_violations();
    add_establishments();
    add_average_violations();

    body()->addWidget(card(grid_), 1);
    body()->addLayout(row({all_records_, stretch,
                           primary_button("&Print Results", "print", [this] { print_results(); }), close_button()}));
}

void Statistics::add_question(const QString& name, const QString& question, const Inputs& inputs,
                              const Computation& compute)
{
    constexpr int input_columns = 3;
    const std::size_t index = answers_.size();
    // Each question takes three grid rows, for its text, its inputs and a gap, so the third
    // question starts at row 6.
    const int top = 3 * int(index);
    grid_->addWidget(label(question, Role::heading), top, 0, 1, -1);

    int place = 0;
    for (const auto& [text, input] : inputs) {
        grid_->addWidget(caption(text, input), top + 1, place++, Qt::AlignRight);
        // `place` has already moved on to the input's column, so the inputs stretch and their
        // captions don't. The second input has its caption in column 2 and its list in column 3.
        grid_->setColumnStretch(place, 1);
        grid_->addWidget(input, top + 1, place++);
    }

    auto* total = new QLineEdit("0");
    total->setObjectName(name);
    total->setAlignment(Qt::AlignRight);
    total->setFixedWidth(84);
    total->setReadOnly(name == "zquestion_area");
    // The index is captured, not a reference to the answer, since answers_ may move its elements
    // as it grows.
    QToolButton* go = icon_button("next", "Go: " + question, [=, this] {
        // Without a result, the total and the choices of the last run are left as they are.
        if (const auto result = compute()) {
            total->setText(result->answer);
            answers_[index].choices = result->choices.join("   \u00b7   ");
        }
    });
    // Column 6 lies after three pairs of caption and input, so the totals line up even where a
    // question has fewer inputs.
    grid_->addLayout(row({go, caption("Total:", total), total}), top + 1, 2 * input_columns);
    grid_->setRowStretch(top + 2, 1);

    answers_.push_back({question});
    answer_boxes_.push_back(total);
}

void Statistics::add_inspections_done()
{
    QComboBox* category = category_list("Combo1");
    QComboBox* type = drop_down("Combo13", {"Routine", "Follow-up", "Construction", "All"});
    QComboBox* during = drop_down("Combo2", period_names());
    add_question(
        "zquestion1", "How many inspections have I done...",
        {{"Category?", category}, {"During?", during}, {"Type?", type}}, [=, this]() -> std::optional<Result> {
            const auto reports = scope(category, during);
            // Returning no result keeps the earlier total, unlike the empty Result of the other
            // questions, which clears the total and its choices.
            if (!reports || !has_choice(type))
                return {};
            // "All" is index 3, past the end, so value() gives an empty code, which counts
            // inspections of any type.
            const QStringList codes = {InspectionType::full, InspectionType::follow_up, InspectionType::construction};
            QStringList choices = describe(*reports);
            // Replaces the category line of describe(), so that line has to stay second there.
            choices[1] = "Inspections of " + zcategory.value(category->currentIndex(), "all kinds");
            return Result{count_text(inspections_done(db(), *reports, codes.value(type->currentIndex()))),
                          choices << "Type: " + type->currentText()};
        });
}

void Statistics::add_inspections_due(DueWindow window)
{
    QComboBox* category = category_list("Combo3");
    QComboBox* risk = drop_down("Combo4", {"High", "Medium", "Low", "All"});
    add_question("zquestion2", "How many inspections are due...", {{"Category?", category}, {"Risk?", risk}},
                 [=, this] {
                     if (!has_choice(category) || !has_choice(risk))
                         return Result();
                     // "All" lies past this list too and gives a blank hazard, which counts any
                     // risk.
                     const QString hazard = QStringList{"H", "M", "L"}.value(risk->currentIndex());
                     return Result{count_text(inspections_due(site(), window, chosen_kinds(category), hazard)),
                                   {"Category: " + category->currentText(), "Risk: " + risk->currentText()}};
                 });
}

void Statistics::add_busiest_month()
{
    QComboBox* category = category_list("Combo8");
    add_question("zquestion11", "What is the most inspections per month...", {{"Category?", category}}, [=, this] {
        // With no period list, scope() leaves the dates open, so the busiest month is sought among
        // all dated reports.
        const auto reports = scope(category, nullptr);
        return reports ? Result{count_text(most_inspections_per_month(db(), *reports)), describe(*reports)} : Result();
    });
}

void Statistics::add_violations()
{
    QComboBox* category = category_list("Combo10");
    QComboBox* during = drop_down("Combo11", period_names());
    add_question(
        "zquestion3", "How many violations have I issued for...", {{"Category?", category}, {"During?", during}},
        [=, this] {
            const auto reports = scope(category, during);
            return reports ? Result{count_text(violations_issued(db(), *reports)), describe(*reports)} : Result();
        });
}

void Statistics::add_critical_violations()
{
    QComboBox* during = drop_down("Combo12", period_names());
    add_question("zquestion4", "How many critical violations have I issued...", {{"During?", during}}, [=, this] {
        const auto reports = scope(nullptr, during);
        return reports ? Result{count_text(critical_violations(db(), *reports)), describe(*reports)} : Result();
    });
}

void Statistics::add_establishments()
{
    // Has to match both the entries of the area list and the order in which the lists are added to
    // the stack.
    enum { by_city, by_county };
    QComboBox* area = drop_down("Combo5", {"City", "County"});
    QComboBox* city = drop_down("cboCity", offered_cities(db()));
    QComboBox* county = drop_down("cboCounty", {});
    for (const County& each : counties(db()))
        county->addItem(each.cnty_name, each.cnty_code);
    // Qt selects the first item added to an empty list, so the choice is cleared again after
    // filling.
    county->setCurrentIndex(-1);
    city->setAccessibleName("City Name");
    county->setAccessibleName("County Name");

    auto* names = new QStackedWidget;
    names->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    names->addWidget(city);
    names->addWidget(county);
    names->setEnabled(false);

    add_question("zquestion_area", "How many establishments are in...", {{"City/County", area}, {"Choice", names}},
                 [=, this] {
                     // Before an area is chosen its index is -1, so the city list is looked at,
                     // which has no choice while the stack is disabled.
                     const QComboBox* list = area->currentIndex() == by_county ? county : city;
                     if (!has_choice(list))
                         return Result();
                     const int count = list == city ? establishments_in_city(db(), city->currentText())
                                                    : establishments_in_county(db(), county->currentData().toString());
                     return Result{count_text(count), {area->currentText() + ": " + list->currentText()}};
                 });

    // Relies on add_question putting the caption into the grid right before its input. The caption
    // is then reworded whenever the area changes.
    auto* choice = static_cast<QLabel*>(grid_->itemAt(grid_->indexOf(names) - 1)->widget());
    // As wide as its longest caption from the start, so that the columns of every question stay where they are.
    choice->setMinimumWidth(std::max(choice->fontMetrics().horizontalAdvance(city->accessibleName()),
                                     choice->fontMetrics().horizontalAdvance(county->accessibleName())));
    choice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(area, &QComboBox::currentIndexChanged, names, [=](int index) {
        names->setEnabled(true);
        names->setCurrentIndex(index);
        choice->setText(names->currentWidget()->accessibleName());
    });
}

void Statistics::add_average_violations()
{
    QComboBox* category = drop_down("Combo7", kind_categories);
    QComboBox* during = drop_down("Combo6", period_names());
    add_question("zquestion_avg", "Average violations per inspection...",
                 {{"Category?", category}, {"During?", during}}, [=, this] {
                     const auto reports = scope(category, during);
                     if (!reports)
                         return Result();
                     // 7 violations in 4 inspections print as 1.750.
                     return Result{QString::number(average_violations(db(), *reports), 'f', 3), describe(*reports)};
                 });
}

// A null list means that the question has no such input, while a list without a choice gives no
// scope at all. Unless all records are asked for, only reports of the setup's inspector count. The
// period's index is cast directly, so its list must keep the order of Period.
std::optional<ReportScope> Statistics::scope(const QComboBox* category, const QComboBox* during) const
{
    if ((category && !has_choice(category)) || (during && !has_choice(during)))
        return {};
    return ReportScope{category ? chosen_kinds(category) : kinds().first(1),
                       all_records_->isChecked() ? std::nullopt : std::optional(site().setup().insp_id),
                       during ? date_span(Period(during->currentIndex()), site().today()) : DateSpan()};
}

QStringList Statistics::describe(const ReportScope& scope)
{
    return {scope.insp_id ? "Reports of " + *scope.insp_id : "All records",
            "Category: " + (scope.kinds.size() == 1 ? kind_categories[scope.kinds.front().number() - 1] : "All"),
            "Period: " + scope.dates.text};
}

void Statistics::print_results()
{
    // Read from the boxes at print time, since all totals but the area question's can be typed
    // over.
    for (std::size_t index = 0; index < answers_.size(); ++index)
        answers_[index].answer = answer_boxes_[index]->text().trimmed();
    preview(site(), this, statistics_page(site(), answers_));
}

} // namespace korvane

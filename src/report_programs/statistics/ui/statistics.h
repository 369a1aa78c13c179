#pragma once

#include "report_programs/statistics/core/questions.h"
#include "report_programs/statistics/layouts/statistics_page.h"
#include "widgets/screen.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;

namespace korvane {

/// Answers seven questions about the inspections, violations and establishments in the database.
class Statistics : public Screen {
public:
    /// `due_window` is the one that the main screen's due list showed.
    Statistics(Installation& site, DueWindow due_window);

private:
    /// The answer, and the words for what it was computed with.
    struct Result {
        QString answer = "0";
        QStringList choices;
    };
    /// Gives nothing if the shown answer is to stay.
    using Computation = std::function<std::optional<Result>()>;
    using Inputs = std::vector<std::pair<QString, QWidget*>>;

    void add_question(const QString& name, const QString& question, const Inputs& inputs, const Computation& compute);
    void add_inspections_done();
    void add_inspections_due(DueWindow window);
    void add_busiest_month();
    void add_violations();
    void add_critical_violations();
    void add_establishments();
    void add_average_violations();

    /// Empty while one of the given lists has no choice.
    std::optional<ReportScope> scope(const QComboBox* category, const QComboBox* during) const;
    static QStringList describe(const ReportScope& scope);
    void print_results();

    QGridLayout* grid_;
    QCheckBox* all_records_;
    std::vector<AnsweredQuestion> answers_;
    std::vector<QLineEdit*> answer_boxes_;
};

} // namespace korvane

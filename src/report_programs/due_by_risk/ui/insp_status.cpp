/*
 * Builds the screen for the due inspections report, with one button for each risk and one for all
 * risks with a grace period entered by the user. A button runs its query when pressed and passes
 * the rows to a shared listing preview, under a heading that names the risk and the rule applied.
 */
#include "report_programs/due_by_risk/ui/insp_status.h"

#include "report_programs/due_by_risk/core/due_by_risk.h"
#include "report_programs/listings/ui/preview_listing.h"
#include "widgets/layouts.h"
#include "widgets/rows_view.h"

#include <QSpinBox>

namespace korvane {
namespace {

// One risk button and its query. The comparison with days is strict: with 274, a date 274 days ago
// is not listed and one 275 days ago is. The ztype and rule texts head the listing, and rule also
// serves as the tooltip, so its number has to be kept in step with days.
struct Risk {
    const char* caption;
    const char* hazard;
    int days;
    const char* ztype;
    const char* rule;
};

constexpr Risk risks[] = {
    {"&High Risk-12 Month", "H", 274, "High Risk", "Inspections older than 274 days"},
    {"&Medium Risk-18 Month", "M", 456, "Medium Risk", "Inspections older than 456 days"},
    {"&Low Risk-24 Month", "L", 638, "Low Risk", "Inspections older than 638 days"},
};

// Shows the rows in a dialog under the title of the parent window. The list takes ownership of the
// rows, so the caller can't use them again.
class Grid : public Dialog {
public:
    Grid(Installation& site, QWidget* parent, std::unique_ptr<Rows> rows)
        : Dialog(site, parent, "tmpstat", parent->windowTitle())
    {
        auto* list = new RowsView("Due inspections", std::move(rows));
        list->set_empty_text("No inspections are due.");
        body()->addWidget(list);
        body()->addLayout(row({stretch, close_button()}));
        resize(960, 560);
    }
};

} // namespace

InspStatus::InspStatus(Installation& site)
    : Screen(site, "insp_status", "Due Inspections Report", "calendar", Size::compact)
{
    auto* zdays = new QSpinBox;
    zdays->setRange(0, 10000);

    QHBoxLayout* risk_buttons = row({});
    for (const Risk& risk : risks) {
        QPushButton* risk_button = button(risk.caption, [=, this] {
            // The query is wrapped in a function because each use needs rows of its own: the grid
            // consumes one set, and the preview after it asks for another.
            const auto due = [&] { return due_by_risk(db(), risk.hazard, this->site().today().addDays(-risk.days)); };
            zdays->setValue(risk.days);
            // The conversion to QString makes this a comparison of text, not of two pointers.
            if (risk.hazard == QString("M"))
                Grid(this->site(), this, due()).exec();
            preview_list(*due(), risk.ztype, risk.rule);
        });
        risk_button->setToolTip(risk.rule);
        risk_buttons->addWidget(risk_button);
    }
    // The spin box is read when the button is pressed, so the days in the query and in the heading
    // are those shown at that time.
    const auto all_risk = [=, this] {
        preview_list(*due_with_grace(db(), this->site().today(), zdays->value()), "All Risk",
                     QString("Grace period of %1 days").arg(zdays->value()));
    };

    body()->addWidget(label("Instructions:", Role::heading));
    body()->addWidget(paragraph("Use the \"Risk\" buttons below to view the licensed establishments due for inspection "
                                "with a 90 day grace period."));
    body()->addLayout(risk_buttons);
    body()->addWidget(
        paragraph("Note: There must be a previous establishment inspection to generate a due report.", Role::muted));
    body()->addWidget(paragraph("Use the \"All Risk\" button below to view all licensed establishments due for "
                                "inspection with the entered grace period."));
    body()->addLayout(
        row({caption("&Grace Period:", zdays), zdays, button("&All Risk", all_risk), stretch, close_button()}));
}

void InspStatus::preview_list(Rows& rows, const QString& ztype, const QString& rule)
{
    // The total line counts listed rows, and the two texts stand below the window's title in the
    // heading.
    preview_listing(*this, {windowTitle(), {ztype, rule}, letter_portrait, place_columns}, rows, "Total due:");
}

} // namespace korvane

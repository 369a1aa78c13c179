/*
 * Builds the page of one stored report once, then refills it for each report shown. The
 * constructor lays out the heading and three tabs; show_report puts another header into header_
 * and loads the bound fields, the type word and the order rows from it. The layout helpers ask
 * fields_ for widgets by field name, so a field appears on the page only where one of them
 * requests it.
 */
#include "report_programs/completed_inspections/ui/detail_page.h"

#include "report_programs/completed_inspections/core/stored_reports.h"
#include "widgets/bound_form.h"
#include "widgets/layouts.h"
#include "widgets/rows_view.h"

#include <QTabWidget>

namespace korvane {

// The class declares header_ before fields_, so its fields exist when they are bound here. Keep
// that order, because members are initialized as declared and not as listed.
ReportDetailPage::ReportDetailPage(Installation& site, const Kind& kind)
    : Page(site), kind_(kind), fields_(new BoundForm(this, kind.header_table, header_.fields())),
      type_word_(new QLineEdit), orders_(new RowsView("Issued Orders"))
{
    // A comment is longer than its column as a rule.
    orders_->set_decorator([this](int row, int column, int role) {
        // Only the tooltip of the comment column gets a value; any other role or column gets an
        // invalid QVariant.
        if (role != Qt::ToolTipRole || column != orders_->rows().column_of("comment"))
            return QVariant();
        // The paragraph tag makes Qt treat the tooltip as rich text, which wraps long lines.
        // Escaping keeps a "<" in the comment from being read as markup.
        const QString comment = orders_->rows().value(row, column).toString();
        return comment.isEmpty() ? QVariant() : "<p>" + comment.toHtmlEscaped() + "</p>";
    });

    auto* tabs = new QTabWidget;
    tabs->setAccessibleName("Report");
    tabs->addTab(padded(column({orders_})), "Issued Orders ");
    tabs->addTab(general_comment(), "General Comment");
    tabs->addTab(establishment_info(), kind.is(KindId::mhrc) ? "Establishement Info" : "Establishment Info");
    setLayout(column({heading(), {tabs, 1}}));
}

void ReportDetailPage::show_report(std::optional<qint64> rowid)
{
    // The new header is assigned into the object that fields_ was bound to in the constructor.
    // This has to come first, as the steps below take their values from it.
    header_ = rowid ? stored_header(db(), kind_, *rowid) : InspectionHeader();
    fields_->load();
    type_word_->setText(stored_type_word(header_.insptype));
    orders_->set_rows(stored_orders(db(), kind_, header_.rptnumber));
    orders_->set_empty_text(rowid ? "This report has no orders." : "There are no completed inspections of this kind.");
}

QLayout* ReportDetailPage::heading()
{
    // This box is filled by show_report and not by fields_, because it shows a word worked out
    // from insptype and not the stored value.
    type_word_->setReadOnly(true);
    QLayout* establishment = form({{"Name:", fields_->display("name")},
                                   {"Subfacility:", fields_->display("sub_desc")},
                                   {"Establishment #:", fields_->display("licennum")}});
    QLayout* when =
        form({{"Date:", fields_->display("inspdate")}, {"Time:", fields_->display("time")}, {"Type:", type_word_}});
    QLayout* report = form({{"Report # :", fields_->display("rptnumber")},
                            {"Announced Inspection:", mark("announced_insp")},
                            {"Inspection Under Review:", mark("review")}});
    QHBoxLayout* columns = row({{establishment, 5}, {when, 2}, {report, 3}});
    columns->setSpacing(2 * margin);
    return columns;
}

QWidget* ReportDetailPage::general_comment()
{
    QPlainTextEdit* comment = fields_->memo("comment");
    comment->setReadOnly(true);
    comment->setAccessibleName("General Comment");
    return padded(column({comment}));
}

QWidget* ReportDetailPage::establishment_info()
{
    const auto shown = [this](const char* field) { return fields_->display(field); };
    // The last name shares a row with the first name and has no label of its own, so screen
    // readers need the accessible name.
    QLineEdit* last_name = shown("olname");
    last_name->setAccessibleName("Operator's Last Name");
    QLineEdit* zip = shown("zip");

    QGroupBox* header = group("Report Header", form({{"Operator:", row({{shown("ofname"), 2}, {last_name, 3}})},
                                                     {"Corporation:", shown("o_corp")},
                                                     {"Addr1", shown("addr1")},
                                                     {"City", shown("city")},
                                                     {"State", row({shown("state"), caption("Zip", zip), {zip, 1}})},
                                                     {"Fone", shown("fone")}}));
    QFormLayout* footer = form({{"Responsible Person:", shown("resp_perso")}, {"Title:", shown("person_tit")}});
    // The kind is fixed for the life of the page, so these rows are decided once, while the page
    // is built.
    if (names_certified_person(kind_)) {
        add_row(footer, "Certified Person:", shown("certi_person"));
        add_row(footer, "CFM Number:", shown("certi_num"));
        add_row(footer, "Exp:", shown("cfm_date"));
    }
    QLineEdit* expiry = shown("exp_date");
    expiry->setFixedWidth(110);
    QGroupBox* licensing = group(
        "Licensing", form({{"Licensed Categories:", row({{shown("lic_cat"), 1}, caption("Exp:", expiry), expiry})}}));
    return padded(column({row({{header, 1}, {group("Report Footer", footer), 1}}), licensing, stretch}));
}

QLayout* ReportDetailPage::mark(const QString& field)
{
    // QCheckBox has no read-only mode, so the box is disabled instead.
    QCheckBox* box = fields_->check(field, {});
    box->setEnabled(false);
    QHBoxLayout* line = row({box});
    // The size hint depends on the style and font, which a widget not yet shown may still lack;
    // polishing applies them before the height is read.
    type_word_->ensurePolished();
    line->addStrut(type_word_->sizeHint().height()); // level with the boxes in the other columns
    return line;
}

} // namespace korvane

#pragma once

#include "cfp_form/core/cfp_items.h"
#include "records/inspection.h"
#include "widgets/screen.h"

#include <QButtonGroup>
#include <QLabel>

namespace korvane {

class CfpHelp;

/// The CFP options screen. It gives the report a CFP record if it has none, brings that up to date with the header
/// and the orders, and writes each of the inspector's marks into it at once.
///
/// exec() returns Accepted for "Print Preview": the form is then complete, and the caller prints the report.
class FeiForm : public Dialog {
public:
    FeiForm(Installation& site, QWidget* parent, Inspection& report);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ItemRow {
        const JudgedItem* item;
        QLabel* caption;
        QWidget* options;
        QButtonGroup* buttons;
    };

    QLayout* add_item(const JudgedItem& item);
    /// Whether the key marked the item. The focus then moves on to the next item, or past the last one to the first
    /// item that is still wanted, or to "Print Preview" when none is.
    bool mark_by_key(const ItemRow& row, int key);
    QWidget* after(const ItemRow& row) const;
    /// The caption of the first item that wants a mark and has none, or null.
    QWidget* first_unmarked() const;
    void point_at(const JudgedItem& item, const CfpHint& hint);
    void show_help();

    CfpRecord& record_;
    std::vector<ItemRow> rows_;
    CfpHelp* help_;
    int help_left_;
    QLabel* status_;
    QWidget* recalls_ = nullptr;
    QPushButton* print_preview_;
};

} // namespace korvane

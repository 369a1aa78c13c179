#pragma once

#include "estab_directory/row_editing/ui/row_form.h"
#include "inspection_forms/core/directory_listing.h"
#include "inspection_forms/ui/pages/report_page.h"

namespace korvane {

class DirectoryTree;

/// Where the report's establishment is found: one directory's tree and recent establishments, beside its current
/// record.
class SelectionPage : public ReportPage {
    Q_OBJECT

public:
    SelectionPage(OpenReport& open, Directory directory);

    QWidget* entry() override;

    Directory directory() const { return directory_; }
    /// The current record, which is blank while there is none. The reference lasts as long as the page.
    const Establishment& shown() const { return record_->row(); }

    /// False, with the current record unchanged, if the page does not offer that establishment.
    bool go_to(const QString& estab);
    void show_nothing() { show_record(std::nullopt); }
    /// For when the directory or the profile has changed.
    void rebuild();

    void allow_editing() { edit_->setEnabled(true); }
    void forbid_selecting() { select_->setEnabled(false); }

signals:
    void select_requested();
    void edit_requested();

private:
    QLayout* record_fields();
    QWidget* field(const QString& name, const QString& tooltip = {});
    QLayout* buttons();
    QComboBox* recall_list();
    void recall(const QString& estab);
    void show_record(const std::optional<Establishment>& establishment);

    Directory directory_;
    DirectoryListing listing_;
    qint64 rowid_ = 0;
    RowForm<Establishment>* record_;
    DirectoryTree* tree_;
    QPushButton* select_;
    QPushButton* edit_;
};

} // namespace korvane

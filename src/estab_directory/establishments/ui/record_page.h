#pragma once

#include "estab_directory/establishments/core/child_rows.h"
#include "estab_directory/row_editing/ui/row_form.h"

class QLabel;

namespace korvane {

class StatusTabs;

/// One establishment of a directory with its child rows. Each field is stored as it is left.
class RecordPage : public Page {
    Q_OBJECT

public:
    RecordPage(Installation& site, Directory directory);

    /// Blank while there is none.
    const Establishment& shown() const { return record_->row(); }
    /// Does nothing if the page shows that establishment already.
    void show_establishment(std::optional<qint64> rowid);
    /// Reads the establishment anew, after a change made elsewhere.
    void refresh();
    void focus_name() { name_->setFocus(); }

signals:
    /// A field of the establishment was stored.
    void stored();

private:
    QLayout* identity();
    QWidget* physical_address(const QStringList& cities);
    QWidget* mailing_address(const QStringList& cities);
    QWidget* contact();

    Directory directory_;
    std::optional<qint64> rowid_;
    RowForm<Establishment>* record_;
    RowForm<MailingAddress>* mailing_;
    StatusTabs* status_;
    QLineEdit* name_ = nullptr;
    QCheckBox* in_profile_;
    QCheckBox* inactive_ = nullptr;
    QWidget* last_contact_field_ = nullptr;
    QLabel* inactive_mark_;
    QLabel* info_mark_;
};

} // namespace korvane

#pragma once

#include "estab_directory/establishments/core/estab_info.h"
#include "estab_directory/row_editing/ui/row_form.h"
#include "records/establishment.h"

namespace korvane {

/// An establishment's GPS position, comments and photos. Everything is stored as the user goes.
class EstabInfoDialog : public Dialog {
public:
    enum class Over {
        directory,  ///< `estab_info2`.
        inspection, ///< `estab_info`: nothing is deleted here, and there are no case buttons and no tooltips.
    };

    EstabInfoDialog(Installation& site, QWidget* parent, Over over, const InfoSubject& subject);

private:
    QWidget* information_page(Over over);
    QLayout* directory_buttons();
    void change_case(QString (*changed)(const QString&));
    void refresh();

    InfoSubject subject_;
    RowForm<EstabInfo>* info_;
    QPlainTextEdit* comments_;
    QList<QWidget*> needing_a_row_;
};

} // namespace korvane

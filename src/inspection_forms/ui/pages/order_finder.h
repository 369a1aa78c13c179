#pragma once

#include "inspection_forms/core/form_kind.h"
#include "records/catalogue.h"
#include "widgets/screen.h"

class QComboBox;
class QLabel;

namespace korvane {

/// The word search through a catalogue. While there are results, their list stands in the search box's place.
class OrderFinder : public Page {
    Q_OBJECT

public:
    OrderFinder(Installation& site, const FormKind& form, const Catalogue& catalogue);

signals:
    /// The order at this place in the catalogue is to be shown.
    void found(int place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void find_or_end();
    void remember_words();
    void show_results(bool shown);

    const FormKind& form_;
    const Catalogue& catalogue_;
    QComboBox* words_;
    QComboBox* results_;
    QLabel* caption_;
    QLabel* hint_;
    QPushButton* find_;
};

} // namespace korvane

#pragma once

#include "records/catalogue.h"
#include "widgets/screen.h"

class QComboBox;
class QLabel;

namespace korvane {

/// The word search through a catalogue. While there are results, their list stands in the search box's place.
class OrderFinder : public Page {
    Q_OBJECT

public:
    struct Manner {
        bool case_sensitive = false;
        bool history_by_prefix = false; ///< A search that begins an earlier one is not remembered.
        QString typing_hint;
    };

    OrderFinder(Installation& site, Manner manner, const Catalogue& catalogue);

    /// Does what "End" does, if there are results.
    void end_search();
    /// The page shows the order at `place` now. Unless that is the result in view, the search ends, so that the results
    /// never name another order than the one shown.
    void follow(int place);

signals:
    /// The order at this place in the catalogue is to be shown.
    void found(int place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void find_or_end();
    void remember_words();
    /// The box in front takes the focus, unless the search ends by something done elsewhere.
    void show_results(bool shown, bool take_focus = true);

    const Manner manner_;
    const Catalogue& catalogue_;
    QComboBox* words_;
    QComboBox* results_;
    QLabel* caption_;
    QLabel* hint_;
    QPushButton* find_;
};

} // namespace korvane

#pragma once

#include "widgets/screen.h"

namespace korvane {

class RowsView;

/// The licensed establishments that match a search word, over an open inspection. It stays open after a pick.
class SearchResults : public Dialog {
    Q_OBJECT

public:
    SearchResults(Installation& site, QWidget* parent, const QString& word);

signals:
    /// Only for an establishment of the profile; of any other the dialog itself tells the user.
    void picked(const QString& estab);

private:
    void pick();
    void show_more(bool more);

    RowsView* search_;
    QPushButton* more_;
    bool showing_more_ = false;
};

} // namespace korvane

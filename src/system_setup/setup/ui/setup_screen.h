#pragma once

#include "widgets/screen.h"

#include <QButtonGroup>
#include <QStackedWidget>

namespace korvane {

/// System Setup: a column of page buttons beside one page at a time. Every edit is stored as it is made.
class SetupScreen : public Screen {
public:
    explicit SetupScreen(Installation& site);

private:
    /// A page learns that it is entered from its show event. One that signals finished() closes the screen.
    template <class P>
    void add_page(const QString& caption, const QString& icon, const QString& heading = {})
    {
        auto* page = new P(site());
        if constexpr (requires { &P::finished; })
            on(page, &P::finished, [this] { request_close(); });
        place_page(page, caption, icon, heading);
    }

    void place_page(QWidget* page, const QString& caption, const QString& icon, const QString& heading);

    QVBoxLayout* page_buttons_;
    QButtonGroup* chosen_;
    QStackedWidget* pages_;
};

} // namespace korvane

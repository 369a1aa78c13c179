#pragma once

#include "platform/progress.h"
#include "platform/repainter.h"

#include <QFrame>

namespace korvane {

/// A row of 25 dots, one lit for every four percent.
class XpProgressBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int dot_count = 25;

    explicit XpProgressBar(QWidget* parent = nullptr);

    /// A percentage; or, once set_maxval() was called, a count up to that value.
    void set_curval(double curval);
    void set_maxval(double maxval) { maxval_ = maxval; }
    double npercent() const { return npercent_; }
    int lit_dots() const { return int(npercent_ / 4); }

    QSize sizeHint() const override;

signals:
    void progress_updated(double npercent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double maxval_ = 0;
    double npercent_ = 0;
};

/// The bar in a window of its own above all others, shown for as long as this object lives.
class ProgressWindow : public QFrame {
public:
    ProgressWindow();

    /// For the work to report to.
    Progress progress();

protected:
    bool event(QEvent* event) override;

private:
    XpProgressBar* bar_;
    Repainter repainter_;
};

} // namespace korvane

#pragma once

#include <QButtonGroup>
#include <QGroupBox>

namespace korvane {

/// Option buttons below each other under a title, of which the first is chosen at the start.
class OptionGroup : public QGroupBox {
public:
    OptionGroup(const QString& title, const QStringList& captions, QWidget* parent = nullptr);

    /// The place of the chosen option, from 0.
    int chosen() const { return options_.checkedId(); }

private:
    QButtonGroup options_;
};

} // namespace korvane

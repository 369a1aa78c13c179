#pragma once

#include <QFrame>
#include <QPlainTextEdit>

namespace korvane {

/// The translucent window beside the CFP screen with the guidance for one item. It never takes the keyboard.
class CfpHelp : public QFrame {
public:
    explicit CfpHelp(QWidget* parent);

    /// A key that has no text changes nothing.
    void show_topic(const QString& category_choice);

private:
    QPlainTextEdit* text_;
};

} // namespace korvane

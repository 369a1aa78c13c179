#pragma once

#include <QLineEdit>

namespace korvane {

/// A box whose text is read whole as one value, such as a date or a time of day. While the text reads as no value
/// the box keeps the value that it had; Enter or leaving the box then shows that value again and says at the box that
/// the text was not taken, and a button pressed meanwhile does nothing, so that nothing is confirmed with another value
/// than the box showed.
class ReadingBox : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    /// Whether the text reads as the value that the box holds.
    virtual bool shows_its_value() const = 0;
    /// Shows the value that the box holds, emitting nothing.
    virtual void show_value() = 0;
    /// The value that the box holds, as it shows it.
    virtual QString value_text() const = 0;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* button, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    /// Takes the place of Enter or a button: the box shows its value again, in hand, and says why.
    void refuse_text();
    void tell_of_refusal(const QString& text);

    /// The text that was refused last, which a button pressed after the box was left names again.
    QString refused_;
};

} // namespace korvane

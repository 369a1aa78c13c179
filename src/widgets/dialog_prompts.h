#pragma once

#include "platform/prompts.h"
#include "widgets/notice.h"

#include <QPointer>

namespace korvane {

/// Prompts as real dialogs over the active window.
class DialogPrompts : public Prompts {
public:
    ~DialogPrompts() override { delete notice_; }

    void message(const QString& text, const QString& title, Severity severity) override;
    void message_with_details(const QString& text, const QString& details, const QString& title,
                              Severity severity) override;
    Answer ask(const Question& question) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial) override;
    std::optional<QString> timed_input(const QString& prompt, const QString& title, const QString& initial,
                                       int seconds) override;
    void notice(const QString& text) override;
    void standing_notice(const QString& text) override;
    std::optional<QString> folder(const QString& title, const QString& start) override;
    std::optional<QString> picture_file(const QString& title) override;
    std::optional<QString> file(const QString& title, const QString& filter) override;
    bool choose_printer(QPrinter& printer) override;

private:
    void show_notice(const QString& text);

    QPointer<Notice> notice_;
    QString picture_folder_;
};

/// The window that a prompt or a progress bar belongs over; null if the program shows none.
QWidget* front_window();

} // namespace korvane

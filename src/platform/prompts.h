#pragma once

#include <QString>
#include <optional>

class QPrinter;

namespace korvane {

enum class Severity { none, information, question, warning, critical };
enum class Buttons { yes_no, yes_no_cancel, ok_cancel };
enum class Answer { yes, no, ok, cancel };

struct Question {
    QString text;
    QString title;
    Buttons buttons = Buttons::yes_no;
    Severity severity = Severity::question;
    std::optional<Answer> preset; ///< The button that Enter presses; the first one unless given.
};

/// Everything that a rule or a screen says to the user or asks outside a form. An empty optional means Cancel.
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual void message(const QString& text, const QString& title, Severity severity = Severity::information) = 0;
    /// As message(), with `details` that the box shows on request, for what is too long to show at once.
    virtual void message_with_details(const QString& text, const QString& details, const QString& title,
                                      Severity severity)
    {
        message(text + "\n\n" + details, title, severity);
    }
    virtual Answer ask(const Question& question) = 0;
    virtual std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial = {}) = 0;
    /// Like input(), but a box that is left alone for `seconds` closes, and the answer is an empty text.
    virtual std::optional<QString> timed_input(const QString& prompt, const QString& title, const QString& initial,
                                               [[maybe_unused]] int seconds)
    {
        return input(prompt, title, initial);
    }
    /// Shows `text` for a moment, in place of the previous notice, and returns at once.
    virtual void notice(const QString& text) = 0;
    /// Like notice(), but it stays until the next notice, key press or click.
    virtual void standing_notice(const QString& text) { notice(text); }
    virtual std::optional<QString> folder(const QString& title, const QString& start = {}) = 0;
    /// The path of a jpg, gif or bmp file.
    virtual std::optional<QString> picture_file(const QString& title) = 0;
    /// The path of an existing file of those that `filter` names, such as "Program files (*.exe *.dll)".
    virtual std::optional<QString> file(const QString& title, const QString& filter) = 0;
    /// Lets the user set `printer` up; false means Cancel.
    virtual bool choose_printer(QPrinter& printer) = 0;

    /// As message(), for a text that names only the first lines of a list when it is `cut_short`: the box then holds
    /// the whole list, `whole`, in its details.
    void message_listing(const QString& text, bool cut_short, const QString& whole, const QString& title,
                         Severity severity)
    {
        if (cut_short)
            message_with_details(text, whole, title, severity);
        else
            message(text, title, severity);
    }

    /// True for Yes or OK.
    bool confirm(const Question& question)
    {
        const Answer answer = ask(question);
        return answer == Answer::yes || answer == Answer::ok;
    }
};

} // namespace korvane

#pragma once

#include "platform/prompts.h"

#include <QStringList>
#include <QVariant>
#include <deque>

namespace korvane::test {

/// The user in a test: a queue of the prompts to expect, each known by a piece of its text, with their answers.
/// Any other prompt fails the test, and so does one that never came. Notices are only noted.
class ScriptedPrompts : public Prompts {
public:
    ~ScriptedPrompts() override;

    void expect_message(const QString& text) { expect("message", text, {}); }
    void expect_question(const QString& text, Answer answer) { expect("question", text, int(answer)); }
    /// An empty optional cancels.
    void expect_input(const QString& prompt, const std::optional<QString>& answer)
    {
        expect_text("input", prompt, answer);
    }
    void expect_folder(const std::optional<QString>& answer) { expect_text("folder", {}, answer); }
    void expect_picture_file(const std::optional<QString>& answer) { expect_text("picture", {}, answer); }
    void expect_file(const std::optional<QString>& answer) { expect_text("file", {}, answer); }
    /// The job goes into this PDF file.
    void expect_printer(const std::optional<QString>& pdf_path) { expect_text("printer", {}, pdf_path); }

    /// Whether every expected prompt has come.
    bool all_seen() const { return expected_.empty(); }
    QStringList notices;
    /// Of every message and question that came, in order.
    QStringList titles;

    void message(const QString& text, const QString& title, Severity severity) override;
    Answer ask(const Question& question) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial) override;
    void notice(const QString& text) override { notices << text; }
    std::optional<QString> folder(const QString& title, const QString& start) override;
    std::optional<QString> picture_file(const QString& title) override;
    std::optional<QString> file(const QString& title, const QString& filter) override;
    bool choose_printer(QPrinter& printer) override;

private:
    struct Expected {
        QString sort;
        QString text;
        QVariant answer;
    };

    void expect(const QString& sort, const QString& text, const QVariant& answer);
    void expect_text(const QString& sort, const QString& text, const std::optional<QString>& answer);
    QVariant take(const QString& sort, const QString& text);
    std::optional<QString> take_text(const QString& sort, const QString& text);

    std::deque<Expected> expected_;
};

} // namespace korvane::test

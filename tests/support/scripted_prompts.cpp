/*
 * Answers the program's prompts from a queue filled beforehand by the test. Each prompt passes
 * through take(), which compares it with the front entry only, so prompts must come in the order
 * in which they were expected. Answers travel as QVariant, where an invalid one stands for no
 * answer, and the callers turn that into their own form of refusal.
 */
#include "support/scripted_prompts.h"

#include "support/printers.h"

#include <QPrinter>
#include <gtest/gtest.h>

namespace korvane::test {

ScriptedPrompts::~ScriptedPrompts()
{
    // Whatever is still queued when the test's user goes was never asked for.
    for (const Expected& missed : expected_)
        ADD_FAILURE() << "The expected " << missed.sort << " never came: " << missed.text;
}

void ScriptedPrompts::message(const QString& text, const QString& title, Severity)
{
    titles << title;
    take("message", text);
}

Answer ScriptedPrompts::ask(const Question& question)
{
    titles << question.title;
    const QVariant answer = take("question", question.text);
    // An unexpected question is answered no, so the program can go on after the failure is noted.
    return answer.isValid() ? Answer(answer.toInt()) : Answer::no;
}

std::optional<QString> ScriptedPrompts::input(const QString& prompt, const QString&, const QString&)
{
    return take_text("input", prompt);
}

std::optional<QString> ScriptedPrompts::folder(const QString& title, const QString&)
{
    return take_text("folder", title);
}

std::optional<QString> ScriptedPrompts::picture_file(const QString& title)
{
    return take_text("picture", title);
}

std::optional<QString> ScriptedPrompts::file(const QString& title, const QString&)
{
    return take_text("file", title);
}

bool ScriptedPrompts::choose_printer(QPrinter& printer)
{
    const auto path = take_text("printer", {});
    if (path)
        printer.setOutputFileName(*path);
    if (printer.pageLayout().pageSize().id() == QPageSize::Custom)
        printer.setPageSize(QPageSize(QPageSize::Letter)); // as the real dialog does
    return path.has_value();
}

void ScriptedPrompts::expect(const QString& sort, const QString& text, const QVariant& answer)
{
    expected_.push_back({sort, text, answer});
}

void ScriptedPrompts::expect_text(const QString& sort, const QString& text, const std::optional<QString>& answer)
{
    expect(sort, text, answer ? QVariant(*answer) : QVariant());
}

QVariant ScriptedPrompts::take(const QString& sort, const QString& text)
{
    // The expected text need only be a part of the real one. After a mismatch the front entry
    // stays queued, so it can still match a later prompt, and is otherwise reported by the
    // destructor too.
    if (expected_.empty() || expected_.front().sort != sort || !text.contains(expected_.front().text)) {
        ADD_FAILURE() << "Unexpected " << sort << ": " << text;
        return {};
    }
    const QVariant answer = expected_.front().answer;
    expected_.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompts::take_text(const QString& sort, const QString& text)
{
    const QVariant answer = take(sort, text);
    // Validity is tested, not emptiness: an expected answer of "" is returned as an empty string,
    // and only a missing one cancels.
    return answer.isValid() ? std::optional(answer.toString()) : std::nullopt;
}

} // namespace korvane::test

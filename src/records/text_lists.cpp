#include "records/text_lists.h"

#include "platform/failure.h"

namespace korvane {
namespace {

constexpr qsizetype lines_shown = 5; // what a message box holds without growing beyond the screen

QString place(const AlteredText& text)
{
    return text.file.isEmpty() ? QString() : QString("%1, row %2").arg(text.file).arg(text.row);
}

} // namespace

QString first_lines(const QStringList& lines)
{
    if (lines.size() <= lines_shown)
        return lines.join(u'\n');
    return (lines.first(lines_shown) << QString("And %1 more.").arg(lines.size() - lines_shown)).join(u'\n');
}

QString text_lines(const std::vector<AlteredText>& texts)
{
    QStringList lines;
    for (const AlteredText& text : texts) {
        // On one line, whatever line ends and runs of blanks the text holds: the list has it whole.
        QString sentence = misfit_sentence({text.field, text.text.simplified(), text.trouble(), {}}, text.record);
        if (!text.file.isEmpty())
            sentence.insert(sentence.size() - 1, " (" + place(text) + ')');
        lines << sentence;
    }
    return first_lines(lines);
}

QString listed_texts(const std::vector<AlteredText>& texts)
{
    QStringList paragraphs;
    for (const AlteredText& text : texts) {
        const QString whole = QString(text.text).replace("\r\n", "\n").replace(u'\n', "\n    ");
        const QString where = text.file.isEmpty() ? "The field" : place(text) + ": the field";
        paragraphs << QString("%1 %2 of %3 %4. Its whole text:\n    %5\n")
                          .arg(where, text.field, text.record, text.trouble(), whole);
    }
    return paragraphs.join(u'\n');
}

QByteArray text_list(const QString& heading, const std::vector<AlteredText>& texts)
{
    return list_file(heading, listed_texts(texts));
}

QByteArray list_file(const QString& heading, const QString& body)
{
    QString list = heading + "\n\n" + body;
    // For Notepad, which takes a file without the mark as the computer's own code page.
    const QByteArray utf8_mark = "\xEF\xBB\xBF";
    return utf8_mark + list.replace(u'\n', "\r\n").toUtf8();
}

std::optional<QString> write_text_list(Disk& disk, const QString& path, const QString& heading,
                                       const std::vector<AlteredText>& texts)
{
    try {
        write_file(disk, path, text_list(heading, texts));
    } catch (const Failure& failure) {
        return failure.text();
    }
    return std::nullopt;
}

} // namespace korvane

/*
 * Words altered texts for two readers: a short form for a message box, one line a text and cut
 * after a few, and a whole form for a list file. Text keeps plain \n line ends until list_file()
 * turns them into CRLF and puts the UTF-8 mark in front. A new list goes on top of those already
 * in the file, so the old content is read and joined to it in memory before the write replaces the
 * file.
 */
#include "records/text_lists.h"

#include "platform/failure.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace korvane {
namespace {

QString place(const AlteredText& text)
{
    return text.file.isEmpty() ? QString() : QString("%1, row %2").arg(text.file).arg(text.row);
}

constexpr char utf8_mark[] = "\xEF\xBB\xBF"; // for Notepad, which takes a file without it as the computer's code page

} // namespace

QString first_lines(const QStringList& lines, qsizetype shown)
{
    // With `shown` at 5, five lines come back as they are, while seven give the first five and
    // "And 2 more."
    if (lines.size() <= shown)
        return lines.join(u'\n');
    return (lines.first(shown) << QString("And %1 more.").arg(lines.size() - shown)).join(u'\n');
}

QString text_lines(const std::vector<AlteredText>& texts)
{
    QStringList lines;
    for (const AlteredText& text : texts) {
        // On one line, whatever line ends and runs of blanks the text holds: the list has it whole.
        QString sentence = misfit_sentence({text.field, text.text.simplified(), text.trouble(), {}}, text.record);
        // The place goes in before the last character, so that the sentence keeps its closing mark
        // at the end; the sentence must not be empty.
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
        // CRLF becomes \n first, so that both kinds of line end give the same indent of four
        // blanks. replace() changes its string in place, hence the copy.
        const QString whole = QString(text.text).replace("\r\n", "\n").replace(u'\n', "\n    ");
        const QString where = text.file.isEmpty() ? "The field" : place(text) + ": the field";
        // One arg() call with all the strings fills the places in a single pass, so a "%1" within
        // the inspector's text is not taken for a place to fill.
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
    // Expects \n alone: a CRLF in the heading or body would come out as CR CR LF.
    return utf8_mark + list.replace(u'\n', "\r\n").toUtf8();
}

QByteArray text_list_above(const QString& earlier, const QString& heading, const std::vector<AlteredText>& texts)
{
    QByteArray lists = QFileInfo(earlier).isFile() ? read_file(earlier) : QByteArray(); // not what stands in the way
    // The new list brings its own mark, and one left in the middle of the file would be a stray
    // character.
    if (lists.startsWith(utf8_mark))
        lists.remove(0, qsizetype(qstrlen(utf8_mark)));
    // A missing or empty file gets no dividing line, so the first list stands alone.
    if (!lists.isEmpty())
        lists.prepend("\r\n" + QByteArray(72, '=') + "\r\n\r\n");
    return text_list(heading, texts) + lists;
}

std::optional<QString> add_text_list(Disk& disk, const QString& path, const QString& heading,
                                     const std::vector<AlteredText>& texts)
{
    try {
        // The old lists are read while the argument is made, thus before write_file() starts. A
        // Failure from the reading lands in the same handler, with nothing written.
        write_file(disk, path, text_list_above(path, heading, texts));
    } catch (const Failure& failure) {
        return failure.text();
    }
    return std::nullopt;
}

} // namespace korvane

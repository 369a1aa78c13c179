/*
 * Puts incoming texts into words for the user, as a short list for a message box and as a full one
 * for a file. Both give the file, the row and the trouble of a text.
 */
#include "system_setup/exchange/incoming_texts.h"

#include "platform/failure.h"

namespace korvane {
namespace {

constexpr qsizetype lines_shown = 5; // what a message box holds without growing beyond the screen

QString place(const IncomingText& text)
{
    return QString("%1, row %2").arg(text.file).arg(text.row);
}

} // namespace

QString incoming_lines(const std::vector<IncomingText>& texts)
{
    QStringList lines;
    for (const IncomingText& text : texts) {
        // The remark on the rest needs a sixth text: 8 texts give five sentences and "And 3 more."
        if (lines.size() == lines_shown) {
            lines << QString("And %1 more.").arg(std::ssize(texts) - lines_shown);
            break;
        }
        QString sentence = misfit_sentence({text.field, text.text, text.trouble(), {}}, text.record);
        // Goes in before the last character, so that the sentence keeps its closing mark at the
        // end.
        sentence.insert(sentence.size() - 1, " (" + place(text) + ')');
        lines << sentence;
    }
    return lines.join(u'\n');
}

std::optional<QString> write_incoming_list(Disk& disk, const QString& path, const QString& heading,
                                           const std::vector<IncomingText>& texts)
{
    QString list = heading + '\n';
    for (const IncomingText& text : texts) {
        // Breaks are made alike first; a "\r\n" left as it is would become "\r\r\n" when the list
        // is written.
        const QString whole = QString(text.text).replace("\r\n", "\n").replace(u'\n', "\n    ");
        list += QString("\n%1: the field %2 of %3 %4. Its whole text:\n    %5\n")
                    .arg(place(text), text.field, text.record, text.trouble(), whole);
    }
    // For Notepad, which takes a file without the mark as the computer's own code page.
    const QByteArray utf8_mark = "\xEF\xBB\xBF";
    try {
        write_file(disk, path, utf8_mark + list.replace(u'\n', "\r\n").toUtf8());
    } catch (const Failure& failure) {
        return failure.text();
    }
    return std::nullopt;
}

} // namespace korvane

#include "system_setup/exchange/transfer/core/transfer_log.h"

#include "formats/code_page.h"
#include "platform/paths.h"
#include "records/report_numbers.h"
#include "records/system_information.h"

namespace korvane {
namespace {

QString csv_field(QString text)
{
    return text.contains(u',') ? u'"' + text.replace(u'"', "\"\"") + u'"' : text;
}

} // namespace

bool append_to_transfer_log(Installation& site, int pdf_count)
{
    const Setup setup = site.setup();
    const QStringList fields = {utilities_version, csv_field(setup.insp.trimmed()),
                                csv_field(report_number_prefix(setup.insp_id)), QString::number(pdf_count),
                                site.today().toString("MM/dd/yy")};
    const QByteArray line = CodePage::windows_1252().encode(QString(u'\n' + fields.join(u',')));

    // Others add to the file too, so it is appended to in one write and never replaced.
    QFile log(site.settings().transfer_log.trimmed());
    return is_reachable(log.fileName()) && log.open(QIODevice::Append) && log.write(line) == line.size() && log.flush();
}

} // namespace korvane

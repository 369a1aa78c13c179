#include "estab_directory/establishments/core/web_map.h"

#include "records/text.h"

namespace korvane {

void show_on_map(Installation& site, const Establishment& establishment)
{
    const QString place = join_filled({establishment.addr1, establishment.city, establishment.state});
    const QUrl address = QUrl::fromEncoded(site.settings().map_search.toUtf8() + QUrl::toPercentEncoding(place));
    if (!site.desktop().open_address(address))
        site.prompts().message("The map could not be opened in a web browser.", "Map", Severity::warning);
}

} // namespace korvane

/*
 * Joins the filled parts of the street address, city and state into one text, percent-encodes it
 * and opens the configured map search address with that text at its end.
 */
#include "estab_directory/establishments/core/web_map.h"

#include "records/text.h"

namespace korvane {

void show_on_map(Installation& site, const Establishment& establishment)
{
    const QString place = join_filled({establishment.addr1, establishment.city, establishment.state});
    const QUrl address = QUrl::fromEncoded(site.settings().map_search.toUtf8() + QUrl::toPercentEncoding(place));
    open_or_tell(site.desktop(), site.prompts(), address, "The map could not be opened in a web browser", "Map");
}

} // namespace korvane

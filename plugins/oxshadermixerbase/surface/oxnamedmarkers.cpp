/*
 * Fills a code template by plain sequential replacement, so a marker that begins another must come
 * after it.
 */
#include "oxnamedmarkers.h"

namespace OxNamedMarkers {

QString fill(QString text, std::initializer_list<Marker> markers)
{
    for (const Marker& marker : markers)
        text.replace(QLatin1String(marker.first), marker.second, Qt::CaseSensitive);
    return text;
}

} // namespace OxNamedMarkers

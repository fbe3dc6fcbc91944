// Reads any bytes as a geometry map (".kym"). The reader must end on every
// input, and a map it takes must hold only indices inside its own counts.
#include <cstddef>
#include <cstdint>

#include "oxfuzzcheck.h"
#include "oxgeommap.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OxGeomMap map;
    if (!map.read(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size))))
        return 0;
    fuzzCheck(map.getNumVertices() >= 0 && map.getNumVertices() <= OxGeomMap::kMaxVertices);
    for (int f = 0; f < map.getNumFacets(); ++f) {
        fuzzCheck(map.getNumCorners(f) >= 3);
        for (int c = 0; c < map.getNumCorners(f); ++c)
            fuzzCheck(map.getCorners(f)[c] >= 0 && map.getCorners(f)[c] < map.getNumVertices());
    }
    for (int g = 0; g < map.getNumGroups(); ++g)
        for (int facet : map.getGroup(g).facets)
            fuzzCheck(facet >= 0 && facet < map.getNumFacets());
    return 0;
}

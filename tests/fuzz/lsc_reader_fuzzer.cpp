// Reads any bytes as a lip-sync configuration, as a figure map and as a
// figure file scanned for its geometry. Every weight must name a channel of
// its list; the map's values lie in the configuration folder.
#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "lscreader.h"
#include "parlofigurefiles.h"

namespace {

void checkWeights(const QVector<QMap<int, float>>& maps, int expected, int channels)
{
    if (maps.size() != expected)
        abort();
    for (const QMap<int, float>& weights : maps)
        for (auto weight = weights.cbegin(); weight != weights.cend(); ++weight)
            if (weight.key() < 0 || weight.key() >= channels)
                abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LscConfiguration configuration;
    if (LscReader::read(buffer, configuration) != LscReader::Ok)
        abort();
    checkWeights(configuration.speechWeights, LscConfiguration::PhonemeCount, configuration.speechChannels.size());
    checkWeights(configuration.gestureWeights, LscConfiguration::GestureCount, configuration.gestureChannels.size());

    buffer.seek(0);
    const QString folder = QStringLiteral("/configurations/");
    for (const QString& value : ParloFigureFiles::readConfigMap(buffer, folder))
        if (!value.startsWith(folder))
            abort();
    buffer.seek(0);
    if (ParloFigureFiles::scanGeometryPath(buffer).contains(QLatin1Char('\\')))
        abort();
    return 0;
}

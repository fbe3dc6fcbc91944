// Scans any bytes as the outside lip-sync program's transfer file, for a
// figure that has every bone but the one named "missing" and a morph named
// after every word. Every channel found names a known bone and a channel word
// of a single line's reading; the highest frame is never negative.
#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "parlotransferreader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const auto hasBone = [](const QString& bone) { return bone != QLatin1String("missing"); };
    const auto hasMorph = [](const QString& bone, const QString&) { return bone != QLatin1String("missing"); };
    const ParloTransferReader::Scan scan = ParloTransferReader::read(buffer, hasBone, hasMorph);
    if (scan.highestFrame < 0)
        abort();
    for (const QString& channel : scan.channels) {
        const int separator = channel.indexOf(QLatin1String("**"));
        if (separator < 0 || channel.left(separator) == QLatin1String("missing") ||
            channel.mid(separator + 2).contains(QLatin1Char('\n')))
            abort();
    }
    return 0;
}

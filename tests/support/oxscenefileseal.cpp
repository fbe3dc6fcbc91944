/*
 * Recomputes the checksum of a scene file held in memory; the bytes must include at least the full
 * header.
 */
#include "oxscenefileseal.h"

#include "oxscenechecksum.h"
#include "oxscenefileformat.h"

#include <QtEndian>

namespace oxtest {

QByteArray resealedSceneFile(QByteArray bytes)
{
    const int body = OxSceneFileFormat::kHeaderSize;
    const auto kind = OxSceneChecksum::kindOfVersion(qFromLittleEndian<quint32>(bytes.constData() + 8));
    // The stored checksum begins four bytes before the body and does not cover the header.
    qToLittleEndian(OxSceneChecksum::of(kind, bytes.constData() + body, bytes.size() - body), bytes.data() + body - 4);
    return bytes;
}

} // namespace oxtest

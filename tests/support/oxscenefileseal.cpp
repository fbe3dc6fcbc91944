#include "oxscenefileseal.h"

#include "oxscenefileformat.h"

#include <QtEndian>
#include <zlib.h>

namespace oxtest {

QByteArray resealedSceneFile(QByteArray bytes)
{
    const int body = OxSceneFileFormat::kHeaderSize;
    const quint32 crc =
        quint32(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.constData() + body), size_t(bytes.size() - body)));
    qToLittleEndian(crc, bytes.data() + body - 4);
    return bytes;
}

} // namespace oxtest

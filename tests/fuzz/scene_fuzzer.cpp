// Runs the scene-file loader on any bytes. The header is sealed again over the
// mutated body (length and checksum), so that mutations reach the records and
// sections instead of stopping at the checksum; inputs shorter than a header
// are loaded as they are.
#include <QByteArray>
#include <QtEndian>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <zlib.h>

#include "oxfuzzapp.h"
#include "oxfuzzinput.h"
#include "oxscene.h"
#include "oxscenefileformat.h"

namespace {

// The input with its header rewritten to match its body.
QByteArray sealed(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    if (bytes.size() < OxSceneFileFormat::kHeaderSize)
        return bytes;
    const QByteArray body = bytes.mid(OxSceneFileFormat::kHeaderSize);
    uchar* header = reinterpret_cast<uchar*>(bytes.data());
    memcpy(header, OxSceneFileFormat::kMagic, 8);
    qToLittleEndian<quint32>(OxSceneFileFormat::kVersion, header + 8);
    qToLittleEndian<quint64>(quint64(body.size()), header + 12);
    qToLittleEndian<quint32>(quint32(crc32_z(0, reinterpret_cast<const Bytef*>(body.constData()), size_t(body.size()))),
                             header + 20);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = sealed(data, size);
    const QString path = OxFuzzInput::write(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()), "kys");
    if (path.isEmpty())
        return 0;
    OxFuzzApp::reset();
    oxScene->loadScene(path);
    return 0;
}

/*
 * Rewrites the header of a copied input to match its body, stores the result through OxFuzzInput
 * and loads it into the shared scene, which is emptied afterwards.
 */
#include "oxfuzzscenefile.h"

#include <QByteArray>
#include <QtEndian>
#include <cstring>

#include "oxfuzzapp.h"
#include "oxfuzzinput.h"
#include "oxscene.h"
#include "oxscenechecksum.h"
#include "oxscenefileformat.h"

QString OxFuzzSceneFile::write(const uint8_t* data, size_t size)
{
    // A deep copy, because the header is written in place and libFuzzer's input must not change.
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    if (bytes.size() >= OxSceneFileFormat::kHeaderSize) {
        const QByteArray body = bytes.mid(OxSceneFileFormat::kHeaderSize);
        uchar* header = reinterpret_cast<uchar*>(bytes.data());
        // Magic fills bytes 0-7; then, in little-endian order, version 8-11, body length 12-19 and
        // checksum 20-23.
        memcpy(header, OxSceneFileFormat::kMagic, 8);
        qToLittleEndian<quint32>(OxSceneFileFormat::kVersion, header + 8);
        qToLittleEndian<quint64>(quint64(body.size()), header + 12);
        qToLittleEndian<quint32>(
            OxSceneChecksum::of(OxSceneChecksum::kindOfVersion(OxSceneFileFormat::kVersion), body.constData(), body.size()),
            header + 20);
    }
    return OxFuzzInput::write(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()), "kys");
}

void OxFuzzSceneFile::load(const uint8_t* data, size_t size)
{
    const QString path = write(data, size);
    if (path.isEmpty())
        return;
    oxScene->loadScene(path);
    OxFuzzApp::reset();
}

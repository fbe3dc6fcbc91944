#include "oxoutfile.h"

#include "oxbase.h"
#include "oxscenefileformat.h"

#include <QSaveFile>
#include <QtEndian>
#include <new>
#include <zlib.h>

OxOutFile::OxOutFile(const QString& fileName) : m_fileName(fileName) {}

OxOutFile::~OxOutFile() = default;

template <class T> void OxOutFile::writeLittleEndian(T value)
{
    T le = qToLittleEndian(value);
    writeRaw(&le, sizeof(T));
}

void OxOutFile::writeRaw(const void* data, int size)
{
    m_body.append(static_cast<const char*>(data), size);
}

bool OxOutFile::save(OxBase* root)
{
    m_body.clear();
    m_ids.clear();
    m_written.clear();
    m_referenced.clear();
    try {
        writeObject(root);
        // Referenced objects may reference more; each is written once.
        for (int i = 0; i < m_referenced.size(); ++i) {
            OxBase* object = m_referenced.at(i);
            if (!m_written.value(object))
                writeObject(object);
        }
    } catch (const std::bad_alloc&) {
        m_body.clear();
        m_error = QStringLiteral("Not enough memory to save %1").arg(m_fileName);
        return false;
    }
    if (!m_openSections.isEmpty()) {
        m_error = QStringLiteral("A section was left open while saving %1").arg(m_fileName);
        return false;
    }
    QByteArray header(OxSceneFileFormat::kMagic, sizeof(OxSceneFileFormat::kMagic));
    auto append = [&header](auto value) {
        auto le = qToLittleEndian(value);
        header.append(reinterpret_cast<const char*>(&le), sizeof(le));
    };
    append(quint32(OxSceneFileFormat::kVersion));
    append(quint64(m_body.size()));
    append(quint32(crc32_z(0, reinterpret_cast<const Bytef*>(m_body.constData()), size_t(m_body.size()))));

    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("Cannot write %1: %2").arg(m_fileName, file.errorString());
        return false;
    }
    file.write(header);
    file.write(m_body);
    m_body.clear();
    if (!file.commit()) {
        m_error = QStringLiteral("Cannot write %1: %2").arg(m_fileName, file.errorString());
        return false;
    }
    return true;
}

quint32 OxOutFile::objectId(const OxBase* object)
{
    if (!object)
        return 0;
    auto it = m_ids.find(object);
    if (it != m_ids.end())
        return it.value();
    const quint32 id = quint32(m_ids.size() + 1);
    m_ids.insert(object, id);
    return id;
}

void OxOutFile::startSection(short id)
{
    writeLittleEndian(qint16(id));
    m_openSections.append(m_body.size());
    writeLittleEndian(quint32(0));
}

void OxOutFile::endSection()
{
    if (m_openSections.isEmpty())
        return;
    const int lengthAt = m_openSections.takeLast();
    const quint32 length = quint32(m_body.size() - lengthAt - 4);
    qToLittleEndian(length, m_body.data() + lengthAt);
}

void OxOutFile::writeBool(bool value)
{
    writeLittleEndian(quint8(value ? 1 : 0));
}

void OxOutFile::writeShort(short value)
{
    writeLittleEndian(qint16(value));
}

void OxOutFile::writeInt(int value)
{
    writeLittleEndian(qint32(value));
}

void OxOutFile::writeUInt(quint32 value)
{
    writeLittleEndian(value);
}

void OxOutFile::writeFloat(float value)
{
    quint32 bits;
    memcpy(&bits, &value, 4);
    writeLittleEndian(bits);
}

void OxOutFile::writeDouble(double value)
{
    quint64 bits;
    memcpy(&bits, &value, 8);
    writeLittleEndian(bits);
}

void OxOutFile::writeString(const QString& value)
{
    writeByteArray(value.toUtf8());
}

void OxOutFile::writeByteArray(const QByteArray& value)
{
    writeUInt(quint32(value.size()));
    m_body.append(value);
}

void OxOutFile::writeFloats(const float* values, int count)
{
    writeUInt(quint32(count));
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        writeRaw(values, count * int(sizeof(float)));
        return;
    }
    for (int i = 0; i < count; ++i)
        writeFloat(values[i]);
}

void OxOutFile::writeInts(const int* values, int count)
{
    writeUInt(quint32(count));
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        writeRaw(values, count * int(sizeof(int)));
        return;
    }
    for (int i = 0; i < count; ++i)
        writeInt(values[i]);
}

void OxOutFile::writePointer(const OxBase* object, short index)
{
    writeUInt(objectId(object));
    writeShort(index);
    if (object && !m_written.contains(object)) {
        m_written.insert(object, false);
        m_referenced.append(const_cast<OxBase*>(object));
    }
}

void OxOutFile::writeObject(OxBase* object)
{
    if (!object || m_written.value(object))
        return;
    m_written.insert(object, true);
    writeLittleEndian(OxSceneFileFormat::kObjectTag);
    writeString(object->className());
    writeUInt(objectId(object));
    object->save(this);
    writeLittleEndian(qint16(OxSceneFileFormat::kSectionListEnd));
}

void OxOutFile::writeBoolSection(short id, bool value)
{
    startSection(id);
    writeBool(value);
    endSection();
}

void OxOutFile::writeIntSection(short id, int value)
{
    startSection(id);
    writeInt(value);
    endSection();
}

void OxOutFile::writeFloatSection(short id, float value)
{
    startSection(id);
    writeFloat(value);
    endSection();
}

void OxOutFile::writeDoubleSection(short id, double value)
{
    startSection(id);
    writeDouble(value);
    endSection();
}

void OxOutFile::writeStringSection(short id, const QString& value)
{
    startSection(id);
    writeString(value);
    endSection();
}

void OxOutFile::writeByteArraySection(short id, const QByteArray& value)
{
    startSection(id);
    writeByteArray(value);
    endSection();
}

void OxOutFile::writePointerSection(short id, const OxBase* object, short index)
{
    startSection(id);
    writePointer(object, index);
    endSection();
}

#include "oxoutfile.h"

#include "oxbase.h"
#include "oxscenechecksum.h"
#include "oxscenefileformat.h"

#include <QSaveFile>
#include <QtEndian>
#include <fcntl.h>
#include <limits>
#include <new>

namespace {

// Unwinds a save from the write that failed; getError() says why.
struct SaveFailed {};

template <class T> QByteArray littleEndianBytes(T value)
{
    const T le = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char*>(&le), sizeof(le));
}

} // namespace

OxOutFile::OxOutFile(const QString& fileName) : m_fileName(fileName) {}

OxOutFile::~OxOutFile() = default;

template <class T> void OxOutFile::writeLittleEndian(T value)
{
    T le = qToLittleEndian(value);
    writeRaw(&le, sizeof(T));
}

void OxOutFile::fail(const QString& message)
{
    m_error = message;
    throw SaveFailed();
}

bool OxOutFile::save(OxBase* root)
{
    m_error.clear();
    m_ids.clear();
    m_written.clear();
    m_referenced.clear();
    m_openSections.clear();
    m_latePatches.clear();
    m_buffer.clear();
    m_flushed = 0;
    m_reserved = 0;
    m_checksum = OxSceneChecksum(OxSceneChecksum::kindOfVersion(OxSceneFileFormat::kVersion));
    m_file = std::make_unique<QSaveFile>(m_fileName);
    try {
        // Our own chunks are the buffering; each write reaches the disk whole
        // or reports why not.
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            fail(QStringLiteral("Cannot write %1: %2").arg(m_fileName, m_file->errorString()));
        writeToDisk(QByteArray(OxSceneFileFormat::kHeaderSize, '\0').constData(), OxSceneFileFormat::kHeaderSize);
        m_buffer.reserve(OxSceneFileFormat::kChunkSize);
        writeObjects(root);
        if (!m_openSections.isEmpty())
            fail(QStringLiteral("A section was left open while saving %1").arg(m_fileName));
        finishFile();
        if (!m_file->commit())
            fail(QStringLiteral("Cannot write %1: %2").arg(m_fileName, m_file->errorString()));
    } catch (const SaveFailed&) {
    } catch (const std::bad_alloc&) {
        m_error = QStringLiteral("Not enough memory to save %1").arg(m_fileName);
    }
    if (!m_error.isEmpty())
        m_file->cancelWriting();
    m_file.reset();
    m_buffer = QByteArray();
    return m_error.isEmpty();
}

void OxOutFile::writeObjects(OxBase* root)
{
    writeObject(root);
    // Referenced objects may reference more; each is written once. One whose
    // owner is still to come waits for it (behind it in the queue): the owner
    // embeds what it owns, as a shared material its data items.
    for (int i = 0; i < m_referenced.size(); ++i) {
        OxBase* object = m_referenced.at(i);
        if (m_written.value(object))
            continue;
        if (ownerComesLater(object, i))
            m_referenced.append(object);
        else
            writeObject(object);
    }
}

bool OxOutFile::ownerComesLater(const OxBase* object, int position) const
{
    for (const QObject* owner = object->parent(); owner; owner = owner->parent()) {
        const auto* base = qobject_cast<const OxBase*>(owner);
        if (base && m_written.contains(base) && !m_written.value(base) &&
            m_referenced.indexOf(const_cast<OxBase*>(base), position + 1) >= 0)
            return true;
    }
    return false;
}

// Fills in what was not known while streaming: late section lengths, then the
// header's body length and checksum.
void OxOutFile::finishFile()
{
    flushBuffer();
    const qint64 bodyLength = m_flushed;
    for (const LatePatch& patch : qAsConst(m_latePatches))
        writeAt(OxSceneFileFormat::kHeaderSize + patch.offset, littleEndianBytes(patch.value));
    QByteArray header(OxSceneFileFormat::kMagic, sizeof(OxSceneFileFormat::kMagic));
    header += littleEndianBytes(quint32(OxSceneFileFormat::kVersion));
    header += littleEndianBytes(quint64(bodyLength));
    header += littleEndianBytes(checksum(bodyLength));
    writeAt(0, header);
    // Blocks reserved past the end are given back.
    if (!m_file->resize(OxSceneFileFormat::kHeaderSize + bodyLength))
        fail(QStringLiteral("Cannot write %1: %2").arg(m_fileName, m_file->errorString()));
}

// The running checksum saw zeros where the late lengths now stand.
quint32 OxOutFile::checksum(qint64 bodyLength) const
{
    OxSceneChecksum checksum = m_checksum;
    for (const LatePatch& patch : m_latePatches) {
        char le[4];
        qToLittleEndian(patch.value, le);
        checksum.replaceZeros(le, bodyLength - patch.offset - 4);
    }
    return checksum.value();
}

void OxOutFile::writeRaw(const void* data, qint64 size)
{
    if (m_buffer.size() + size > OxSceneFileFormat::kChunkSize) {
        flushBuffer();
        if (size >= OxSceneFileFormat::kChunkSize) {
            // Large arrays go to the disk as they are, without a copy.
            m_checksum.add(data, size);
            writeToDisk(static_cast<const char*>(data), size);
            m_flushed += size;
            return;
        }
    }
    m_buffer.append(static_cast<const char*>(data), int(size));
}

void OxOutFile::flushBuffer()
{
    if (m_buffer.isEmpty())
        return;
    m_checksum.add(m_buffer.constData(), m_buffer.size());
    writeToDisk(m_buffer.constData(), m_buffer.size());
    m_flushed += m_buffer.size();
    m_buffer.resize(0);
}

void OxOutFile::reserveUpTo(qint64 end)
{
    if (end <= m_reserved)
        return;
    const qint64 wanted = qMax(end, 2 * m_reserved);
    // Only a hint: where the file system cannot reserve, the writes say why.
    if (::fallocate(m_file->handle(), FALLOC_FL_KEEP_SIZE, m_reserved, wanted - m_reserved) == 0)
        m_reserved = wanted;
    else
        m_reserved = std::numeric_limits<qint64>::max();
}

void OxOutFile::writeToDisk(const char* data, qint64 size)
{
    reserveUpTo(m_file->pos() + size);
    qint64 done = 0;
    while (done < size) {
        const qint64 written = m_file->write(data + done, size - done);
        if (written <= 0)
            break;
        done += written;
    }
    if (done == size)
        return;
    // A disk that fills up first takes part of a write without complaint; the
    // next write gives the reason.
    const QFileDevice::FileError error = m_file->error();
    if (error == QFileDevice::ResourceError || error == QFileDevice::NoError)
        fail(QStringLiteral("Not enough space to write %1").arg(m_fileName));
    fail(QStringLiteral("Cannot write %1: %2").arg(m_fileName, m_file->errorString()));
}

void OxOutFile::writeAt(qint64 offset, const QByteArray& bytes)
{
    if (!m_file->seek(offset))
        fail(QStringLiteral("Cannot write %1: %2").arg(m_fileName, m_file->errorString()));
    writeToDisk(bytes.constData(), bytes.size());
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
    m_openSections.append(bodyPosition());
    writeLittleEndian(quint32(0));
}

void OxOutFile::endSection()
{
    if (m_openSections.isEmpty())
        return;
    const qint64 lengthAt = m_openSections.takeLast();
    const qint64 length = bodyPosition() - lengthAt - 4;
    if (length > std::numeric_limits<quint32>::max())
        fail(QStringLiteral("Cannot write %1: a section holds more than 4 GiB").arg(m_fileName));
    // A length field is written whole, so it is either still in the buffer or
    // already on the disk.
    if (lengthAt >= m_flushed)
        qToLittleEndian(quint32(length), m_buffer.data() + (lengthAt - m_flushed));
    else
        m_latePatches.append({lengthAt, quint32(length)});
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
    writeRaw(value.constData(), value.size());
}

void OxOutFile::writeFloats(const float* values, int count)
{
    writeUInt(quint32(count));
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        writeRaw(values, qint64(count) * qint64(sizeof(float)));
        return;
    }
    for (int i = 0; i < count; ++i)
        writeFloat(values[i]);
}

void OxOutFile::writeInts(const int* values, int count)
{
    writeUInt(quint32(count));
    writeIntValues(values, count);
}

void OxOutFile::writeIntValues(const int* values, int count)
{
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        writeRaw(values, qint64(count) * qint64(sizeof(int)));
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

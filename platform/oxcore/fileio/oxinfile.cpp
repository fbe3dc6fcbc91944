#include "oxinfile.h"

#include "oxapp.h"
#include "oxbase.h"
#include "oxclassfactory.h"
#include "oxreaderror.h"
#include "oxrefcounteditem.h"
#include "oxscenefileformat.h"

#include <QFile>
#include <QtEndian>
#include <limits>
#include <new>

OxInFile::OxInFile(const QString& fileName) : m_fileName(fileName), m_file(fileName) {}

OxInFile::~OxInFile() = default;

template <class T> T OxInFile::readLittleEndian()
{
    require(qint64(sizeof(T)));
    fillBuffer(int(sizeof(T)));
    T value = qFromLittleEndian<T>(m_buffer.constData() + m_bufferPos);
    m_bufferPos += int(sizeof(T));
    m_pos += qint64(sizeof(T));
    return value;
}

qint64 OxInFile::limit() const
{
    return m_sections.isEmpty() ? m_bodyLength : m_sections.last().end;
}

OxReadError OxInFile::readError(const QString& reason) const
{
    return OxReadError(reason).inFile(m_fileName).atOffset(m_pos + OxSceneFileFormat::kHeaderSize);
}

void OxInFile::require(qint64 bytes) const
{
    if (bytes < 0 || bytes > limit() - m_pos)
        throw readError(QStringLiteral("unexpected end of data at byte %1").arg(m_pos + OxSceneFileFormat::kHeaderSize));
}

// Within a section and the file, a block may still be larger than one array
// can hold.
void OxInFile::requireBlockFits(qint64 bytes) const
{
    if (bytes > std::numeric_limits<int>::max())
        throw readError(
            QStringLiteral("a block of %1 bytes at byte %2 is too large").arg(bytes).arg(m_pos + OxSceneFileFormat::kHeaderSize));
}

// Makes `bytes` (at most a chunk) of the body available in the buffer.
void OxInFile::fillBuffer(int bytes)
{
    if (buffered() >= bytes)
        return;
    m_buffer.remove(0, m_bufferPos);
    m_bufferPos = 0;
    const int kept = m_buffer.size();
    const int more = int(qMin<qint64>(OxSceneFileFormat::kChunkSize - kept, m_bodyLength - m_bodyRead));
    m_buffer.resize(kept + more);
    readFromFile(m_buffer.data() + kept, more);
}

// Every byte of the body passes through here once, in order, for the checksum.
void OxInFile::readFromFile(char* destination, qint64 size)
{
    if (m_file.read(destination, size) != size)
        throw readError(QStringLiteral("cannot read the file: %1").arg(m_file.errorString()));
    m_checksum.add(destination, size);
    m_bodyRead += size;
    if (m_progress)
        m_progress(m_bodyRead, m_bodyLength);
}

// Copies the next `size` bytes (already required) to `destination`; large
// blocks are read straight into it.
void OxInFile::readBlock(void* destination, qint64 size)
{
    auto* out = static_cast<char*>(destination);
    const int fromBuffer = int(qMin<qint64>(buffered(), size));
    memcpy(out, m_buffer.constData() + m_bufferPos, size_t(fromBuffer));
    m_bufferPos += fromBuffer;
    m_pos += fromBuffer;
    const qint64 rest = size - fromBuffer;
    if (rest == 0)
        return;
    if (rest >= OxSceneFileFormat::kChunkSize / 2) {
        readFromFile(out + fromBuffer, rest);
    } else {
        fillBuffer(int(rest));
        memcpy(out + fromBuffer, m_buffer.constData() + m_bufferPos, size_t(rest));
        m_bufferPos += int(rest);
    }
    m_pos += rest;
}

void OxInFile::skip(qint64 size)
{
    while (size > 0) {
        fillBuffer(int(qMin<qint64>(size, OxSceneFileFormat::kChunkSize)));
        const int step = int(qMin<qint64>(buffered(), size));
        m_bufferPos += step;
        m_pos += step;
        size -= step;
    }
}

void OxInFile::readHeader()
{
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw readError(QStringLiteral("cannot open the file: %1").arg(m_file.errorString()));
    const QByteArray header = m_file.read(OxSceneFileFormat::kHeaderSize);
    if (header.size() < OxSceneFileFormat::kHeaderSize ||
        memcmp(header.constData(), OxSceneFileFormat::kMagic, sizeof(OxSceneFileFormat::kMagic)) != 0)
        throw readError(QStringLiteral("not a scene file"));
    const char* fields = header.constData() + sizeof(OxSceneFileFormat::kMagic);
    m_version = qFromLittleEndian<quint32>(fields);
    if (m_version == 0 || m_version > OxSceneFileFormat::kVersion)
        throw readError(QStringLiteral("unsupported scene file version %1").arg(m_version));
    m_checksum = OxSceneChecksum(OxSceneChecksum::kindOfVersion(m_version));
    const quint64 length = qFromLittleEndian<quint64>(fields + 4);
    m_expectedChecksum = qFromLittleEndian<quint32>(fields + 12);
    const qint64 found = m_file.size() - OxSceneFileFormat::kHeaderSize;
    if (length != quint64(found))
        throw readError(
            QStringLiteral("the file is truncated or has extra data (%1 bytes expected, %2 found)").arg(length).arg(found));
    m_bodyLength = found;
    // Kept through every refill, so that the buffer is allocated once.
    m_buffer.reserve(OxSceneFileFormat::kChunkSize);
}

void OxInFile::readRecords(OxBase* root)
{
    readObjectRecord([this, root](const QString& className) -> OxBase* {
        if (className != root->className())
            throw readError(QStringLiteral("the file holds a %1, not a %2").arg(className, root->className()));
        return root;
    });
    while (m_pos < m_bodyLength)
        m_topLevel.append(readObjectRecord([this](const QString& className) { return createObject(className); }));
}

// Reads what the parser did not, so that damage is reported as such even when
// it first showed as nonsense in a record.
void OxInFile::verifyChecksum()
{
    m_sections.clear();
    skip(m_bodyLength - m_pos);
    if (m_checksum.value() != m_expectedChecksum)
        throw readError(QStringLiteral("the file is damaged (checksum mismatch)"));
}

void OxInFile::deliverPointers()
{
    for (const PendingPointer& pointer : qAsConst(m_pointers)) {
        OxBase* target = nullptr;
        if (pointer.target != 0) {
            target = m_objects.value(pointer.target);
            if (!target)
                throw readError(QStringLiteral("a reference names the missing object %1").arg(pointer.target));
        }
        if (pointer.owner)
            pointer.owner->setPointer(this, pointer.section, pointer.index, target);
    }
}

bool OxInFile::load(OxBase* root)
{
    bool headerRead = false;
    bool intact = false;
    try {
        readHeader();
        headerRead = true;
        readRecords(root);
        verifyChecksum();
        intact = true;
        deliverPointers();
        for (const QPointer<OxBase>& object : qAsConst(m_loadOrder))
            if (object)
                object->postLoadFile(this);
    } catch (const OxReadError& error) {
        m_error = error.reason();
    } catch (const std::bad_alloc&) {
        m_error = QStringLiteral("out of memory");
    } catch (const std::exception& error) {
        m_error = QString::fromUtf8(error.what());
    }
    if (!m_error.isEmpty() && headerRead && !intact) {
        try {
            verifyChecksum();
        } catch (const OxReadError& error) {
            m_error = error.reason();
        }
    }
    m_file.close();
    m_buffer = QByteArray();
    releaseUnclaimed();
    if (m_error.isEmpty())
        return true;
    m_error = QStringLiteral("Cannot load %1: %2").arg(m_fileName, m_error);
    return false;
}

// Objects nobody took would leak: shared ones nothing references, and after a
// failure also those that never reached an owner. After a success the records
// of their own that no owner took (the stray parts of a damaged file) go too;
// objects read inside a record belong to whoever read them. What `root` owns
// goes with it.
void OxInFile::releaseUnclaimed()
{
    const bool failed = !m_error.isEmpty();
    const auto unowned = [](const QPointer<OxBase>& object) {
        return object && !object->parent() && !dynamic_cast<const OxRefCountedItem*>(object.data());
    };
    for (const QPointer<OxBase>& object : qAsConst(failed ? m_created : m_topLevel))
        if (unowned(object))
            delete object.data();
    m_topLevel.clear();
    for (const QPointer<OxBase>& object : qAsConst(m_created)) {
        if (!object || object->parent())
            continue;
        const auto* counted = dynamic_cast<const OxRefCountedItem*>(object.data());
        if (counted && counted->getRefCount() == 0)
            delete object.data();
    }
    m_created.clear();
}

OxBase* OxInFile::createObject(const QString& className)
{
    OxClassFactory* factory = oxApp ? oxApp->findClassFactory(className) : nullptr;
    if (!factory)
        throw readError(QStringLiteral("unknown class \"%1\"").arg(className));
    QObject* object = factory->newInstance();
    auto* base = qobject_cast<OxBase*>(object);
    if (!base) {
        delete object;
        throw readError(QStringLiteral("class \"%1\" cannot be stored in a scene").arg(className));
    }
    m_created.append(base);
    return base;
}

OxBase* OxInFile::readObjectRecord(const std::function<OxBase*(const QString&)>& provide)
{
    if (m_objectStack.size() >= OxSceneFileFormat::kMaxObjectDepth)
        throw readError(QStringLiteral("objects are nested too deeply"));
    if (readLittleEndian<quint8>() != OxSceneFileFormat::kObjectTag)
        throw readError(QStringLiteral("object record expected at byte %1").arg(m_pos - 1 + OxSceneFileFormat::kHeaderSize));
    const QString className = readString();
    const quint32 id = readUInt();
    if (id == 0 || m_objects.contains(id))
        throw readError(QStringLiteral("object id %1 is invalid or used twice").arg(id));
    OxBase* object = provide(className);
    if (!object) {
        skipSectionList();
        return nullptr;
    }
    m_objects.insert(id, object);
    m_loadOrder.append(object);
    m_objectStack.append(object);
    object->startLoad(this);
    for (;;) {
        const short section = readLittleEndian<qint16>();
        if (section == OxSceneFileFormat::kSectionListEnd)
            break;
        const quint32 length = readUInt();
        require(length);
        m_sections.append({section, m_pos + length});
        object->loadSection(this, section);
        skip(m_sections.takeLast().end - m_pos);
    }
    m_objectStack.removeLast();
    if (const int code = object->finishLoad(this))
        throw readError(QStringLiteral("%1 \"%2\" could not be completed (code %3)").arg(className, object->getName()).arg(code));
    return object;
}

bool OxInFile::atSectionEnd() const
{
    return m_pos >= limit();
}

short OxInFile::currentSectionId() const
{
    return m_sections.isEmpty() ? 0 : m_sections.last().id;
}

int OxInFile::readPointer()
{
    if (atSectionEnd())
        return 1;
    const quint32 target = readUInt();
    const short index = readShort();
    m_pointers.append({m_objectStack.isEmpty() ? nullptr : m_objectStack.last(), currentSectionId(), index, target});
    return 0;
}

bool OxInFile::readBool()
{
    return readLittleEndian<quint8>() != 0;
}

short OxInFile::readShort()
{
    return readLittleEndian<qint16>();
}

int OxInFile::readInt()
{
    return readLittleEndian<qint32>();
}

quint32 OxInFile::readUInt()
{
    return readLittleEndian<quint32>();
}

float OxInFile::readFloat()
{
    const quint32 bits = readLittleEndian<quint32>();
    float value;
    memcpy(&value, &bits, 4);
    return value;
}

double OxInFile::readDouble()
{
    const quint64 bits = readLittleEndian<quint64>();
    double value;
    memcpy(&value, &bits, 8);
    return value;
}

QString OxInFile::readString()
{
    return QString::fromUtf8(readByteArray());
}

QByteArray OxInFile::readByteArray()
{
    const quint32 size = readUInt();
    require(size);
    requireBlockFits(size);
    QByteArray bytes(int(size), Qt::Uninitialized);
    readBlock(bytes.data(), size);
    return bytes;
}

int OxInFile::readArraySize(int expected)
{
    const quint32 count = readUInt();
    if (expected >= 0 && count != quint32(expected))
        throw readError(QStringLiteral("%1 values found where %2 belong").arg(count).arg(expected));
    require(qint64(count) * 4);
    requireBlockFits(qint64(count) * 4);
    return int(count);
}

template <class T> void OxInFile::readValues(T* values, int count)
{
    static_assert(sizeof(T) == 4, "scene file arrays hold 32-bit values");
    require(qint64(count) * 4);
    readBlock(values, qint64(count) * 4);
    if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN) {
        for (int i = 0; i < count; ++i) {
            quint32 bits;
            memcpy(&bits, values + i, 4);
            bits = qFromLittleEndian(bits);
            memcpy(values + i, &bits, 4);
        }
    }
}

template <class T> QVector<T> OxInFile::readArray(int expected)
{
    QVector<T> values(readArraySize(expected));
    readValues(values.data(), values.size());
    return values;
}

void OxInFile::readFloats(float* values, int count)
{
    readValues(values, count);
}

void OxInFile::readInts(int* values, int count)
{
    readValues(values, count);
}

QVector<float> OxInFile::readFloats(int expected)
{
    return readArray<float>(expected);
}

QVector<int> OxInFile::readInts(int expected)
{
    return readArray<int>(expected);
}

OxBase* OxInFile::readObject(OxBase* existing)
{
    return readObjectRecord([this, existing](const QString& className) {
        if (existing && existing->className() == className)
            return existing;
        return createObject(className);
    });
}

OxBase* OxInFile::readOptionalObject(OxBase* existing)
{
    return readObjectRecord([this, existing](const QString& className) -> OxBase* {
        if (existing && existing->className() == className)
            return existing;
        if (oxApp && !oxApp->findClassFactory(className)) {
            oxApp->log(
                QStringLiteral("%1: left out data of \"%2\", which no loaded plug-in provides").arg(m_fileName, className));
            return nullptr;
        }
        return createObject(className);
    });
}

void OxInFile::skipSectionList()
{
    for (;;) {
        const short section = readLittleEndian<qint16>();
        if (section == OxSceneFileFormat::kSectionListEnd)
            return;
        const quint32 length = readUInt();
        require(length);
        skip(length);
    }
}

#include "oxinfile.h"

#include "oxapp.h"
#include "oxbase.h"
#include "oxclassfactory.h"
#include "oxrefcounteditem.h"
#include "oxscenefileerror.h"
#include "oxscenefileformat.h"

#include <QFile>
#include <QtEndian>
#include <new>
#include <zlib.h>

OxInFile::OxInFile(const QString& fileName) : m_fileName(fileName) {}

OxInFile::~OxInFile() = default;

template <class T> T OxInFile::readLittleEndian()
{
    require(int(sizeof(T)));
    T value = qFromLittleEndian<T>(m_data.constData() + m_pos);
    m_pos += int(sizeof(T));
    return value;
}

int OxInFile::limit() const
{
    return m_sections.isEmpty() ? m_data.size() : m_sections.last().end;
}

void OxInFile::require(int bytes) const
{
    if (bytes < 0 || bytes > limit() - m_pos)
        throw OxSceneFileError(QStringLiteral("unexpected end of data at byte %1").arg(m_pos));
}

void OxInFile::readHeader()
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw OxSceneFileError(QStringLiteral("cannot open the file: %1").arg(file.errorString()));
    m_data = file.readAll();
    if (m_data.size() < OxSceneFileFormat::kHeaderSize ||
        memcmp(m_data.constData(), OxSceneFileFormat::kMagic, sizeof(OxSceneFileFormat::kMagic)) != 0)
        throw OxSceneFileError(QStringLiteral("not a scene file"));
    m_pos = sizeof(OxSceneFileFormat::kMagic);
    m_version = readLittleEndian<quint32>();
    if (m_version == 0 || m_version > OxSceneFileFormat::kVersion)
        throw OxSceneFileError(QStringLiteral("unsupported scene file version %1").arg(m_version));
    const quint64 length = readLittleEndian<quint64>();
    const quint32 checksum = readLittleEndian<quint32>();
    if (length != quint64(m_data.size() - m_pos))
        throw OxSceneFileError(QStringLiteral("the file is truncated or has extra data (%1 bytes expected, %2 found)")
                                   .arg(length)
                                   .arg(m_data.size() - m_pos));
    const uLong actual = crc32_z(0, reinterpret_cast<const Bytef*>(m_data.constData() + m_pos), size_t(length));
    if (actual != checksum)
        throw OxSceneFileError(QStringLiteral("the file is damaged (checksum mismatch)"));
}

bool OxInFile::load(OxBase* root)
{
    try {
        readHeader();
        readObjectRecord([root](const QString& className) -> OxBase* {
            if (className != root->className())
                throw OxSceneFileError(QStringLiteral("the file holds a %1, not a %2").arg(className, root->className()));
            return root;
        });
        while (m_pos < m_data.size())
            readObjectRecord([this](const QString& className) { return createObject(className); });
        for (const PendingPointer& pointer : qAsConst(m_pointers)) {
            OxBase* target = nullptr;
            if (pointer.target != 0) {
                target = m_objects.value(pointer.target);
                if (!target)
                    throw OxSceneFileError(QStringLiteral("a reference names the missing object %1").arg(pointer.target));
            }
            if (pointer.owner)
                pointer.owner->setPointer(this, pointer.section, pointer.index, target);
        }
        for (const QPointer<OxBase>& object : qAsConst(m_loadOrder))
            if (object)
                object->postLoadFile(this);
    } catch (const OxSceneFileError& error) {
        m_error = error.message();
    } catch (const QString& message) {
        m_error = message;
    } catch (const char* message) {
        m_error = QString::fromUtf8(message);
    } catch (const std::bad_alloc&) {
        m_error = QStringLiteral("out of memory");
    }
    m_data.clear();
    releaseUnclaimed();
    if (m_error.isEmpty())
        return true;
    m_error = QStringLiteral("Cannot load %1: %2").arg(m_fileName, m_error);
    return false;
}

// Objects nobody took would leak: shared ones nothing references, and after a
// failure also those that never reached an owner. What `root` owns goes with it.
void OxInFile::releaseUnclaimed()
{
    const bool failed = !m_error.isEmpty();
    for (const QPointer<OxBase>& object : qAsConst(m_created)) {
        if (!object || object->parent() || dynamic_cast<const OxRefCountedItem*>(object.data()))
            continue;
        if (failed)
            delete object.data();
    }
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
        throw OxSceneFileError(QStringLiteral("unknown class \"%1\"").arg(className));
    QObject* object = factory->newInstance();
    auto* base = qobject_cast<OxBase*>(object);
    if (!base) {
        delete object;
        throw OxSceneFileError(QStringLiteral("class \"%1\" cannot be stored in a scene").arg(className));
    }
    m_created.append(base);
    return base;
}

OxBase* OxInFile::readObjectRecord(const std::function<OxBase*(const QString&)>& provide)
{
    if (m_objectStack.size() >= OxSceneFileFormat::kMaxObjectDepth)
        throw OxSceneFileError(QStringLiteral("objects are nested too deeply"));
    if (readLittleEndian<quint8>() != OxSceneFileFormat::kObjectTag)
        throw OxSceneFileError(QStringLiteral("object record expected at byte %1").arg(m_pos - 1));
    const QString className = readString();
    const quint32 id = readUInt();
    if (id == 0 || m_objects.contains(id))
        throw OxSceneFileError(QStringLiteral("object id %1 is invalid or used twice").arg(id));
    OxBase* object = provide(className);
    m_objects.insert(id, object);
    m_loadOrder.append(object);
    m_objectStack.append(object);
    object->startLoad(this);
    for (;;) {
        const short section = readLittleEndian<qint16>();
        if (section == OxSceneFileFormat::kSectionListEnd)
            break;
        const quint32 length = readUInt();
        require(int(qMin<quint32>(length, quint32(INT_MAX))));
        m_sections.append({section, m_pos + int(length)});
        object->loadSection(this, section);
        m_pos = m_sections.takeLast().end;
    }
    m_objectStack.removeLast();
    if (const int code = object->finishLoad(this))
        throw OxSceneFileError(
            QStringLiteral("%1 \"%2\" could not be completed (code %3)").arg(className, object->getName()).arg(code));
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
    require(int(qMin<quint32>(size, quint32(INT_MAX))));
    QByteArray bytes(m_data.constData() + m_pos, int(size));
    m_pos += int(size);
    return bytes;
}

template <class T> QVector<T> OxInFile::readArray(int expected)
{
    static_assert(sizeof(T) == 4, "scene file arrays hold 32-bit values");
    const quint32 count = readUInt();
    if (expected >= 0 && count != quint32(expected))
        throw OxSceneFileError(QStringLiteral("%1 values found where %2 belong").arg(count).arg(expected));
    require(int(qMin<quint64>(quint64(count) * 4, quint64(INT_MAX))));
    QVector<T> values(static_cast<int>(count));
    memcpy(values.data(), m_data.constData() + m_pos, size_t(count) * 4);
    if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN) {
        for (T& value : values) {
            quint32 bits;
            memcpy(&bits, &value, 4);
            bits = qFromLittleEndian(bits);
            memcpy(&value, &bits, 4);
        }
    }
    m_pos += int(count * 4);
    return values;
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

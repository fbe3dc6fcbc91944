/*
 * Reads and writes the basic values of the binary block files, with every text and count built on
 * the int32 functions. Reading is strict: a short read or an impossible length throws with the
 * device's position, before a damaged number is used to allocate or loop. On the writing side, a
 * false result speaks only of the text limit and not of the state of the device.
 */
#include "shaderstream.h"

#include "oxreaderror.h"

#include <QIODevice>
#include <QtEndian>

namespace {

[[noreturn]] void throwDamaged(QIODevice* device, const QString& reason)
{
    // The offset is where the device stands after the faulty value was read, not where the record
    // began.
    throw OxReadError(reason).atOffset(device->pos());
}

void readExactly(QIODevice* device, char* data, qint64 size)
{
    if (device->read(data, size) != size)
        throwDamaged(device, QStringLiteral("The data ends inside a block record."));
}

} // namespace

qint32 readInt32(QIODevice* device)
{
    // The byte order is fixed whatever the machine's own: the bytes 01 02 00 00 read as 513.
    uchar bytes[4];
    readExactly(device, reinterpret_cast<char*>(bytes), sizeof bytes);
    return qFromLittleEndian<qint32>(bytes);
}

void writeInt32(qint32 value, QIODevice* device)
{
    uchar bytes[4];
    qToLittleEndian(value, bytes);
    device->write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

QString readString(QIODevice* device)
{
    const qint32 length = readInt32(device);
    if (length == -1)
        return QString();
    // Checked before the buffer is allocated, so a damaged length cannot ask for more memory than
    // the limit or the remaining data allow.
    if (length < 0 || length > maxStreamTextBytes || length > device->bytesAvailable())
        throwDamaged(device, QStringLiteral("A text of the block record has a damaged length (%1).").arg(length));
    QByteArray bytes(length, Qt::Uninitialized);
    readExactly(device, bytes.data(), length);
    // The whole stored length has been consumed by now, so cutting the text at a zero byte does
    // not shift the values that follow.
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

bool writeString(QIODevice* device, const QByteArray& text)
{
    if (text.size() > maxStreamTextBytes)
        return false;
    // Null and empty differ in the file: null is the length -1 with no bytes after it, empty is
    // the length 0.
    if (text.isNull()) {
        writeInt32(-1, device);
        return true;
    }
    writeInt32(text.size(), device);
    device->write(text);
    return true;
}

bool writeBlockText(QIODevice* device, const QString& text)
{
    // QByteArray("") is empty but not null, which keeps writeString from storing -1.
    return writeString(device, text.isNull() ? QByteArray("") : text.toLatin1());
}

bool fitsStream(const QString& text)
{
    // Latin-1 keeps one byte per character.
    return text.size() <= maxStreamTextBytes;
}

qint32 readCount(QIODevice* device, qint32 minimumRecordBytes)
{
    const qint32 count = readInt32(device);
    // Widened to 64 bits because the product can pass the int32 range: 1073741824 records of 4
    // bytes are 4294967296, which 32 bits would wrap to 0 and let through.
    if (count < 0 || qint64(count) * minimumRecordBytes > device->bytesAvailable())
        throwDamaged(device, QStringLiteral("A count of the block record is damaged (%1).").arg(count));
    return count;
}

/*
 * Runs the value through writeInt32 into a memory buffer and returns the bytes.
 */
#include "int32bytes.h"

#include "shaderstream.h"

#include <QBuffer>

namespace oxtest {

QByteArray int32Bytes(qint32 value)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeInt32(value, &buffer);
    return buffer.data();
}

} // namespace oxtest

/*
 * Passes seeks and writes on to a QSaveFile, turning its results into 0 for success and 1 for
 * failure, a short write included.
 */
#include "oxu3dio.h"

OxU3DIO::OxU3DIO(const QString& fileName) : m_file(fileName)
{
    m_file.open(QIODevice::WriteOnly);
}

bool OxU3DIO::commit()
{
    return m_file.commit();
}

int OxU3DIO::seek(quint32 position)
{
    return m_file.seek(position) ? 0 : 1;
}

quint32 OxU3DIO::tell() const
{
    return quint32(m_file.pos());
}

int OxU3DIO::writeBytes(const char* bytes, quint32 count)
{
    // Positions are 32-bit: nothing may be written past 4 GiB.
    if (quint64(m_file.pos()) + count > 0xFFFFFFFFull)
        return 1;
    return m_file.write(bytes, count) == qint64(count) ? 0 : 1;
}

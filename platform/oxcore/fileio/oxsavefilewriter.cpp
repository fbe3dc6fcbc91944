#include "oxsavefilewriter.h"

#include <cerrno>

#include <unistd.h>

OxSaveFileWriter::OxSaveFileWriter(const QString& fileName) : m_file(fileName) {}

bool OxSaveFileWriter::open(QIODevice::OpenMode mode)
{
    if (m_file.open(mode))
        return true;
    m_error = QStringLiteral("Cannot write %1: %2").arg(m_file.fileName(), m_file.errorString());
    return false;
}

bool OxSaveFileWriter::write(const QByteArray& data)
{
    if (!m_error.isEmpty())
        return false;
    errno = 0;
    if (m_file.write(data) == data.size())
        return true;
    fail();
    return false;
}

void OxSaveFileWriter::setFailed(const QString& reason)
{
    if (m_error.isEmpty())
        fail(reason);
}

bool OxSaveFileWriter::flushWhole()
{
    // Buffered bytes reach the disk on flush, which a full disk may cut short
    // silently too: the file then ends before the position. A writer that went
    // back to fill in a header leaves the position before the file's end.
    errno = 0;
    return m_error.isEmpty() && m_file.flush() && m_file.size() >= m_file.pos();
}

bool OxSaveFileWriter::sync()
{
    if (!m_error.isEmpty())
        return false;
    if (flushWhole() && ::fdatasync(m_file.handle()) == 0)
        return true;
    fail();
    return false;
}

bool OxSaveFileWriter::commit()
{
    if (!m_error.isEmpty())
        return false;
    if (flushWhole() && m_file.commit())
        return true;
    fail();
    return false;
}

void OxSaveFileWriter::fail(const QString& reason)
{
    const QString cause = errno == ENOSPC ? QString() : m_file.error() != QFileDevice::NoError ? m_file.errorString() : reason;
    // A short write without an error from the file system means a full disk too.
    m_error = cause.isEmpty() ? QStringLiteral("Not enough space to write %1").arg(m_file.fileName())
                              : QStringLiteral("Cannot write %1: %2").arg(m_file.fileName(), cause);
    m_file.cancelWriting();
}

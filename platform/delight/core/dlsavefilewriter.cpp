#include "dlsavefilewriter.h"

#include <cerrno>

DlSaveFileWriter::DlSaveFileWriter(const std::string& path) : m_file(QString::fromStdString(path)) {}

bool DlSaveFileWriter::open()
{
    if (m_file.open(QIODevice::WriteOnly))
        return true;
    fail();
    return false;
}

bool DlSaveFileWriter::write(const char* data, size_t size)
{
    if (failed())
        return false;
    errno = 0;
    if (m_file.write(data, qint64(size)) == qint64(size))
        return true;
    fail();
    return false;
}

void DlSaveFileWriter::setFailed()
{
    if (!failed())
        fail();
}

bool DlSaveFileWriter::commit()
{
    if (failed())
        return false;
    // Buffered bytes reach the disk on flush, which a full disk may cut short silently too.
    errno = 0;
    if (m_file.flush() && m_file.size() == m_file.pos() && m_file.commit())
        return true;
    fail();
    return false;
}

void DlSaveFileWriter::fail()
{
    const std::string path = m_file.fileName().toStdString();
    // A short write without an error from the file system means a full disk too.
    m_error = errno == ENOSPC || m_file.error() == QFileDevice::NoError ? "Not enough space to write " + path
                                                                        : path + ": " + m_file.errorString().toStdString();
    m_file.cancelWriting();
}

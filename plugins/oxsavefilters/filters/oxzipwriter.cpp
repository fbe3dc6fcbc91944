/*
 * Wraps a minizip handle so that an archive is either finished by commit or deleted. The handle is
 * null when opening failed and after closing, and every step checks it first, so a failed open
 * shows as false from addFileToZip and commit.
 */
#include "oxzipwriter.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <minizip/zip.h>

namespace {

// General purpose flag 11: the entry name is UTF-8.
const uLong kZipUtf8NameFlag = 1u << 11;
const qint64 kZipChunkSize = 1024;

zip_fileinfo zipEntryInfo(const QFileInfo& file)
{
    const QDateTime modified = file.lastModified();
    zip_fileinfo info{};
    info.tmz_date.tm_sec = uInt(modified.time().second());
    info.tmz_date.tm_min = uInt(modified.time().minute());
    info.tmz_date.tm_hour = uInt(modified.time().hour());
    info.tmz_date.tm_mday = uInt(modified.date().day());
    // zip_fileinfo counts months from 0, Qt from 1: December is 12 here and stored as 11.
    info.tmz_date.tm_mon = uInt(modified.date().month() - 1);
    info.tmz_date.tm_year = uInt(modified.date().year());
    return info;
}

} // namespace

OxZipWriter::OxZipWriter(const QString& path) : m_path(path)
{
    m_zip = zipOpen(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
}

OxZipWriter::~OxZipWriter()
{
    if (m_zip)
        abandon();
}

bool OxZipWriter::addFileToZip(const QString& file, const QString& entryName)
{
    QFile input(file);
    if (!m_zip || !input.open(QIODevice::ReadOnly))
        return false;
    const zip_fileinfo info = zipEntryInfo(QFileInfo(file));
    // The negative window size asks for raw deflate data without a zlib header, as zip entries
    // require.
    if (zipOpenNewFileInZip4(m_zip, entryName.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                             Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                             kZipUtf8NameFlag) != ZIP_OK)
        return false;
    char buffer[kZipChunkSize];
    bool written = true;
    for (qint64 read = input.read(buffer, kZipChunkSize); read > 0 && written; read = input.read(buffer, kZipChunkSize))
        written = zipWriteInFileInZip(m_zip, buffer, unsigned(read)) == ZIP_OK;
    // The entry is closed first, even after a failed write. read gives -1 on an error and ends the
    // loop just like the end of the file, so input.error() tells the two apart.
    return zipCloseFileInZip(m_zip) == ZIP_OK && written && input.error() == QFileDevice::NoError;
}

bool OxZipWriter::commit()
{
    if (!m_zip)
        return false;
    const bool closed = zipClose(m_zip, nullptr) == ZIP_OK;
    // Cleared even when closing failed, so the destructor does not close the handle again.
    m_zip = nullptr;
    if (!closed)
        QFile::remove(m_path);
    return closed;
}

void OxZipWriter::abandon()
{
    zipClose(m_zip, nullptr);
    m_zip = nullptr;
    QFile::remove(m_path);
}

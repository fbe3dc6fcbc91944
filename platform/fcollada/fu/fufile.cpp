/*
 * Wraps one POSIX descriptor for plain and block I/O. Open, Create and CreateUnnamed differ in
 * their flags and meet in OpenWith, which closes any earlier file before it opens the next.
 * StartRead and StartWrite do their work at once through Read and Write and park the result for
 * the matching wait. A failed write or truncate is remembered until the next successful open, so
 * Close reports it even if the caller ignored it, while NoteError keeps the first cause.
 */
#include "fufile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fuerror.h"

FUFile::Faults& FUFile::TestFaults()
{
    static Faults faults;
    return faults;
}

FUFile::~FUFile()
{
    Close();
}

bool FUFile::Open(const std::string& path, Mode mode)
{
    const bool writing = mode == WRITE || mode == ASYNC_WRITE;
    return OpenWith(path, mode, writing ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY);
}

bool FUFile::Create(const std::string& path)
{
    return OpenWith(path, ASYNC_WRITE, O_WRONLY | O_CREAT | O_EXCL);
}

bool FUFile::CreateUnnamed(const std::string& folder)
{
    return OpenWith(folder.empty() ? std::string(".") : folder, ASYNC_WRITE, O_WRONLY | O_TMPFILE);
}

bool FUFile::OpenWith(const std::string& path, Mode mode, int flags)
{
    Close();
    const bool writing = mode == WRITE || mode == ASYNC_WRITE;
    // A signal can interrupt the open before it finishes, which calls for another try rather than
    // a failure.
    do {
        m_descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    } while (m_descriptor < 0 && errno == EINTR);
    // Cleared after Close, so an error from closing the previous file does not pass for one of
    // this file.
    m_error = 0;
    if (m_descriptor < 0) {
        NoteError(errno);
        return false;
    }
    struct stat info {};
    // A directory can be opened for reading, so it is turned away here. The error is noted before
    // close, which may overwrite errno.
    if (::fstat(m_descriptor, &info) != 0 || S_ISDIR(info.st_mode)) {
        NoteError(S_ISDIR(info.st_mode) ? EISDIR : errno);
        ::close(m_descriptor);
        m_descriptor = -1;
        return false;
    }
    if (!writing)
        ::posix_fadvise(m_descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
    m_mode = mode;
    m_failed = false;
    m_pendingRead = -1;
    m_pendingWrite = true;
    m_writeCount = 0;
    return true;
}

bool FUFile::Close()
{
    if (m_descriptor < 0)
        return true;
    const bool writing = m_mode == WRITE || m_mode == ASYNC_WRITE;
    const bool closed = ::close(m_descriptor) == 0;
    if (!closed)
        NoteError(errno);
    bool ok = closed && !m_failed;
    m_descriptor = -1;
    // The real close has already run, so the simulated failure leaks no descriptor.
    if (writing && TestFaults().failClose) {
        NoteError(EIO);
        ok = false;
    }
    return ok;
}

uint64_t FUFile::GetLength() const
{
    struct stat info {};
    return m_descriptor >= 0 && ::fstat(m_descriptor, &info) == 0 ? uint64_t(info.st_size) : 0;
}

long FUFile::Read(void* buffer, size_t length)
{
    if (m_descriptor < 0)
        return -1;
    size_t done = 0;
    // One read may return fewer bytes than asked, so it repeats until the length is met or the
    // file ends: with 100 bytes left, a 128-byte request returns 100.
    while (done < length) {
        const ssize_t count = ::read(m_descriptor, static_cast<char*>(buffer) + done, length - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            NoteError(errno);
            return -1;
        }
        if (count == 0)
            break;
        done += size_t(count);
    }
    return long(done);
}

bool FUFile::Write(const void* data, size_t length)
{
    if (m_descriptor < 0)
        return false;
    const uint32_t number = ++m_writeCount;
    if (TestFaults().failWriteNumber != 0 && number == TestFaults().failWriteNumber) {
        NoteError(EIO);
        m_failed = true;
        return false;
    }
    size_t done = 0;
    while (done < length) {
        const ssize_t count = ::write(m_descriptor, static_cast<const char*>(data) + done, length - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // A write that takes no bytes without an error means a full disk.
            NoteError(count < 0 ? errno : ENOSPC);
            m_failed = true;
            return false;
        }
        done += size_t(count);
    }
    return true;
}

void FUFile::NoteError(int error)
{
    if (m_error == 0)
        m_error = error;
}

bool FUFile::StartRead(void* buffer, size_t length)
{
    FUAssert(m_mode == ASYNC_READ && length % BLOCK_ALIGNMENT == 0, return false);
    m_pendingRead = Read(buffer, length);
    return m_pendingRead >= 0;
}

long FUFile::WaitForRead()
{
    const long result = m_pendingRead;
    // A second wait without a new start then returns -1, whereas WaitForWrite reports success when
    // nothing is pending.
    m_pendingRead = -1;
    return result;
}

bool FUFile::StartWrite(const void* data, size_t length)
{
    FUAssert(m_mode == ASYNC_WRITE && length % BLOCK_ALIGNMENT == 0, return false);
    m_pendingWrite = Write(data, length);
    return m_pendingWrite;
}

bool FUFile::WaitForWrite()
{
    const bool result = m_pendingWrite;
    m_pendingWrite = true;
    return result;
}

bool FUFile::Truncate(uint64_t length)
{
    if (m_descriptor < 0 || TestFaults().failTruncate) {
        NoteError(EIO);
        m_failed = true;
        return false;
    }
    if (::ftruncate(m_descriptor, off_t(length)) != 0) {
        NoteError(errno);
        m_failed = true;
        return false;
    }
    // Cutting does not move the file position. A 100-byte text written as two 64-byte blocks
    // leaves it at 128, and the seek brings it back to 100.
    return ::lseek(m_descriptor, off_t(length), SEEK_SET) >= 0;
}

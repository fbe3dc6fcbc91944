#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "fcollada_export.h"

// A file of the kit over POSIX I/O.
//
// The block modes serve streaming readers and writers: ASYNC_READ (9) reads
// in blocks whose size is a multiple of 64 bytes; ASYNC_WRITE (10) creates or
// truncates the file and writes blocks of a multiple of 64 bytes, the text's
// end settled by Truncate. A block operation is started and then waited for;
// here it completes when started, and the wait hands over its result.
class FCOLLADA_EXPORT FUFile {
public:
    enum Mode { READ = 0, WRITE = 1, ASYNC_READ = 9, ASYNC_WRITE = 10 };
    static constexpr size_t BLOCK_ALIGNMENT = 64;

    // A test seam: make each file's n-th write (counted from 1; 0 for none),
    // every truncate or every close of a writing file fail.
    struct Faults {
        uint32_t failWriteNumber = 0;
        bool failTruncate = false;
        bool failClose = false;
    };
    static Faults& TestFaults();

    FUFile() = default;
    FUFile(const FUFile&) = delete;
    FUFile& operator=(const FUFile&) = delete;
    ~FUFile();

    bool Open(const std::string& path, Mode mode);
    // Creates a new file for block writing (ASYNC_WRITE); fails with EEXIST
    // when anything has the path, so no one else's file is ever reused.
    bool Create(const std::string& path);
    // Creates a file with no name in the folder for block writing; it
    // vanishes with its last descriptor unless linked into the folder.
    // Fails (EOPNOTSUPP, EISDIR or EINVAL) where the file system has no such files.
    bool CreateUnnamed(const std::string& folder);
    // The open file's descriptor, -1 when closed.
    int GetDescriptor() const { return m_descriptor; }
    bool IsOpen() const { return m_descriptor >= 0; }
    // The system's error number of the first failed open, read, write,
    // truncate or close (ENOSPC for a write the disk cut short); 0 for none.
    int GetError() const { return m_error; }
    // False when a write or the closing failed.
    bool Close();
    uint64_t GetLength() const;

    // Reads from the current position; the number of bytes read, 0 at the end,
    // -1 on failure.
    long Read(void* buffer, size_t length);
    // Writes at the current position; false when not all bytes were written.
    bool Write(const void* data, size_t length);

    // Block reading (ASYNC_READ): starts reading length bytes, a multiple of
    // 64, from the current position; WaitForRead gives the bytes read or -1.
    bool StartRead(void* buffer, size_t length);
    long WaitForRead();
    // Block writing (ASYNC_WRITE): the length must be a multiple of 64.
    bool StartWrite(const void* data, size_t length);
    bool WaitForWrite();
    // Cuts or extends the file to the length.
    bool Truncate(uint64_t length);

private:
    bool OpenWith(const std::string& path, Mode mode, int flags);
    // Keeps the first error number.
    void NoteError(int error);

    int m_descriptor = -1;
    Mode m_mode = READ;
    long m_pendingRead = -1;
    bool m_pendingWrite = true;
    bool m_failed = false;
    int m_error = 0;
    uint32_t m_writeCount = 0;
};

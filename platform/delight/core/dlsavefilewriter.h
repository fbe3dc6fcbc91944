#pragma once

#include <QSaveFile>

#include <string>

// Writes a whole file through a QSaveFile and commits it only when every byte
// reached the disk. A nearly full file system accepts fewer bytes than asked
// without setting an error, so a short count alone cancels the file: the old
// file stays as it was.
class DlSaveFileWriter {
public:
    explicit DlSaveFileWriter(const std::string& path);

    // Each returns false with error() set; after a failure nothing more is
    // written and commit() keeps the old file.
    bool open();
    bool write(const char* data, size_t size);
    bool write(const std::string& text) { return write(text.data(), text.size()); }
    // For writers that stream into device() themselves: reports their failure.
    void setFailed();
    bool commit();

    bool failed() const { return !m_error.empty(); }
    QIODevice* device() { return &m_file; }
    const std::string& error() const { return m_error; }

private:
    void fail();

    QSaveFile m_file;
    std::string m_error;
};

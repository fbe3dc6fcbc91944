#pragma once

#include <QString>

// A zip archive written file by file: entries are deflated at the default
// level, named in UTF-8 with the zip UTF-8 flag and dated by their files'
// modification times. An archive that is not committed whole is deleted, so
// a failed write leaves no half-written archive behind.
class OxZipWriter {
public:
    // Creates the archive at `path`, replacing any file there.
    explicit OxZipWriter(const QString& path);
    ~OxZipWriter();
    OxZipWriter(const OxZipWriter&) = delete;
    OxZipWriter& operator=(const OxZipWriter&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    // Adds the file at `file` as the entry `entryName`; false when the file
    // cannot be read or the entry not written.
    bool addFileToZip(const QString& file, const QString& entryName);
    // Finishes the archive; false, deleting it, when that fails.
    bool commit();

private:
    void abandon();

    QString m_path;
    void* m_zip = nullptr;
};

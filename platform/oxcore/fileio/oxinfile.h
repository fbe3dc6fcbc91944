#pragma once

#include "oxcore_export.h"
#include "oxscenechecksum.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QVector>
#include <functional>

class OxBase;
class OxReadError;

// Reads a scene file written by OxOutFile in one streamed pass. The header and
// length are checked before any object is made, the checksum once the last
// record is read and before any reference is delivered; every read is
// bounds-checked against its section and throws OxReadError on damaged
// data. Objects are created by class name through the application's class
// factories; references are delivered through setPointer once the whole file
// is read and found intact.
class OXCORE_EXPORT OxInFile {
public:
    explicit OxInFile(const QString& fileName);
    ~OxInFile();
    OxInFile(const OxInFile&) = delete;
    OxInFile& operator=(const OxInFile&) = delete;

    // Reads the whole file into `root` (which must be of the stored root's
    // class) and every object it refers to. Returns false with getError()
    // set; objects made by a failed load are deleted unless something in
    // `root` already owns them, so the caller discards `root` on failure.
    bool load(OxBase* root);
    QString getError() const { return m_error; }
    QString getFileName() const { return m_fileName; }
    // Called as the body is read, with the bytes read so far and the body's length.
    void setProgressHandler(std::function<void(qint64 read, qint64 length)> handler) { m_progress = std::move(handler); }
    quint32 getVersion() const { return m_version; }

    // Reads the next reference of the current section: returns 0 after reading
    // one (delivered later with setPointer) and non-zero at the section's end.
    int readPointer();
    // Reads every reference left in the current section.
    void readPointers()
    {
        while (readPointer() == 0) {
        }
    }
    bool atSectionEnd() const;
    short currentSectionId() const;

    bool readBool();
    short readShort();
    int readInt();
    quint32 readUInt();
    float readFloat();
    double readDouble();
    QString readString();
    QByteArray readByteArray();
    void readBool(bool& value) { value = readBool(); }
    void readInt(int& value) { value = readInt(); }
    void readFloat(float& value) { value = readFloat(); }
    void readDouble(double& value) { value = readDouble(); }
    void readString(QString& value) { value = readString(); }
    void readByteArray(QByteArray& value) { value = readByteArray(); }
    // Reads a count written by writeFloats/writeInts and the values; the count
    // must equal `expected` when that is not negative.
    QVector<float> readFloats(int expected = -1);
    QVector<int> readInts(int expected = -1);
    // The same for arrays read straight into their own storage: the count
    // (checked as above and against the section), then that many values.
    int readArraySize(int expected = -1);
    void readFloats(float* values, int count);
    void readInts(int* values, int count);
    // Reads an embedded object. When `existing` is of the stored class the
    // data is loaded into it; otherwise a new object is made and returned.
    OxBase* readObject(OxBase* existing = nullptr);
    // The same for data a plug-in keeps: an object of a class no loaded
    // plug-in provides is passed over whole and null returned, so a scene
    // opens without the plug-in that saved it.
    OxBase* readOptionalObject(OxBase* existing = nullptr);

private:
    struct PendingPointer {
        QPointer<OxBase> owner;
        short section;
        short index;
        quint32 target;
    };
    struct OpenSection {
        short id;
        qint64 end;
    };
    void readHeader();
    void readRecords(OxBase* root);
    void verifyChecksum();
    void deliverPointers();
    void releaseUnclaimed();
    OxBase* readObjectRecord(const std::function<OxBase*(const QString&)>& provide);
    OxBase* createObject(const QString& className);
    // Passes over the sections of an object record up to its end mark.
    void skipSectionList();
    // The error of damaged data at the current read position.
    OxReadError readError(const QString& reason) const;
    void require(qint64 bytes) const;
    void requireBlockFits(qint64 bytes) const;
    qint64 limit() const;
    int buffered() const { return m_buffer.size() - m_bufferPos; }
    void fillBuffer(int bytes);
    void readFromFile(char* destination, qint64 size);
    void readBlock(void* destination, qint64 size);
    void skip(qint64 size);
    template <class T> T readLittleEndian();
    template <class T> QVector<T> readArray(int expected);
    template <class T> void readValues(T* values, int count);

    QString m_fileName;
    QString m_error;
    QFile m_file;
    // Read ahead of the parser: holds the body from m_pos - m_bufferPos on.
    QByteArray m_buffer;
    int m_bufferPos = 0;
    qint64 m_pos = 0;
    qint64 m_bodyLength = 0;
    qint64 m_bodyRead = 0;
    OxSceneChecksum m_checksum{OxSceneChecksum::Crc32c};
    quint32 m_expectedChecksum = 0;
    quint32 m_version = 0;
    QVector<OpenSection> m_sections;
    QVector<OxBase*> m_objectStack;
    QHash<quint32, QPointer<OxBase>> m_objects;
    QVector<QPointer<OxBase>> m_loadOrder;
    QVector<PendingPointer> m_pointers;
    QVector<QPointer<OxBase>> m_created;
    // The records after the root's, which no other record holds.
    QVector<QPointer<OxBase>> m_topLevel;
    std::function<void(qint64, qint64)> m_progress;
};

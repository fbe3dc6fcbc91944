#pragma once

#include "oxcore_export.h"
#include "oxscenechecksum.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>
#include <memory>

class OxBase;
class QSaveFile;

// Writes a scene file: the root object and every object reached from it, as
// records of numbered sections (see OxSceneFileFormat). Objects embedded with
// writeObject() are stored inside their owner; objects only referenced with
// writePointer() get records of their own after the root's. The body streams
// to disk in chunks with a running checksum; lengths are filled in behind it.
class OXCORE_EXPORT OxOutFile {
public:
    explicit OxOutFile(const QString& fileName);
    ~OxOutFile();
    OxOutFile(const OxOutFile&) = delete;
    OxOutFile& operator=(const OxOutFile&) = delete;

    // Writes the whole file through a QSaveFile: the old file stays untouched
    // on failure (a full disk, a short write, a failed commit). Returns false
    // with getError() set.
    bool save(OxBase* root);
    QString getError() const { return m_error; }
    QString getFileName() const { return m_fileName; }

    void startSection(short id);
    void endSection();

    void writeBool(bool value);
    void writeShort(short value);
    void writeInt(int value);
    void writeUInt(quint32 value);
    void writeFloat(float value);
    void writeDouble(double value);
    void writeString(const QString& value);
    void writeByteArray(const QByteArray& value);
    // A count followed by the values, for bulk data.
    void writeFloats(const float* values, int count);
    void writeInts(const int* values, int count);
    // The values alone, for an array written in parts after its count.
    void writeIntValues(const int* values, int count);
    // A reference to `object` (null allowed); the loader hands the object to
    // the reader's setPointer with `index`.
    void writePointer(const OxBase* object, short index);
    // Stores `object` here, whole; the loader creates it (or loads it into an
    // existing object the reader names) where it reads it back.
    void writeObject(OxBase* object);

    void writeBoolSection(short id, bool value);
    void writeIntSection(short id, int value);
    void writeFloatSection(short id, float value);
    void writeDoubleSection(short id, double value);
    void writeStringSection(short id, const QString& value);
    void writeByteArraySection(short id, const QByteArray& value);
    void writePointerSection(short id, const OxBase* object, short index);

private:
    // A length field that had left the buffer when its section ended.
    struct LatePatch {
        qint64 offset;
        quint32 value;
    };
    void writeObjects(OxBase* root);
    // Whether an owner of `object` waits in the queue of referenced objects after `position`.
    bool ownerComesLater(const OxBase* object, int position) const;
    void finishFile();
    quint32 checksum(qint64 bodyLength) const;
    quint32 objectId(const OxBase* object);
    qint64 bodyPosition() const { return m_flushed + m_buffer.size(); }
    void writeRaw(const void* data, qint64 size);
    void flushBuffer();
    void writeToDisk(const char* data, qint64 size);
    void reserveUpTo(qint64 end);
    void writeAt(qint64 offset, const QByteArray& bytes);
    [[noreturn]] void fail(const QString& message);
    template <class T> void writeLittleEndian(T value);

    QString m_fileName;
    QString m_error;
    std::unique_ptr<QSaveFile> m_file;
    QByteArray m_buffer;
    qint64 m_flushed = 0;
    // The file's blocks are reserved ahead of the writes, doubling, so that
    // the file system does not find room block by block as the data comes.
    qint64 m_reserved = 0;
    OxSceneChecksum m_checksum{OxSceneChecksum::Crc32c};
    QVector<LatePatch> m_latePatches;
    QVector<qint64> m_openSections;
    QHash<const OxBase*, quint32> m_ids;
    QHash<const OxBase*, bool> m_written;
    QVector<OxBase*> m_referenced;
};

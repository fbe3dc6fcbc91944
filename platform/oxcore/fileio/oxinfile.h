#pragma once

#include "oxcore_export.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QVector>
#include <functional>

class OxBase;

// Reads a scene file written by OxOutFile. The header, length and checksum are
// checked before any object is made; every read is bounds-checked against its
// section and throws OxSceneFileError on damaged data. Objects are created by
// class name through the application's class factories; references are
// delivered through setPointer once the whole file is read.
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
    quint32 getVersion() const { return m_version; }

    // Reads the next reference of the current section: returns 0 after reading
    // one (delivered later with setPointer) and non-zero at the section's end.
    int readPointer();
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
    // Reads an embedded object. When `existing` is of the stored class the
    // data is loaded into it; otherwise a new object is made and returned.
    OxBase* readObject(OxBase* existing = nullptr);

private:
    struct PendingPointer {
        QPointer<OxBase> owner;
        short section;
        short index;
        quint32 target;
    };
    struct OpenSection {
        short id;
        int end;
    };
    void readHeader();
    void releaseUnclaimed();
    OxBase* readObjectRecord(const std::function<OxBase*(const QString&)>& provide);
    OxBase* createObject(const QString& className);
    void require(int bytes) const;
    int limit() const;
    template <class T> T readLittleEndian();
    template <class T> QVector<T> readArray(int expected);

    QString m_fileName;
    QString m_error;
    QByteArray m_data;
    int m_pos = 0;
    quint32 m_version = 0;
    QVector<OpenSection> m_sections;
    QVector<OxBase*> m_objectStack;
    QHash<quint32, QPointer<OxBase>> m_objects;
    QVector<QPointer<OxBase>> m_loadOrder;
    QVector<PendingPointer> m_pointers;
    QVector<QPointer<OxBase>> m_created;
};

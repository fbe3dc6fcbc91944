#include "oxaudioclip.h"

#include "oxinfile.h"
#include "oxoutfile.h"

#include <QDataStream>
#include <QFile>

OxAudioClip::OxAudioClip() = default;

unsigned int OxAudioClip::importFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CannotOpen;
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    char riff[4];
    char wave[4];
    quint32 riffSize = 0;
    if (in.readRawData(riff, 4) != 4 || qstrncmp(riff, "RIFF", 4) != 0)
        return UnknownFormat;
    in >> riffSize;
    if (in.readRawData(wave, 4) != 4 || qstrncmp(wave, "WAVE", 4) != 0)
        return UnknownFormat;
    // Chunks follow: "fmt " gives the byte rate, "data" the sound's size.
    quint32 byteRate = 0;
    while (!in.atEnd() && in.status() == QDataStream::Ok) {
        char id[4];
        quint32 size = 0;
        if (in.readRawData(id, 4) != 4)
            break;
        in >> size;
        // A chunk larger than the file is a damaged file.
        if (qint64(size) > file.size())
            return UnknownFormat;
        if (qstrncmp(id, "fmt ", 4) == 0 && size >= 16) {
            quint16 format = 0;
            quint16 channels = 0;
            quint32 sampleRate = 0;
            in >> format >> channels >> sampleRate >> byteRate;
            in.skipRawData(int(size - 12));
        } else if (qstrncmp(id, "data", 4) == 0) {
            if (byteRate == 0)
                return UnknownFormat;
            m_fileName = path;
            m_length = int(qint64(size) * 4800 / byteRate);
            return Ok;
        } else if (in.skipRawData(int(size + (size & 1))) < 0) {
            break;
        }
    }
    return UnknownFormat;
}

void OxAudioClip::save(OxOutFile* file)
{
    OxBase::save(file);
    file->writeStringSection(SectionFile, m_fileName);
    file->startSection(SectionLength);
    file->writeInt(m_length);
    file->endSection();
}

bool OxAudioClip::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionFile:
        m_fileName = file->readString();
        return true;
    case SectionLength:
        m_length = file->readInt();
        return true;
    default:
        return OxBase::loadSection(file, id);
    }
}

#include "oxaudioclip.h"

#include "oxinfile.h"
#include "oxoutfile.h"

#include <QFile>
#include <cstring>
#include <limits>
#include <sndfile.h>

OxAudioClip::OxAudioClip() = default;

unsigned int OxAudioClip::importFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CannotOpen;
    file.close();
    SF_INFO info{};
    SNDFILE* sound = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!sound)
        return UnknownFormat;
    // A header that claims more sound than the file holds marks a damaged
    // file, though the reader would play what is there.
    char log[4096] = {};
    sf_command(sound, SFC_GET_LOG_INFO, log, sizeof log);
    sf_close(sound);
    if (info.samplerate <= 0 || info.frames < 0 || std::strstr(log, "(should be"))
        return UnknownFormat;
    m_fileName = path;
    m_length = int(qMin<qint64>(qint64(info.frames) * 4800 / info.samplerate, std::numeric_limits<int>::max()));
    return Ok;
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

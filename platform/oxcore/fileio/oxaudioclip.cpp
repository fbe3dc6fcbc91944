/*
 * Keeps a clip's play state and position in scene ticks, and drives an OxAudioPlayback that works
 * in seconds. While the output runs, the position comes from it; otherwise m_position holds it.
 * Changes made during play restart the output from m_position, so that must be current first. Only
 * the path and length are saved.
 */
#include "oxaudioclip.h"

#include "oxaudioplayback.h"

#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxtime.h"

#include <QFile>
#include <cmath>
#include <cstring>
#include <limits>
#include <sndfile.h>

namespace {

constexpr qint64 kTicksPerSecond = OX_TICKS_PER_SECOND;

} // namespace

OxAudioClip::OxAudioClip() = default;

OxAudioClip::~OxAudioClip() = default;

void OxAudioClip::setCurrentPosition(int position)
{
    m_position = position;
    if (m_playing)
        startOutput();
}

int OxAudioClip::getCurrentPosition() const
{
    if (!m_output || !m_output->isRunning())
        return m_position;
    return int(std::lround(m_output->currentSeconds() * kTicksPerSecond));
}

void OxAudioClip::setRate(double rate)
{
    if (rate == m_rate)
        return;
    // Taken before the restart, which begins at m_position; otherwise the sound would jump back to
    // where the last run started.
    m_position = getCurrentPosition();
    m_rate = rate;
    if (m_playing)
        startOutput();
}

void OxAudioClip::play()
{
    if (m_playing)
        return;
    m_playing = true;
    startOutput();
}

void OxAudioClip::pause()
{
    if (!m_playing)
        return;
    // Must come before stop(): a stopped output no longer gives a position, and
    // getCurrentPosition() would return the old m_position.
    m_position = getCurrentPosition();
    m_playing = false;
    if (m_output)
        m_output->stop();
}

// Playing goes on without an output device or a readable file, silently,
// so that the clip's state follows its callers all the same.
void OxAudioClip::startOutput()
{
    if (m_fileName.isEmpty() || m_rate <= 0.0)
        return;
    // Made at the first start and reused, so the finished signal is connected just once.
    if (!m_output) {
        m_output = std::make_unique<OxAudioPlayback>();
        connect(m_output.get(), &OxAudioPlayback::finished, this, &OxAudioClip::outputFinished);
    }
    m_output->start(m_fileName, qMax(0, m_position) / double(kTicksPerSecond), m_rate);
}

void OxAudioClip::outputFinished()
{
    m_playing = false;
    // The ended output no longer counts as running, so this is the position reported from now on.
    m_position = m_length;
    emit playbackFinished();
}

unsigned int OxAudioClip::importFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CannotOpen;
    // Opened just to tell an unreadable path from an unknown format; libsndfile opens the path
    // itself.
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
    // Multiplied in 64 bits before dividing, then capped to int: 11025 frames at 44100 Hz and 4800
    // ticks a second give 1200.
    m_length = int(qMin<qint64>(qint64(info.frames) * kTicksPerSecond / info.samplerate, std::numeric_limits<int>::max()));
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

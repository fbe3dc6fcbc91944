// The movie information block: frame rate, current frame, play range and sound.
#include "oxpz3importer.h"

#include "oxapp.h"
#include "oxaudioclip.h"
#include "oxmessagebox.h"
#include "oxscene.h"

#include <cstdlib>
#include <cstring>
#include <memory>

bool OxPZ3Importer::parseMovieInfo(char** tokens, int count)
{
    // keyword is copied out of this array, so the tests below can compare pointers instead of
    // text.
    static const char* const keywords[] = {"currentFrame", "loopStart", "loopEnd", "framesPerSec", "soundFile"};
    const char* keyword = nullptr;
    for (const char* known : keywords) {
        if (std::strcmp(tokens[0], known) == 0)
            keyword = known;
    }
    if (!keyword)
        return true;
    if (count < 2) {
        reportWarning(tr("No value specified"));
        return true;
    }
    // Text that is no number becomes 0, so a bad frame rate fails the test for value > 0 and does
    // not reach the division. A rate of 30 makes a step of 4800 / 30 = 160.
    const int value = std::atoi(tokens[1]);
    // Kept as a time, so frame 10 at a step of 160 is stored as 1600, while loopStart and loopEnd
    // stay frame numbers.
    if (keyword == keywords[0])
        m_movieFrame = value * oxScene->getTimeStep();
    else if (keyword == keywords[1])
        m_movieStart = value;
    else if (keyword == keywords[2])
        m_movieEnd = value;
    else if (keyword == keywords[3] && value > 0)
        oxScene->setTimeStep(4800 / value);
    else if (keyword == keywords[4])
        parseSoundFile(tokens, count);
    return true;
}

void OxPZ3Importer::parseSoundFile(char** tokens, int count)
{
    if (oxScene->getAudio()) {
        const int keep = 0;
        const int answer = OxMessageBox::askChoice(
            QMessageBox::Question, oxApp->getDialogParent(), tr("Replace Audio File"),
            tr("Do you want to keep your existing audio file or replace it with the one specified in the file?"),
            {tr("Keep"), tr("Replace")}, keep);
        if (answer == keep)
            return;
    }
    QString path;
    if (!findRuntimeFile(resolveStringRes(tokens, 1, count), path, true))
        return;
    auto clip = std::make_unique<OxAudioClip>();
    const int step = oxScene->getTimeStep();
    // Returning here destroys the new clip and leaves the scene's audio as it was. A step of 0
    // would also break the division that follows.
    if (clip->importFile(path) != 0 || step <= 0)
        return;
    // The sound sets the end frame, replacing a loopEnd read earlier: a length of 48000 at a step
    // of 160 gives 300.
    m_movieEnd = clip->getLength() / step;
    // Fetched before setAudio replaces it, and deleted later only if the scene is its parent.
    QObject* old = oxScene->getAudio();
    clip->setParent(oxScene);
    oxScene->setAudio(clip.release(), m_frameOffset);
    if (old && old->parent() == oxScene)
        old->deleteLater();
}

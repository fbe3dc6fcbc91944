/*
 * Forwards scene signals to virtual hooks and keeps a copy of the scene's node list. The start of
 * a load or clear sets a flag under which node and selection refreshes are dropped; the matching
 * end signal lifts it and refreshes once. Exceptions from the refresh and range hooks are
 * swallowed here, while those from the load, playback and scene-change hooks are not caught.
 */
#include "tplugin.h"

#include "oxnode.h"
#include "oxscene.h"

TPlugIn::TPlugIn()
{
    if (!oxScene)
        return;
    const OxTimeRange range = oxScene->getAnimRange();
    m_animStart = range.start;
    m_animEnd = range.end;
    connect(oxScene, &OxScene::nodeListChanged, this, &TPlugIn::nodeListChanged);
    connect(oxScene, &OxScene::primarySelectionChanged, this, &TPlugIn::primarySelectionChanged);
    connect(oxScene, &OxScene::sceneLoadStarting, this, &TPlugIn::dostartLoading);
    connect(oxScene, &OxScene::sceneClearStarting, this, &TPlugIn::blockRefresh);
    connect(oxScene, &OxScene::sceneLoaded, this, &TPlugIn::dosceneLoaded);
    connect(oxScene, &OxScene::sceneCleared, this, &TPlugIn::dosceneCleared);
    connect(oxScene, &OxScene::playbackFinished, this, &TPlugIn::doplaybackFinished);
    connect(oxScene, &OxScene::playbackStarted, this, &TPlugIn::doplaybackStarted);
    connect(oxScene, &OxScene::animRangeChanged, this, &TPlugIn::doanimRangeChanged);
    connect(oxScene, &OxScene::playRangeChanged, this, &TPlugIn::doplayRangeChanged);
}

TPlugIn::~TPlugIn() = default;

void TPlugIn::activate()
{
    if (m_active)
        return;
    m_active = true;
    // The signals are connected whether or not the hub is active, so later activations need no
    // refresh of their own.
    if (m_firstActivation) {
        refreshNodeList();
        m_firstActivation = false;
    }
}

void TPlugIn::deactivate()
{
    m_active = false;
}

void TPlugIn::nodeListChanged()
{
    refreshNodeList();
}

void TPlugIn::primarySelectionChanged(OxNode* node)
{
    refreshPrimarySelection(node);
}

void TPlugIn::blockRefresh()
{
    m_refreshBlocked = true;
}

void TPlugIn::unblockRefresh()
{
    // Lifted first, because refreshNodeList returns at once while the flag is set.
    m_refreshBlocked = false;
    refreshNodeList();
}

void TPlugIn::dostartLoading()
{
    m_refreshBlocked = true;
    m_loading = true;
    loadStarting();
}

void TPlugIn::dosceneLoaded()
{
    // Lowered before the hooks run, since a sceneChanged override may ask isLoading() and do
    // nothing while it is true.
    m_loading = false;
    loadFinished();
    sceneChanged(true);
    unblockRefresh();
}

void TPlugIn::dosceneCleared()
{
    sceneChanged(false);
    unblockRefresh();
}

void TPlugIn::doplaybackStarted()
{
    playbackStarting();
}

void TPlugIn::doplaybackFinished()
{
    playbackEnded();
}

// A hook's failure must not reach the scene that emitted the signal.
void TPlugIn::doanimRangeChanged(OxTimeRange range)
{
    try {
        if (!oxScene)
            return;
        const int step = oxScene->getTimeStep();
        // Both ends count: with a step of 160, a range of 0 to 16000 gives 100 - 0 + 1 = 101
        // frames.
        animFrameCountChanged(range.end / step - range.start / step + 1);
        const OxTimeRange play = oxScene->getPlayRange();
        // A play range that ended with the old animation range follows the new end; one that ended
        // elsewhere stays. With an old end of 100 and a new one of 200, play 20 to 100 becomes 20
        // to 200, but 20 to 80 is kept.
        if (play.end == m_animEnd)
            oxScene->setPlayRange(OxTimeRange(play.start, range.end));
    } catch (...) {
        return;
    }
    // Stored last, as the test above needs the old end; after an exception the old values stay.
    m_animStart = range.start;
    m_animEnd = range.end;
}

void TPlugIn::doplayRangeChanged(OxTimeRange range)
{
    try {
        if (!oxScene)
            return;
        const int step = oxScene->getTimeStep();
        playFramesChanged(range.start / step, range.end / step);
    } catch (...) {
    }
}

void TPlugIn::refreshNodeList()
{
    if (m_refreshBlocked || !oxScene)
        return;
    try {
        // Stored before the hook, so that an override can already read nodes().
        m_nodes = oxScene->getNodeList();
        nodeListRefreshed();
        refreshPrimarySelection(oxScene->getPrimarySelection());
    } catch (...) {
    }
}

void TPlugIn::refreshPrimarySelection(OxNode* node)
{
    if (m_refreshBlocked)
        return;
    try {
        primarySelectionRefreshed(node);
    } catch (...) {
    }
}

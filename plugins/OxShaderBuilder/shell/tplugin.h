#pragma once

#include "oxtime.h"

#include <QList>
#include <QObject>

class OxNode;

// Turns the scene's signals into calls of virtual hooks: the node list is
// refreshed after loads and clears (and not while they run), and the owner
// pane's visibility switches the hub on and off.
class TPlugIn : public QObject {
    Q_OBJECT
public:
    TPlugIn();
    ~TPlugIn() override;

    virtual void nodeListRefreshed() {}
    virtual void primarySelectionRefreshed(OxNode*) {}
    virtual void loadStarting() {}
    virtual void loadFinished() {}
    virtual void sceneChanged(bool) {}
    virtual void playbackStarting() {}
    virtual void playbackEnded() {}
    virtual void animFrameCountChanged(int) {}
    virtual void playFramesChanged(int, int) {}
    virtual void activate();
    virtual void deactivate();

    const QList<OxNode*>& nodes() const { return m_nodes; }
    bool isRefreshBlocked() const { return m_refreshBlocked; }
    bool isActive() const { return m_active; }
    bool isLoading() const { return m_loading; }

protected Q_SLOTS:
    void nodeListChanged();
    void primarySelectionChanged(OxNode* node);
    void blockRefresh();
    void unblockRefresh();
    void dostartLoading();
    void dosceneLoaded();
    void dosceneCleared();
    void doplaybackStarted();
    void doplaybackFinished();
    void doanimRangeChanged(OxTimeRange range);
    void doplayRangeChanged(OxTimeRange range);

private:
    void refreshNodeList();
    void refreshPrimarySelection(OxNode* node);

    QList<OxNode*> m_nodes;
    bool m_refreshBlocked = false;
    bool m_active = false;
    bool m_firstActivation = true;
    OxTime m_animStart = 0;
    OxTime m_animEnd = 0;
    bool m_loading = false;
};

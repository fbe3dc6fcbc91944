#pragma once

#include "oxactionmgr.h"
#include "oxcore_export.h"
#include "oxpanemgr.h"
#include "oxviewportmgr.h"

#include <QObject>

// What scripts reach as `MainWindow` in a headless run: the managers of the
// panes, actions and viewport tools made without a window (whole types, so
// that scripts can use what the calls return).
class OXCORE_EXPORT OxHeadlessWindow : public QObject {
    Q_OBJECT
public:
    OxHeadlessWindow(OxPaneMgr* panes, OxActionMgr* actions, OxViewportMgr* viewports)
        : m_panes(panes), m_actions(actions), m_viewports(viewports)
    {
    }

    Q_INVOKABLE OxPaneMgr* getPaneMgr() const { return m_panes; }
    Q_INVOKABLE OxActionMgr* getActionMgr() const { return m_actions; }
    Q_INVOKABLE OxViewportMgr* getViewportMgr() const { return m_viewports; }

private:
    OxPaneMgr* m_panes;
    OxActionMgr* m_actions;
    OxViewportMgr* m_viewports;
};

/*
 * Pairs one lock of the viewport redraws with one unlock; the manager is looked up once, at
 * construction.
 */
#include "oxmixredrawlock.h"

#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxviewportmgr.h"

OxMixRedrawLock::OxMixRedrawLock()
    : m_viewports(oxApp && oxApp->getInterface() ? oxApp->getInterface()->getViewportMgr() : nullptr)
{
    if (m_viewports)
        m_viewports->lockRedraws();
}

OxMixRedrawLock::~OxMixRedrawLock()
{
    if (m_viewports)
        m_viewports->unlockRedraws();
}

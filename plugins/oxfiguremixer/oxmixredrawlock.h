#pragma once

class OxViewportMgr;

// Holds the main window's viewport redraws while alive; without a window
// there is nothing to hold.
class OxMixRedrawLock {
public:
    OxMixRedrawLock();
    ~OxMixRedrawLock();
    OxMixRedrawLock(const OxMixRedrawLock&) = delete;
    OxMixRedrawLock& operator=(const OxMixRedrawLock&) = delete;

private:
    OxViewportMgr* const m_viewports;
};

#include "oxstrinderpanelink.h"

#include "oxapp.h"

namespace {
// The GUI thread's one pane; every Strinder object runs on that thread.
OxStrinderPaneLink* g_pane = nullptr;
} // namespace

OxStrinderPaneLink* OxStrinderPaneLink::find()
{
    return g_pane && g_pane->isInUse() ? g_pane : nullptr;
}

OxStrinderPaneLink::OxStrinderPaneLink()
{
    g_pane = this;
}

OxStrinderPaneLink::~OxStrinderPaneLink()
{
    if (g_pane == this)
        g_pane = nullptr;
}

bool OxStrinderPaneLink::panesInUse()
{
    return oxApp && (oxApp->usingInterface() || oxApp->isHeadless());
}

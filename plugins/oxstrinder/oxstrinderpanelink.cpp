#include "oxstrinderpanelink.h"

namespace {
// The GUI thread's one pane; every Strinder object runs on that thread.
OxStrinderPaneLink* g_pane = nullptr;
} // namespace

OxStrinderPaneLink* OxStrinderPaneLink::find()
{
    return g_pane;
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

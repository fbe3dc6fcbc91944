/*
 * Latches the progress's cancel, so later polls return without asking the application.
 */
#include "oxrendercancel.h"

#include "oxapp.h"

bool OxRenderCancel::poll()
{
    if (m_cancelled)
        return true;
    if (oxApp && oxApp->progressIsCancelled())
        m_cancelled = true;
    return m_cancelled;
}

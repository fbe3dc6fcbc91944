#include "oxezicongridwgt.h"

#include "oxezimagerenderhandler.h"
#include "oxezpropertiescontrol.h"
#include "oxundostack.h"

#include <QTimer>
#include <algorithm>

// Thumbnail production of the image grid: one render per tick of the 0 ms
// timer, so that input is handled between two thumbnails.

void OxEzIconGridWgt::scheduleMakeImages()
{
    m_imageTimer->stop();
    m_nextImage = 0;
    m_imageTimer->start(0);
}

void OxEzIconGridWgt::cancelMakeImages()
{
    m_imageTimer->stop();
    m_refreshTimer->stop();
}

bool OxEzIconGridWgt::isRefreshPending() const
{
    return m_refreshTimer->isActive();
}

void OxEzIconGridWgt::scheduleRefresh()
{
    // The grid's own renders and previews change values only for a moment.
    const bool previewing = std::any_of(m_controls.cbegin(), m_controls.cend(),
                                        [](const OxEzPropertiesControl* control) { return control->isPreviewing(); });
    if (m_rendering || previewing || !isVisible())
        return;
    m_refreshTimer->start();
}

void OxEzIconGridWgt::makeImageTimeout()
{
    if (m_nextImage < 0 || m_nextImage >= m_controls.size()) {
        m_imageTimer->stop();
        return;
    }
    // Hidden (list view, another page): production resumes once shown again.
    if (!isVisible())
        return;
    // Another edit holds the undo stack: try again on the next tick. A preview
    // of this grid does not count; the render stops it.
    const bool previewing = std::any_of(m_controls.cbegin(), m_controls.cend(),
                                        [](const OxEzPropertiesControl* control) { return control->isPreviewing(); });
    if (oxUndoStack->canPushItems() && !previewing)
        return;
    OxEzPropertiesControl* control = m_controls.at(m_nextImage++);
    m_rendering = true;
    OxEzImageRenderHandler::renderThumbnail(control);
    m_rendering = false;
}

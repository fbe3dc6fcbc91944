#include "oxezicongridwgt.h"

#include <QTimer>

// Thumbnail production of the image grid. Rendering the thumbnails needs the
// viewport's render path; until it is joined here, scheduling runs the
// timer over the controls without producing images.

void OxEzIconGridWgt::scheduleMakeImages()
{
    m_nextImage = 0;
    m_imageTimer->start();
}

void OxEzIconGridWgt::cancelMakeImages()
{
    m_imageTimer->stop();
    m_nextImage = -1;
}

void OxEzIconGridWgt::makeImageTimeout()
{
    if (m_nextImage < 0 || m_nextImage >= m_controls.size()) {
        cancelMakeImages();
        return;
    }
    ++m_nextImage;
}

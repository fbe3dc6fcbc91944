/*
 * Stores what a render is asked for; a crop rectangle is kept even when its use is off.
 */
#include "oxrenderhandler.h"

OxRenderHandler::OxRenderHandler(const QSize& size, int startTime, int numFrames)
    : m_size(size), m_startTime(startTime), m_numFrames(numFrames)
{
}

OxRenderHandler::~OxRenderHandler() = default;

void OxRenderHandler::setCropWindow(const QRect& window, bool use)
{
    m_cropWindow = window;
    m_useCropWindow = use;
}

/*
 * Turns exceptions thrown while a pass ends into error codes, because none may escape a QThread's
 * run().
 */
#include "oxrenderthread.h"

#include "oxdelightrenderer.h"

#include <exception>
#include <new>

OxRenderThread::OxRenderThread(OxDelightRenderer* renderer) : m_renderer(renderer) {}

void OxRenderThread::run()
{
    try {
        m_renderer->endWorldAndContext();
    } catch (const std::bad_alloc&) {
        m_errorCode = OutOfMemory;
    } catch (const std::exception&) {
        m_errorCode = UnknownError;
    }
}

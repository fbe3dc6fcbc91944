/*
 * Makes the renderer's two closing calls in order and raises the done flag only after both return.
 */
#include "oxwrappedrenderthread.h"

#include "oxscriptedrenderer.h"

OxWrappedRenderThread::OxWrappedRenderThread(OxScriptedRenderer* renderer) : m_renderer(renderer) {}

void OxWrappedRenderThread::run()
{
    // Both virtual: a subclass's forms run.
    m_renderer->DiWorldEnd();
    m_renderer->DiEnd();
    m_done.store(true, std::memory_order_release);
}

#include "oxrendermgr.h"

#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxrenderer.h"

OxRenderMgr::OxRenderMgr() = default;

OxRenderMgr::~OxRenderMgr()
{
    qDeleteAll(m_renderers);
}

void OxRenderMgr::createRenderers()
{
    for (int i = 0; i < oxApp->getNumClassFactories(); ++i) {
        OxClassFactory* factory = oxApp->getClassFactory(i);
        if (!factory->provides("OxRenderer") || findRenderer(factory->className()))
            continue;
        QObject* object = factory->newInstance();
        if (auto* renderer = qobject_cast<OxRenderer*>(object))
            addRenderer(renderer);
        else
            delete object;
    }
}

void OxRenderMgr::addRenderer(OxRenderer* renderer)
{
    if (!renderer || m_renderers.contains(renderer))
        return;
    m_renderers.append(renderer);
    emit rendererAdded(renderer);
    if (!m_active) {
        m_active = renderer;
        emit activeRendererChanged(renderer);
    }
}

OxRenderer* OxRenderMgr::findRenderer(const QString& className) const
{
    for (OxRenderer* renderer : m_renderers)
        if (className == QLatin1String(renderer->metaObject()->className()))
            return renderer;
    return nullptr;
}

bool OxRenderMgr::setActiveRenderer(const QString& className)
{
    OxRenderer* renderer = findRenderer(className);
    if (!renderer)
        return false;
    if (renderer != m_active) {
        m_active = renderer;
        emit activeRendererChanged(renderer);
    }
    return true;
}

bool OxRenderMgr::render(OxRenderHandler* handler, OxCamera* camera)
{
    if (!m_active) {
        oxApp->warning(QStringLiteral("No renderer is available"));
        return false;
    }
    emit renderStarted();
    const bool succeeded = m_active->render(handler, camera, m_options);
    emit renderFinished(succeeded);
    return succeeded;
}

bool OxRenderMgr::isRendering() const
{
    return m_active && m_active->isRendering();
}

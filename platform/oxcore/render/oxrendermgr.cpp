/*
 * Owns the renderers and runs each render through the active one. Class names tie the parts
 * together: they spot duplicates, select a renderer and are what the settings remember. A render
 * to a file checks its input first, then takes the same path as any other render, so listeners get
 * the same start and finish signals.
 */
#include "oxrendermgr.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxcamera.h"
#include "oxclassfactory.h"
#include "oximagerenderhandler.h"
#include "oxrenderer.h"
#include "oxscene.h"

namespace oxrendermgr {
const char kSettingsGroup[] = "RenderMgr";
const char kChosenRendererKey[] = "ActiveRenderer";
} // namespace oxrendermgr

using namespace oxrendermgr;

OxRenderMgr::OxRenderMgr() = default;

OxRenderMgr::~OxRenderMgr()
{
    qDeleteAll(m_renderers);
}

void OxRenderMgr::createRenderers()
{
    // A class that already has a renderer is skipped, so a second call adds only what is new.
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
    // Read after the loop because a choice can only be applied once its renderer is in the list.
    // If no renderer has that class name, the first one added stays active.
    const QString chosen = OxAppSettings(QLatin1String(kSettingsGroup)).getStringValue(QLatin1String(kChosenRendererKey));
    if (!chosen.isEmpty())
        setActiveRenderer(chosen);
}

void OxRenderMgr::addRenderer(OxRenderer* renderer)
{
    if (!renderer || m_renderers.contains(renderer))
        return;
    // Appended before the signals, so that slots already find the renderer in the list.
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

void OxRenderMgr::chooseRenderer(OxRenderer* renderer)
{
    if (!renderer || !m_renderers.contains(renderer))
        return;
    const QString className = QLatin1String(renderer->metaObject()->className());
    setActiveRenderer(className);
    // Written even when the renderer was already active, for instance by being added first;
    // setActiveRenderer() alone leaves the stored choice untouched.
    OxAppSettings(QLatin1String(kSettingsGroup)).setStringValue(QLatin1String(kChosenRendererKey), className);
}

bool OxRenderMgr::render(OxRenderHandler* handler, OxCamera* camera)
{
    if (!m_active) {
        oxApp->warning(QStringLiteral("No renderer is available"));
        return false;
    }
    // Cleared only once a renderer is known, so a call refused above keeps the previous path.
    m_lastSavedRenderPath.clear();
    QMetaObject::Connection saved;
    // Other handlers save no image to track; for them the connection stays empty and disconnecting
    // it does nothing. With several frames saved, the last path wins.
    if (auto* imageHandler = qobject_cast<OxImageRenderHandler*>(handler))
        saved = connect(imageHandler, &OxImageRenderHandler::frameSaved, this,
                        [this](const QString& path) { m_lastSavedRenderPath = path; });
    emit renderStarted();
    const bool succeeded = m_active->render(handler, camera, m_options);
    disconnect(saved);
    emit renderFinished(succeeded);
    return succeeded;
}

bool OxRenderMgr::isRendering() const
{
    return m_active && m_active->isRendering();
}

bool OxRenderMgr::renderToFile(const QString& path, int width, int height, OxCamera* camera)
{
    if (!camera && oxScene)
        camera = oxScene->getCamera(0);
    // The first problem found is the one reported: an empty path with a size of 0 x 0 mentions
    // only the missing file.
    QString problem;
    if (path.isEmpty())
        problem = QStringLiteral("no image file was given");
    else if (width < 1 || height < 1)
        problem = QStringLiteral("the image size %1 x %2 is not valid").arg(width).arg(height);
    else if (!camera)
        problem = QStringLiteral("the scene has no camera");
    OxImageRenderHandler handler(QSize(width, height), oxScene ? oxScene->getTime() : 0, path);
    if (problem.isEmpty())
        problem = handler.targetProblem();
    if (!problem.isEmpty()) {
        // Both texts go into one arg() call, so a "%2" inside the path is not taken for a
        // placeholder.
        oxApp->warning(QStringLiteral("Cannot render to %1: %2").arg(path, problem));
        return false;
    }
    // savedAll() is asked only after a successful render, since a render can succeed while writing
    // its file fails.
    return render(&handler, camera) && handler.savedAll();
}

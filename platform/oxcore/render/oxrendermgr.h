#pragma once

#include "oxcore_export.h"
#include "oxrenderoptions.h"
#include "oxscriptrenderoptions.h"

#include <QList>
#include <QObject>
#include <QString>

class OxCamera;
class OxRenderHandler;
class OxRenderer;

// Keeps the renderers that plug-ins provide, the active one and the user's
// render options, and starts renders.
class OXCORE_EXPORT OxRenderMgr : public QObject {
    Q_OBJECT
    // The render priority that puts a node before every node of the default priority 0.
    Q_PROPERTY(int RENDER_PRIORITY_HIGHEST READ getHighestRenderPriority CONSTANT)
public:
    OxRenderMgr();
    ~OxRenderMgr() override;

    // Creates one renderer of every registered class that is a renderer and
    // makes the one the user chose last (chooseRenderer) the active one.
    void createRenderers();
    // Takes ownership.
    void addRenderer(OxRenderer* renderer);
    int getNumRenderers() const { return m_renderers.size(); }
    OxRenderer* getRenderer(int index) const { return m_renderers.value(index); }
    const QList<OxRenderer*>& getRenderers() const { return m_renderers; }
    // The renderer of that class name, or null.
    Q_INVOKABLE OxRenderer* findRenderer(const QString& className) const;
    Q_INVOKABLE OxRenderer* getActiveRenderer() const { return m_active; }
    static int getHighestRenderPriority() { return 2; }
    Q_INVOKABLE bool setActiveRenderer(const QString& className);
    // The user's choice (Render Settings): makes the renderer active and keeps
    // its class name in the application settings for the next start.
    void chooseRenderer(OxRenderer* renderer);

    OxRenderOptions* getRenderOptions() { return &m_options; }
    // The same options as scripts see them.
    OxScriptRenderOptions* getScriptRenderOptions() { return &m_scriptOptions; }

    // Renders through the active renderer with the render options.
    bool render(OxRenderHandler* handler, OxCamera* camera);
    // Renders the scene at its current time into the image file `path`
    // (format from its extension, PNG without one), `width` x `height`
    // pixels, seen from `camera` or, when null, the scene's first camera.
    // False, with a warning, without a renderer or camera, for a size below
    // one pixel, or when the render or writing the file fails.
    Q_INVOKABLE bool renderToFile(const QString& path, int width, int height, OxCamera* camera = nullptr);
    bool isRendering() const;
    // The file the latest render wrote its last frame to; cleared when a
    // render starts, so empty after one that wrote no file.
    QString getLastSavedRenderPath() const { return m_lastSavedRenderPath; }

Q_SIGNALS:
    void rendererAdded(OxRenderer* renderer);
    void activeRendererChanged(OxRenderer* renderer);
    void renderStarted();
    void renderFinished(bool succeeded);

private:
    QList<OxRenderer*> m_renderers;
    OxRenderer* m_active = nullptr;
    OxRenderOptions m_options;
    OxScriptRenderOptions m_scriptOptions{&m_options};
    QString m_lastSavedRenderPath;
};

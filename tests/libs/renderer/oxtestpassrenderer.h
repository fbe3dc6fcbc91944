#pragma once

#include "oxteststubrenderer.h"

#include <QStringList>
#include <functional>

class OxRenderSettings;

// A concrete renderer for tests that renders one frame directly: a shadow
// map per light that asks for one, then the image through "bitmap.dpy" into
// the handler, with lights, camera and nodes issuing their own calls.
class OxTestPassRenderer : public OxTestStubRenderer {
    Q_OBJECT
public:
    QString getName() const override { return QStringLiteral("test pass"); }
    bool render(OxRenderHandler* handler, OxCamera* camera, const OxRenderOptions& options) override;
    bool customRender(OxRenderHandler* handler, OxCamera* camera, QList<OxLight*>& lights, QList<OxNode*>& nodes,
                      const OxRenderOptions& options) override;
    bool isRendering() const override { return m_rendering; }

    // Renders the roots' textures flat, as texture conversion does, lit by `lights`.
    bool renderTextureSpace(OxRenderHandler* handler, OxCamera* camera, const QList<OxLight*>& lights,
                            const QList<OxNode*>& roots);

    // The shadow maps the last render made, one per light ("" for none).
    QStringList lastShadowMaps() const { return m_shadowMaps; }

private:
    void renderShadowMaps(OxCamera* camera, const QList<OxLight*>& lights, const QList<OxNode*>& nodes,
                          const OxRenderOptions& options);
    void setSampling(const OxRenderOptions& options);
    // Renders one frame into the handler: `view` issues the camera before the
    // world block, `world` what is in it.
    void renderFrame(OxRenderHandler* handler, const OxRenderOptions& options, const std::function<void()>& view,
                     const std::function<void()>& world);
    bool m_rendering = false;
    QStringList m_shadowMaps;
};

#pragma once

#include "ox3delightdll.h"

#include <QStringList>
#include <functional>

class OxRenderSettings;

// A concrete renderer for tests that renders one frame directly: a shadow
// map per light that asks for one, then the image through "bitmap.dpy" into
// the handler, with lights, camera and nodes issuing their own calls.
class OxTestPassRenderer : public Ox3DelightDll {
    Q_OBJECT
public:
    QString getName() const override { return QStringLiteral("test pass"); }
    bool render(OxRenderHandler* handler, OxCamera* camera, const OxRenderOptions& options) override;
    bool customRender(OxRenderHandler* handler, OxCamera* camera, QList<OxLight*>& lights, QList<OxNode*>& nodes,
                      const OxRenderOptions& options) override;
    QString compileShader(const QString& source, QString&) override { return source; }
    OxShaderDescription* getShaderInfo(const QString&) override { return nullptr; }
    void killRender() override {}
    QString getShaderCompilerPath() const override { return QString(); }
    QString getTextureUtilityPath() const override { return QString(); }
    QString getShaderExtension() const override { return QStringLiteral("sdl"); }
    bool isRendering() const override { return m_rendering; }
    OxNode* getCurrentNode() const override { return nullptr; }
    OxOptionsFrame* getOptionsFrame() override { return nullptr; }
    OxDiFilterFunc getPixelFilterFunction(int) const override { return DiBoxFilter; }

    // Renders the roots' textures flat, as texture conversion does, lit by `lights`.
    bool renderTextureSpace(OxRenderHandler* handler, OxCamera* camera, const QList<OxLight*>& lights,
                            const QList<OxNode*>& roots);

    // The frame calls are for subclasses; tests open a context here. A file
    // name writes RIB instead of rendering.
    void begin(const char* ribFile = nullptr) { DiBegin(const_cast<char*>(ribFile)); }
    void end() { DiEnd(); }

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

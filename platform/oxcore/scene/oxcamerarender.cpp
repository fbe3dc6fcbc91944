// The renderer calls of OxCamera: image format, projection and view.
#include "oxcamera.h"

#include "oxbakersettings.h"
#include "oxheadlight.h"
#include "oxrenderer.h"
#include "oxtextureconvertorsettings.h"

#include <QtMath>

OxLight* OxCamera::getHeadlight() const
{
    if (!m_headlightSource)
        m_headlightSource = std::make_unique<OxHeadlight>(this);
    return m_headlightSource.get();
}

void OxCamera::setProjection(const OxRenderSettings& settings, float width, float height)
{
    OxRenderer* renderer = settings.getRenderer();
    if (!renderer || width < 1.0f || height < 1.0f)
        return;
    renderer->DiFormat(int(width), int(height), 1.0f);
    if (isPerspective()) {
        // The field of view spans the image's shorter side, as the 24 mm side of the frame.
        float fov = qRadiansToDegrees(getFieldOfView());
        renderer->DiProjection(oxDiToken("perspective"), "fov", &fov, nullptr);
    } else {
        const float aspect = width / height;
        const float halfWidth = getOrthoZoom() * qMax(aspect, 1.0f);
        const float halfHeight = getOrthoZoom() / qMin(aspect, 1.0f);
        renderer->DiProjection(oxDiToken("orthographic"), nullptr);
        renderer->DiScreenWindow(-halfWidth, halfWidth, -halfHeight, halfHeight);
    }
    renderer->DiClipping(getNearPlane(), getFarPlane());
    renderer->setViewTransform(getWSTransform());
}

void OxCamera::setRenderGlobals(const OxRenderSettings&) {}

void OxCamera::setBakeProjection(const OxBakerSettings& settings, float width, float height)
{
    setProjection(settings, width, height);
}

void OxCamera::setTextureConvertProjection(const OxTextureConvertorSettings& settings, const QList<OxNode*>&, float width,
                                           float height)
{
    // Texture space is the same unit square whatever the roots are.
    OxRenderer* renderer = settings.getRenderer();
    if (!renderer || width < 1.0f || height < 1.0f)
        return;
    renderer->DiFormat(int(width), int(height), 1.0f);
    renderer->DiProjection(oxDiToken("orthographic"), nullptr);
    renderer->DiScreenWindow(0.0f, 1.0f, 0.0f, 1.0f);
    renderer->DiClipping(0.5f, 2.0f);
    renderer->setViewTransform(OxMatrix3::translation(OxVec3(0.0f, 0.0f, 1.0f)));
}

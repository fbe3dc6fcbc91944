/*
 * Answers with its camera's world transform, so the camera must outlive the light.
 */
#include "oxheadlight.h"

#include "oxcamera.h"

OxHeadlight::OxHeadlight(const OxCamera* camera) : OxDistantLight(QStringLiteral("Headlight")), m_camera(camera) {}

OxMatrix3 OxHeadlight::getLightTransform() const
{
    return m_camera->getWSTransform();
}

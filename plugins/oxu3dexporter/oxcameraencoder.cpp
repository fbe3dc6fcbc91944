/*
 * Writes a camera as a view node in its own modifier chain, followed by the view resource. One
 * unique name serves the chain, the node and the resource, so it is asked for once and reused.
 */
#include "oxcameraencoder.h"

#include "oxcamera.h"
#include "oxu3doutfile.h"
#include "u3dview.h"
#include "u3dviewnode.h"

namespace {

constexpr float g_fieldOfView = 30.0f;

} // namespace

OxCameraEncoder::OxCameraEncoder(OxCamera* camera) : OxNodeEncoder(camera), m_camera(camera) {}

unsigned OxCameraEncoder::encode(OxU3DOutFile& file)
{
    const QByteArray name = file.uniqueName(m_camera->getName().toUtf8());
    auto view = std::make_unique<U3DViewNode>(name, name);
    // Has to be set before addNodeChain(), which takes over the node and leaves view empty.
    view->setFieldOfView(g_fieldOfView);
    addNodeChain(file, name, std::move(view), zUpTransform(*m_camera));
    file.addDeclaration(std::make_unique<U3DView>(name));
    return 0;
}

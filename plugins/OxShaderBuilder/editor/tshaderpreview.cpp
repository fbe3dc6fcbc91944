/*
 * Builds a pane with its own viewport, which looks through a camera added to the scene. The
 * constructor creates neither; createViewport does, taking the view and background from the active
 * viewport if there is one. The destructor deletes the viewport before the camera it looks
 * through.
 */
#include "tshaderpreview.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxbasiccamera.h"
#include "oxcamera.h"
#include "oxmainwindow.h"
#include "oxscene.h"
#include "oxundostacklock.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QVBoxLayout>
#include <memory>

TShaderPreview::TShaderPreview() : TGraphicControl(nullptr, "m_shaderPreview") {}

TShaderPreview::~TShaderPreview()
{
    delete viewport;
    if (!camera)
        return;
    // The camera was never the user's: its coming and going is no undo step.
    OxUndoStackLock lock;
    // A camera that is in no scene skips the removal and is just deleted.
    if (OxScene* scene = camera->getScene())
        scene->removeNode(camera);
    delete camera;
}

void TShaderPreview::createViewport()
{
    OxViewportMgr* manager = oxApp ? oxApp->getViewportMgr() : nullptr;
    // Read before the preview's own viewport exists, so this can only be another one.
    OxViewport* active = manager ? manager->getActiveViewport() : nullptr;
    if (!layout())
        new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    // A second call stops here, so the viewport and camera are not made twice.
    if (!manager || viewport)
        return;
    viewport = new OxViewport(manager, QStringLiteral("Viewport"));
    viewport->setParent(this);
    viewport->move(0, 0);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(1);
    policy.setVerticalStretch(1);
    policy.setHeightForWidth(viewport->sizePolicy().hasHeightForWidth());
    viewport->setSizePolicy(policy);

    Ox3DViewport* view = viewport->get3DViewport();
    camera = new OxBasicCamera(OxCamera::Perspective, QStringLiteral("ShaderBuilderCam"), QStringLiteral("Designer Camera"));
    {
        OxUndoStackLock lock;
        if (oxScene)
            oxScene->addNode(camera);
    }
    if (active)
        camera->copyFrom(active->get3DViewport()->makeRenderCamera().get());
    view->setCamera(camera.data());
    // The core's viewports have no view, navigation or viewport bars: the background is their whole look.
    if (active)
        view->setBackground(active->get3DViewport()->getBackground());
    layout()->addWidget(viewport);
}

#pragma once

#include "oxbasiccamera.h"
#include "tgraphiccontrol.h"

#include <QPointer>

class OxViewport;

// The designer's preview area: a viewport of its own looking at the scene
// through a camera of its own, so that previews render without touching the
// user's viewports. Both start as copies of the active viewport's look.
class TShaderPreview : public TGraphicControl {
public:
    TShaderPreview();
    ~TShaderPreview() override;

    // Creates the viewport and its camera "ShaderBuilderCam" in the scene.
    void createViewport();
    // The preview's viewport; none before createViewport.
    OxViewport* getViewport() const { return viewport; }
    OxBasicCamera* getCamera() const { return camera; }

private:
    OxViewport* viewport = nullptr;
    // The scene may delete its nodes (a new scene) while the preview lives.
    QPointer<OxBasicCamera> camera;
};

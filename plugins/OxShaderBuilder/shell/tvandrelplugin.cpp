/*
 * Ties the shader builder to the renderers and to the scene. The constructor publishes the object,
 * watches the renderers already there and those added later, and installs the library; from then
 * on scene changes add the marker item where it is missing, and render starts convert environment
 * maps.
 */
#include "tvandrelplugin.h"

#include "builtinlibrary.h"
#include "environmentmaps.h"
#include "oxapp.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "oxscene.h"
#include "tvandrelnode.h"

TVandrelPlugIn* TVandrelPlugIn::instance = nullptr;

TVandrelPlugIn::TVandrelPlugIn()
{
    instance = this;
    if (OxRenderMgr* manager = oxApp ? oxApp->getRenderMgr() : nullptr) {
        connect(manager, &OxRenderMgr::rendererAdded, this, &TVandrelPlugIn::rendererAdded);
        for (int index = 0; index < manager->getNumRenderers(); ++index)
            rendererAdded(manager->getRenderer(index));
    }
    installShaderBuilderLibrary();
}

TVandrelPlugIn::~TVandrelPlugIn()
{
    // Only the published object clears the pointer, so destroying an earlier one leaves a later
    // one reachable.
    if (instance == this)
        instance = nullptr;
}

void TVandrelPlugIn::sceneChanged(bool)
{
    // An item that is already there is kept, so repeated calls add no second one.
    if (TVandrelNode::ofScene() || isLoading() || !oxScene)
        return;
    oxScene->addDataItem(new TVandrelNode);
}

void TVandrelPlugIn::rendererAdded(OxRenderer* renderer)
{
    if (!renderer)
        return;
    connect(renderer, &OxRenderer::aboutToRender, this, &TVandrelPlugIn::aboutToRender);
    connect(renderer, &OxRenderer::renderFinished, this, &TVandrelPlugIn::renderFinished);
}

// The hooks work on the active renderer, whichever renderer is about to run.
void TVandrelPlugIn::aboutToRender(OxRenderer*)
{
    convertLightEnvironmentMaps();
    convertMaterialEnvironmentMaps();
}

void TVandrelPlugIn::renderFinished(OxRenderer*) {}

// The script entries of the scripted renderer: the render flow, the
// pre-process hooks, the shadow passes and the script-callable RenderMan
// calls. Until they are built they do nothing and answer -1, null or empty,
// as a slot whose arguments do not fit does.
#include "oxscriptedrenderer.h"

#include "oxscriptedrendererprivate.h"

bool OxScriptedRenderer::render(OxRenderHandler*, OxCamera*, const OxRenderOptions&)
{
    return false;
}

bool OxScriptedRenderer::customRender(OxRenderHandler*, OxCamera*, QList<OxLight*>&, QList<OxNode*>&, const OxRenderOptions&)
{
    return false;
}

void* OxScriptedRenderer::DiAreaLightSourceV(char* name, int n, char* tokens[], void* params[])
{
    return Ox3DelightDll::DiAreaLightSourceV(name, n, tokens, params);
}

void OxScriptedRenderer::DiDisplacementV(char* name, int n, char* tokens[], void* params[])
{
    Ox3DelightDll::DiDisplacementV(name, n, tokens, params);
}

void* OxScriptedRenderer::DiLightSourceV(char* name, int n, char* tokens[], void* params[])
{
    return Ox3DelightDll::DiLightSourceV(name, n, tokens, params);
}

void OxScriptedRenderer::DiSurfaceV(char* name, int n, char* tokens[], void* params[])
{
    Ox3DelightDll::DiSurfaceV(name, n, tokens, params);
}

QString OxScriptedRenderer::getDefaultShaderSearchPath() const
{
    return QString();
}

void OxScriptedRenderer::setIsShadowPass(bool) {}
void OxScriptedRenderer::setBackgroundColor(const QColor&) {}
void OxScriptedRenderer::doDefaultShadowPass(OxRenderHandler*, OxCamera*) {}
void OxScriptedRenderer::doDefaultShadowPass(OxRenderHandler*, OxCamera*, OxLight*) {}
void OxScriptedRenderer::doDefaultShadowPassPrep(OxRenderHandler*, OxCamera*) {}
void OxScriptedRenderer::doDefaultShadowPassEnd() {}
void OxScriptedRenderer::deleteFiles(const QStringList&) {}

OxRenderHandler* OxScriptedRenderer::getHandler() const
{
    return d->handler;
}

int OxScriptedRenderer::getNodeCount() const
{
    return d->nodes.count();
}

int OxScriptedRenderer::getLightCount() const
{
    return d->lights.count();
}

void OxScriptedRenderer::removeNode(int index)
{
    if (index >= 0 && index < d->nodes.count())
        d->nodes.removeAt(index);
}

void OxScriptedRenderer::removeLight(int index)
{
    if (index >= 0 && index < d->lights.count())
        d->lights.removeAt(index);
}

OxNode* OxScriptedRenderer::getNode(int index) const
{
    return d->nodes.value(index, nullptr);
}

OxLight* OxScriptedRenderer::getLight(int index) const
{
    return d->lights.value(index, nullptr);
}

QObjectList OxScriptedRenderer::getNodesToRender() const
{
    return QObjectList();
}

QObjectList OxScriptedRenderer::getLightsToRender() const
{
    return QObjectList();
}

void OxScriptedRenderer::renderBackDrop(OxBackdrop*, int, int) {}
void OxScriptedRenderer::renderNode(OxNode*) {}
void OxScriptedRenderer::createLight(OxLight*, const QString&) {}
void OxScriptedRenderer::cameraProject(OxCamera*, int, int) {}
void OxScriptedRenderer::riBegin(const QString&) {}
void OxScriptedRenderer::riWorldBegin() {}
void OxScriptedRenderer::riEndWorld(const QString&) {}
void OxScriptedRenderer::riAttributeBegin() {}
void OxScriptedRenderer::riAttributeEnd() {}
void OxScriptedRenderer::riTransformBegin() {}
void OxScriptedRenderer::riTransformEnd() {}
void OxScriptedRenderer::riPixelFilter(int, float, float) {}

QString OxScriptedRenderer::riDeclare(const QString&, const QString&)
{
    return QString();
}

void OxScriptedRenderer::riScreenWindow(float, float, float, float) {}
void OxScriptedRenderer::riAttribute(const QString&, const QStringList&, const QVariantList&) {}
void OxScriptedRenderer::riIlluminate(int, bool) {}

int OxScriptedRenderer::getNumIlluminateHandels() const
{
    return -1;
}

void OxScriptedRenderer::riColor(const QColor&) {}
void OxScriptedRenderer::riDetailRange(float, float, float, float) {}
void OxScriptedRenderer::riGeometricApproximation(const QString&, float) {}
void OxScriptedRenderer::riMatte(bool) {}
void OxScriptedRenderer::riOpacity(const QColor&) {}
void OxScriptedRenderer::riOrientation(const QString&) {}
void OxScriptedRenderer::riReverseOrientation() {}
void OxScriptedRenderer::riShadingInterpolation(const QString&) {}
void OxScriptedRenderer::riShadingRate(float) {}
void OxScriptedRenderer::riSides(int) {}
void OxScriptedRenderer::riImager(const QString&, const QStringList&, const QVariantList&) {}
void OxScriptedRenderer::riAtmosphere(const QString&, const QStringList&, const QVariantList&) {}
void OxScriptedRenderer::riDisplacement(const QString&, const QStringList&, const QVariantList&) {}
void OxScriptedRenderer::riExterior(const QString&, const QStringList&, const QVariantList&) {}
void OxScriptedRenderer::riInterior(const QString&, const QStringList&, const QVariantList&) {}
void OxScriptedRenderer::riSurface(const QString&, const QStringList&, const QVariantList&) {}

int OxScriptedRenderer::riLightSource(const QString&, const QStringList&, const QVariantList&)
{
    return -1;
}

int OxScriptedRenderer::riAreaLightSource(const QString&, const QStringList&, const QVariantList&)
{
    return -1;
}

void OxScriptedRenderer::riMakeCubeFaceEnvironment(const QString&, const QString&, const QString&, const QString&, const QString&,
                                                   const QString&, const QString&, float, int, float, float, const QStringList&,
                                                   const QVariantList&)
{
}

void OxScriptedRenderer::riMakeLatLongEnvironment(const QString&, const QString&, int, float, float, const QStringList&,
                                                  const QVariantList&)
{
}

void OxScriptedRenderer::riMakeShadow(const QString&, const QString&, const QStringList&, const QVariantList&) {}

void OxScriptedRenderer::riMakeTexture(const QString&, const QString&, const QString&, const QString&, int, float, float,
                                       const QStringList&, const QVariantList&)
{
}

void OxScriptedRenderer::riMakeBump(const QString&, const QString&, const QString&, const QString&, int, float, float,
                                    const QStringList&, const QVariantList&)
{
}

void OxScriptedRenderer::riConcatTransform(OxMatrix4&) {}
void OxScriptedRenderer::riCoordinateSystem(const QString&) {}
void OxScriptedRenderer::riCoordSysTransform(const QString&) {}
void OxScriptedRenderer::riIdentity() {}
void OxScriptedRenderer::riPerspective(float) {}
void OxScriptedRenderer::riRotate(float, float, float, float) {}
void OxScriptedRenderer::riScale(float, float, float) {}
void OxScriptedRenderer::riSkew(float, float, float, float, float, float, float) {}
void OxScriptedRenderer::riTransform(OxMatrix4&) {}
void OxScriptedRenderer::riTranslate(float, float, float) {}
void OxScriptedRenderer::riClipping(float, float) {}
void OxScriptedRenderer::riCropWindow(float, float, float, float) {}
void OxScriptedRenderer::setCropWindow(OxRenderHandler*) {}
void OxScriptedRenderer::riDepthOfField(float, float, float) {}
void OxScriptedRenderer::riDisplay(const QString&, const QString&, const QString&, const QStringList&, const QVariantList&) {}
void OxScriptedRenderer::riExposure(float, float) {}
void OxScriptedRenderer::riFormat(int, int, float) {}
void OxScriptedRenderer::riFrameAspectRatio(float) {}
void OxScriptedRenderer::riHider(const QString&, const QStringList&, const QVariantList&) {}
void OxScriptedRenderer::riOption(const QString&, const QStringList&, const QVariantList&) {}
void OxScriptedRenderer::riPixelSamples(float, float) {}
void OxScriptedRenderer::riPixelVariance(float) {}
void OxScriptedRenderer::riProjection(const QString&, const QStringList&, const QVariantList&) {}
void OxScriptedRenderer::riQuantize(const QString&, int, int, int, float) {}
void OxScriptedRenderer::riRelativeDetail(float) {}
void OxScriptedRenderer::riShutter(float, float) {}

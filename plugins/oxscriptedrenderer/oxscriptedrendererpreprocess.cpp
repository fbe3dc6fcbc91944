// The scripted renderer's light, surface and displacement calls: each runs
// the user's pre-process script of its kind first, which may emit calls of
// its own and decide whether the shader call goes on.
#include "oxscriptedrenderer.h"

#include "oxmaterial.h"
#include "oxrendersettings.h"
#include "oxscriptedrendererprivate.h"
#include "oxwrappedrendersupportscript.h"

bool OxScriptedRenderer::runPreProcess(const QString& script, const QString& nameGlobal, const char* name, bool withMaterial)
{
    OxWrappedRenderSupportScript support(this);
    support.addObject(QStringLiteral("Renderer"), this);
    // The name as the caller gave it, before the library puts its default in for an empty one.
    support.addVariant(nameGlobal, QVariant(QString::fromLatin1(name ? name : "")));
    if (withMaterial && d->renderSettings)
        support.addObject(QStringLiteral("Material"), d->renderSettings->getCurrentMaterial());
    setContinueAfterPreProcess(true);
    if (!script.isEmpty())
        support.runFile(script, QStringLiteral("pre-process"));
    return continueAfterPreProcess();
}

// The arrays are passed on as received: every caller builds them in a token
// buffer of its own, and the script's calls load buffers of theirs.
void* OxScriptedRenderer::DiLightSourceV(char* name, int n, char* tokens[], void* params[])
{
    if (!runPreProcess(d->lightPreProcessScript, QStringLiteral("LightName"), name, false))
        return nullptr;
    return Ox3DelightDll::DiLightSourceV(name, n, tokens, params);
}

void* OxScriptedRenderer::DiAreaLightSourceV(char* name, int n, char* tokens[], void* params[])
{
    if (!runPreProcess(d->lightPreProcessScript, QStringLiteral("LightName"), name, false))
        return nullptr;
    return Ox3DelightDll::DiAreaLightSourceV(name, n, tokens, params);
}

void OxScriptedRenderer::DiSurfaceV(char* name, int n, char* tokens[], void* params[])
{
    if (runPreProcess(d->surfacePreProcessScript, QStringLiteral("SurfaceName"), name, true))
        Ox3DelightDll::DiSurfaceV(name, n, tokens, params);
}

void OxScriptedRenderer::DiDisplacementV(char* name, int n, char* tokens[], void* params[])
{
    if (runPreProcess(d->displacementPreProcessScript, QStringLiteral("DisplacementName"), name, true))
        Ox3DelightDll::DiDisplacementV(name, n, tokens, params);
}

/*
 * Puts a replaceable object between the catalog and the shell's free functions that compile, apply
 * and reset shaders. Each virtual method forwards its arguments to one such function, handing on a
 * user block list by address, and adds no checks of its own. Calls made through current() reach
 * the installed object or, without one, the built-in forwarder. Two helpers supply values such
 * calls take: the selected materials and a volume slot number.
 */
#include "shaderapplycalls.h"

#include "oxapp.h"
#include "oxmaterial.h"
#include "oxmessagebox.h"

#include "shaderapplication.h"
#include "shadercompilation.h"
#include "vdshaderdef.h"

namespace {
// Not owned: whoever installs an object keeps it alive until another, or null, is installed.
ShaderApplyCalls* g_installed = nullptr;
}

bool ShaderApplyCalls::compile(VDShaderDef& definition, const TUserBlockList& userBlocks, QString& log)
{
    return compileShaderDef(definition, definition.blocks, &userBlocks, log, nullptr);
}

void ShaderApplyCalls::applySurface(const QList<OxMaterial*>& materials, VDShaderDef* definition, bool isolate, int kind,
                                    const TUserBlockList& userBlocks, int slot, bool reset)
{
    applySurfaceShader(&materials, definition, isolate, kind, &userBlocks, slot, reset);
}

void ShaderApplyCalls::applyLight(VDShaderDef* definition, const TUserBlockList& userBlocks, bool replace)
{
    applyLightShader(definition, &userBlocks, replace);
}

void ShaderApplyCalls::resetLight()
{
    resetLightShader();
}

void ShaderApplyCalls::applyCamera(VDShaderDef* definition, const TUserBlockList& userBlocks, bool create, bool currentCamera)
{
    applyCameraShader(definition, &userBlocks, create, currentCamera);
}

void ShaderApplyCalls::resetCamera(int type, bool currentCamera, int slot)
{
    resetCameraShader(type, currentCamera, slot);
}

void ShaderApplyCalls::applyVolume(const QString& cameraName, VDShaderDef* definition, const TUserBlockList& userBlocks, int slot,
                                   bool create, bool currentCamera)
{
    applyVolumeShader(cameraName, definition, &userBlocks, slot, create, currentCamera);
}

void ShaderApplyCalls::askResetVolume(bool currentCamera)
{
    askResetVolumeShader(currentCamera);
}

ShaderApplyCalls& ShaderApplyCalls::current()
{
    static ShaderApplyCalls shellCalls;
    // A reference obtained before install() keeps naming the earlier object, so fetch it anew for
    // each use.
    return g_installed ? *g_installed : shellCalls;
}

void ShaderApplyCalls::install(ShaderApplyCalls* calls)
{
    g_installed = calls;
}

QList<OxMaterial*> selectedMaterials()
{
    QList<OxMaterial*> materials;
    for (int i = 0; i < OxMaterial::getNumMaterials(); ++i)
        if (OxMaterial* material = OxMaterial::getMaterial(i); material && material->isSelected())
            materials << material;
    return materials;
}

int askVolumeShaderSlot()
{
    const int answer = OxMessageBox::askChoice(
        QMessageBox::Question, oxApp ? oxApp->getDialogParent() : nullptr, QStringLiteral("Select type of volume shader"),
        QStringLiteral("Please select the type of the volume shader to replace/add."),
        {QStringLiteral("&Atmosphere"), QStringLiteral("&Interior"), QStringLiteral("&Exterior")}, 0, 1);
    // Choices 0 to 2 become slots 1 to 3, so Interior, choice 1, gives 2; another answer gives 0,
    // which is no slot.
    return answer >= 0 && answer <= 2 ? answer + 1 : 0;
}

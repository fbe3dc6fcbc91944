/*
 * Applies light, camera and volume definitions by running their support scripts, and resets
 * shaders by running embedded templates. Each operation makes its own script object, loads the
 * code, changes the control lines its choices call for and runs it last. The load has to come
 * first because the choices are written into the loaded code. A missing definition, a cancelled
 * question or a failed load ends an operation before its script runs.
 */
#include "shaderapplication.h"

#include "builtinlibrary.h"
#include "oxapp.h"
#include "oxmessagebox.h"
#include "oxscript.h"
#include "shaderapplysteps.h"
#include "vdshaderdef.h"

namespace {

// The script name of the shader type a camera reset removes; empty when
// there is none.
QString cameraResetType(int definitionType, int volumeKind)
{
    if (definitionType == VDShaderDef::Imager)
        return QStringLiteral("OxRSLShader.Imager");
    // Only volumes look at the kind: Volume with kind 2 gives "OxRSLShader.VolumeInterior", while
    // an unknown kind or another definition type gives an empty string.
    return definitionType == VDShaderDef::Volume ? volumeShaderTypeName(volumeKind) : QString();
}

// Sets the control lines of a camera or volume apply and runs the script.
void runCameraScript(OxScript& script, const QString& name, bool newCamera, bool viewport, bool lineBreak)
{
    // A new camera takes precedence when both flags are set; with neither, the control lines stay
    // as the script declares them.
    if (newCamera) {
        forceControlLine(script, forceAdd);
        // A null name leaves the script's g_sEXTERNAL_NAME line untouched.
        if (!name.isNull())
            setExternalName(script, name);
    } else if (viewport) {
        forceControlLine(script, forceViewport);
    }
    runShaderScript(script, lineBreak);
}

} // namespace

void applyLightShader(VDShaderDef* definition, const TUserBlockList* userBlocks, bool replace)
{
    if (!definition)
        return;
    OxScript script{QString()};
    if (!loadSupportScript(script, *definition, userBlocks, definition->getSupportScriptPath(QString()), false, true))
        return;
    if (replace) {
        forceControlLine(script, forceReplace);
    } else {
        // Asked only after the script has loaded, so nobody enters a name for a shader that cannot
        // be run.
        const QString name = askNewNodeName(*definition, false);
        if (name.isNull())
            return;
        setExternalName(script, name);
    }
    runShaderScript(script, true);
}

void resetLightShader()
{
    OxScript script{QString()};
    script.setCode(QString::fromLatin1(scriptTemplate("T_LIGHT_RESET")));
    runShaderScript(script, false);
}

void applyCameraShader(VDShaderDef* definition, const TUserBlockList* userBlocks, bool newCamera, bool viewport)
{
    if (!definition)
        return;
    OxScript script{QString()};
    if (!loadSupportScript(script, *definition, userBlocks, definition->getSupportScriptPath(QString()), false, true))
        return;
    QString name;
    if (newCamera) {
        name = askNewNodeName(*definition, true);
        // Has to stop here, because runCameraScript takes a null name as "none given" and would
        // still add a camera.
        if (name.isNull())
            return;
    }
    runCameraScript(script, name, newCamera, viewport, true);
}

void applyVolumeShader(const QString& cameraName, VDShaderDef* definition, const TUserBlockList* userBlocks, int volumeKind,
                       bool newCamera, bool viewport)
{
    // Kind 3 gives "/Global/Exterior"; a kind outside 1 to 3 gives an empty folder and ends the
    // call before the script path is built.
    const QString subFolder = volumeScriptSubFolder(QStringLiteral("/Global"), volumeKind);
    if (!definition || subFolder.isEmpty())
        return;
    OxScript script{QString()};
    if (!loadSupportScript(script, *definition, userBlocks, definition->getSupportScriptPath(subFolder), false, false))
        return;
    // The name comes from the caller, so unlike applyCameraShader nothing is asked here.
    runCameraScript(script, cameraName, newCamera, viewport, false);
}

void resetCameraShader(int definitionType, bool viewport, int volumeKind)
{
    // Without a type the template would run with empty markers.
    const QString type = cameraResetType(definitionType, volumeKind);
    if (type.isEmpty())
        return;
    OxScript script{QString()};
    script.setCode(resetTemplateCode("T_CAMERA_RESET", type));
    // Set after setCode, which replaces the whole code and would undo the change.
    if (viewport)
        forceControlLine(script, forceViewport);
    runShaderScript(script, true);
}

void askResetVolumeShader(bool viewport)
{
    const int answer =
        OxMessageBox::askChoice(QMessageBox::Question, oxApp->getDialogParent(), QStringLiteral("Select type of Volume shader"),
                                QStringLiteral("Please select the type of the Volume shader to reset."),
                                {QStringLiteral("&Atmosphere"), QStringLiteral("&Interior"), QStringLiteral("&Exterior")}, 0, 1);
    // Buttons count from 0 and volume kinds from 1, so "&Exterior", answer 2, becomes kind 3.
    if (answer >= 0 && answer <= 2)
        resetCameraShader(VDShaderDef::Volume, viewport, answer + 1);
}

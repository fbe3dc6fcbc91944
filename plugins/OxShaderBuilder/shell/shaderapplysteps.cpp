/*
 * Provides the steps that the apply and reset operations put together: load a support script, find
 * a free node name, write choices into the code and run it. Choices travel as text, by replacing a
 * declaration in the code before the run. A missing script can be recompiled on the spot through
 * compileShaderDef. Load and run failures are shown in a box here, so callers only need to stop on
 * false.
 */
#include "shaderapplysteps.h"

#include "builtinlibrary.h"
#include "oxapp.h"
#include "oxmessagebox.h"
#include "oxscene.h"
#include "oxscript.h"
#include "scriptliteral.h"
#include "shaderbuilderutils.h"
#include "shadercompilation.h"
#include "vdshaderdef.h"

#include <QFile>

// The first text of each pair is what gets searched for in the code, so it has to agree with the
// declaration in the scripts and templates. Changing one side alone would leave the choice without
// effect.
const ControlLine forceAdd = {"var g_bFORCE_ADD = false;", "var g_bFORCE_ADD = true;"};
const ControlLine forceViewport = {"var g_bFORCE_VIEWPORT = false;", "var g_bFORCE_VIEWPORT = true;"};
const ControlLine forceReplace = {"var g_bFORCE_REPLACE = undefined;", "var g_bFORCE_REPLACE = true;"};

namespace {

const QString executionError = QStringLiteral("Shader Execution Error");

void showExecutionError(const QString& text)
{
    OxMessageBox::critical(oxApp->getDialogParent(), executionError, text, QMessageBox::Ok);
}

// Edits a copy of the code, so the change reaches the script only through setCode.
void replaceInCode(OxScript& script, const QString& line, const QString& replacement)
{
    QString code = script.getCode();
    replaceMarker(code, line, replacement);
    script.setCode(code);
}

} // namespace

QString scriptFailedText(bool lineBreak)
{
    return QStringLiteral("Error loading shader. A required script file returned an error.%1See log file for details. "
                          "Please recompile shader!")
        .arg(lineBreak ? QStringLiteral("\n") : QStringLiteral(" "));
}

QString volumeScriptSubFolder(const QString& place, int volumeKind)
{
    static const char* const kinds[] = {"/Atmosphere", "/Interior", "/Exterior"};
    if (volumeKind < 1 || volumeKind > 3)
        return QString();
    // Kinds count from 1 and the table from 0: kind 2 below "/Global" reads index 1 and gives
    // "/Global/Interior".
    return place + QLatin1String(kinds[volumeKind - 1]);
}

QString volumeShaderTypeName(int volumeKind)
{
    static const char* const types[] = {"OxRSLShader.VolumeAtmosphere", "OxRSLShader.VolumeInterior",
                                        "OxRSLShader.VolumeExterior"};
    // Uses the same numbering as volumeScriptSubFolder, so both tables must keep the same order.
    return volumeKind >= 1 && volumeKind <= 3 ? QLatin1String(types[volumeKind - 1]) : QString();
}

QString resetTemplateCode(const char* key, const QString& shaderTypeName)
{
    QString code = QString::fromLatin1(scriptTemplate(key));
    replaceMarker(code, QStringLiteral("%TYPE%"), shaderTypeName);
    replaceMarker(code, QStringLiteral("%TYPE1%"), shaderTypeName);
    return code;
}

bool loadSupportScript(OxScript& script, VDShaderDef& definition, const TUserBlockList* userBlocks, const QString& path,
                       bool surfaceRules, bool lineBreak)
{
    enum { Recompile, Cancel };
    // A loop, because a compile can succeed without leaving a file at this path; the question then
    // comes again until the file exists, the user cancels or a compile fails.
    while (!QFile::exists(path)) {
        const int answer = OxMessageBox::askChoice(
            QMessageBox::Critical, oxApp->getDialogParent(), executionError,
            QStringLiteral("Error loading shader. A required script file is missing. Please recompile shader!\n'%1' not found.")
                .arg(path),
            {QStringLiteral("Recompile"), QStringLiteral("Cancel")}, Recompile, Cancel);
        // The two rules differ only for an answer that is neither button, such as -1: with
        // surfaceRules it ends the operation, without them it compiles.
        if (surfaceRules ? answer != Recompile : answer == Cancel)
            return false;
        QString log;
        // Without an editor the source is generated from the definition's own blocks.
        if (!compileShaderDef(definition, definition.blocks, userBlocks, log, nullptr)) {
            OxMessageBox::critical(oxApp->getDialogParent(), QStringLiteral("Shader Compile Error"),
                                   QStringLiteral("Error compiling shader: ") + log, QMessageBox::Ok);
            return false;
        }
    }
    // An unreadable script would otherwise run as an empty one and pass for applied.
    if (!script.loadFromFile(path)) {
        // The script's own error goes to the log, which the box refers the user to.
        oxApp->log(script.getError());
        showExecutionError(scriptFailedText(lineBreak));
        return false;
    }
    return true;
}

QString askNewNodeName(const VDShaderDef& definition, bool camera)
{
    const QString caption = camera ? QStringLiteral("Create new Camera") : QStringLiteral("Create new Light");
    const QString prompt = camera ? QStringLiteral("Camera name:") : QStringLiteral("Light name:");
    const QString collision =
        camera ? QStringLiteral("A camera node with the name chosen already exists, please choose another name.")
               : QStringLiteral("A light node with the name chosen already exists, please choose another basename.");
    QString proposal;
    // The empty proposal forces the first pass, then the number rises until no node has the name.
    // For a definition "Glow" with "Glow 1" taken and "Glow 2" free, the proposal is "Glow 2".
    for (int n = 1; proposal.isEmpty() || oxScene->findNode(proposal); ++n)
        proposal = definition.name + QLatin1Char(' ') + QString::number(n);
    for (;;) {
        const QString name = inputName(caption, prompt, proposal);
        // Null means cancelled and goes back to the caller unchanged, without a lookup in the
        // scene.
        if (name.isNull() || !oxScene->findNode(name))
            return name;
        showExecutionError(collision);
        // The rejected name is offered again, so the user can alter it instead of starting over.
        proposal = name;
    }
}

void forceControlLine(OxScript& script, const ControlLine& line)
{
    replaceInCode(script, QLatin1String(line.declared), QLatin1String(line.forced));
}

// Works once for each loaded code: afterwards the undefined declaration is gone, and a second call
// has no line to replace.
void setExternalName(OxScript& script, const QString& name)
{
    // The name goes into the script as a literal, whatever the dialog let through.
    replaceInCode(script, QStringLiteral("var g_sEXTERNAL_NAME = undefined;"),
                  QStringLiteral("var g_sEXTERNAL_NAME = ") + scriptStringLiteral(name) + QLatin1Char(';'));
}

// All control lines must be set before this call; lineBreak affects only the wording of the
// failure box.
bool runShaderScript(OxScript& script, bool lineBreak)
{
    if (script.execute())
        return true;
    showExecutionError(scriptFailedText(lineBreak));
    return false;
}

#pragma once

#include "userblocklibrary.h"

#include <QString>

class OxScript;
class VDShaderDef;

// The steps the apply operations share: finding or recompiling the support
// script, naming a new light or camera, setting the script's control lines
// and running it.

// A declaration at the top of the support scripts and templates that passes
// one of the user's choices: as written, and as set by an operation.
struct ControlLine {
    const char* declared;
    const char* forced;
};
extern const ControlLine forceAdd;
extern const ControlLine forceViewport;
extern const ControlLine forceReplace;

// The texts of a script run that failed: with a line break (camera apply,
// camera reset, light apply) or with a blank (the others).
QString scriptFailedText(bool lineBreak);

// The sub-folder of a volume kind (1 atmosphere, 2 interior, 3 exterior)
// below `place` ("/Surface" or "/Global"); empty for any other kind.
QString volumeScriptSubFolder(const QString& place, int volumeKind);

// The script name of the volume shader type of a volume kind
// ("OxRSLShader.VolumeInterior" for 2); empty for any other kind.
QString volumeShaderTypeName(int volumeKind);
// The reset template `key` with its type markers set to `shaderTypeName`.
QString resetTemplateCode(const char* key, const QString& shaderTypeName);

// Loads the definition's support script at `path` into `script`. While the
// file is missing, asks whether to recompile; `surfaceRules` compiles only on
// "Recompile", otherwise anything but "Cancel" compiles. False when the
// operation ends: cancelled, compile failed (after its box) or the script
// cannot be read (after the failure box of `lineBreak`).
bool loadSupportScript(OxScript& script, VDShaderDef& definition, const TUserBlockList* userBlocks, const QString& path,
                       bool surfaceRules, bool lineBreak);

// The name of a new camera or light: proposes "<definition name> <n>" and
// asks until the entered name is free; null when the dialog is cancelled.
QString askNewNodeName(const VDShaderDef& definition, bool camera);

// Sets the control line in the script's code.
void forceControlLine(OxScript& script, const ControlLine& line);
// Passes `name` for the new light or camera in the script's code, as a literal.
void setExternalName(OxScript& script, const QString& name);

// Runs the script; on failure shows the failure box of `lineBreak`.
bool runShaderScript(OxScript& script, bool lineBreak);

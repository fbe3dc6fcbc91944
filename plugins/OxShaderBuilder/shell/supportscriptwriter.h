#pragma once

#include "tblocklist.h"

#include <QList>
#include <QPair>
#include <QString>

class VDShaderDef;

// The support scripts of a compiled definition, made from the script
// templates by replacing their markers. Values that name things (the
// definition, its folders, its shader files) become script string literal
// text; markers that stand for code are inserted as built. Each writer
// returns false when its file cannot be written.

// Further markers a writer replaces first, each with its value as given.
using ScriptMarkers = QList<QPair<QString, QString>>;

// `text` as it may stand between the double quotes of a script literal.
QString scriptLiteralText(const QString& text);
// The statements that give a shader the passes of a root's pass flags.
QString passStatements(qint32 passes);
// "%LIGHT_TYPE%" and "%COMBO_LIGHT_TYPE%" of a light definition's light type.
QString lightTypeText(qint32 lightType);
QString comboLightType(qint32 lightType);

// The preset, named after the definition, in the preset folder of its
// category (and `subFolder`), with the thumbnail beside it when there is one.
bool writeShaderPresetScript(VDShaderDef& definition, const char* templateKey, const QString& subFolder = QString(),
                             const ScriptMarkers& markers = {});
bool writeDefinitionScript(VDShaderDef& definition, const QString& installedShaderFile, const char* templateKey,
                           const QString& subFolder = QString(), const ScriptMarkers& markers = {});
bool writeParametersScript(VDShaderDef& definition, const char* templateKey, const QString& subFolder = QString(),
                           const QString& prefix = QString(), const ScriptMarkers& markers = {});
// The template followed directly by the render-time script of the root of `rootKind`.
bool writeAttributesScript(VDShaderDef& definition, const char* templateKey, const QString& subFolder, qint32 rootKind,
                           const ScriptMarkers& markers = {});
// The sub-shader scripts of a surface's sub-shader roots in `blocks`; sets
// `block` to the statements that add those shaders. False at the first file
// that cannot be written.
bool writeSubShaderScripts(VDShaderDef& definition, const TBlockList& blocks, const QString& compiledBaseName,
                           const QString& shaderExtension, QString* block);
// The four scripts of one volume variant; `volumeKind` 1 atmosphere,
// 2 interior, 3 exterior (anything else writes nothing and gives false).
bool writeVolumeSupportScripts(VDShaderDef& definition, const QString& installedShaderFile, bool global, int volumeKind);
// "%SHADER%" of presets: the category path and the installed shader's base name.
QString presetShaderText(VDShaderDef& definition, const QString& installedShaderFile);

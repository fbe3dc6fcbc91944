#pragma once

#include "shaderinfoparser.h"

#include <QList>
#include <QString>

// Runs the active renderer's shader-information tool on a compiled shader
// and reads its output file (Render/shaderout.msg of the shader builder's
// folder). No information (no tool for the renderer, the tool missing, an
// empty output) gives an empty list; a tool that cannot be run or an old
// output file that cannot be removed is also told in a message box.
QList<ShaderInfoParam> queryShaderInfo(const QString& compiledFile);

// The tool for the active renderer: the back end's own tool found through
// the system path for the outside renderer "Lumivane", else the kit's
// "shaderinfo" of the home folder; empty when that back end has none.
QString shaderInfoTool();

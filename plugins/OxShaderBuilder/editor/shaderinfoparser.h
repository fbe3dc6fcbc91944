#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One parameter as the renderer kit's shader-information tool reports it:
// its default value in shading-language syntax and its storage flags (0x100
// output, 0x200 uniform, 0x400 varying). Names are not kept: entries match
// the parameters of the shader's description by position.
struct ShaderInfoParam {
    QString defaultValue;
    quint32 flags = 0;
};

// The parameters of the tool's output, in order. An output that is not of a
// surface, light, displacement or volume shader gives none; a parameter the
// grammar cannot read ends the list with the ones read before it.
QList<ShaderInfoParam> parseShaderInfoOutput(const QString& text);

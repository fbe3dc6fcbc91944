#pragma once

#include <QString>
#include <QtGlobal>

class TShaderInOutBase;
class VDShaderDef;

// The statements of a parameters script that create the shader's properties
// on the owner and bind them to the shader's parameters: one statement per
// parameter port of the roots of `rootKind` (all roots for 0). `prefix` goes
// before names and groups ("Volume" for volume shaders, else empty). Names,
// labels, groups and tokens are written as escaped string literals; value and
// range texts are script expressions and go in as stored.
QString buildParameterLines(VDShaderDef& definition, qint32 rootKind, const QString& prefix);

// One statement per property class; each ends with a line feed.
QString floatPropertyLine(const QString& prefix, const TShaderInOutBase* port);
QString intPropertyLine(const QString& prefix, const TShaderInOutBase* port);
QString enumPropertyLine(const QString& prefix, const TShaderInOutBase* port);
QString boolPropertyLine(const QString& prefix, const TShaderInOutBase* port);
QString colorPropertyLine(const QString& prefix, const TShaderInOutBase* port);
QString imagePropertyLine(const QString& prefix, const TShaderInOutBase* port);
QString stringPropertyLine(const QString& prefix, const TShaderInOutBase* port);
QString filePropertyLine(const QString& prefix, const TShaderInOutBase* port);

// The argument pieces the statements share.
QString propertyLinePrefix(const TShaderInOutBase* port);
QString propertyGroupLiteral(const QString& prefix, const TShaderInOutBase* port);
// `open` leaves out the closing double quote, so a suffix can follow.
QString propertyNameLiteral(const QString& prefix, const TShaderInOutBase* port, bool open);
QString propertyLabelLiteral(const QString& prefix, const TShaderInOutBase* port);
// "undefined" when the parameter is set at render time only.
QString shaderVariableLiteral(const TShaderInOutBase* port);
QString mappingArguments(const TShaderInOutBase* port);
QString propertyLineTrailer(const QString& prefix, const TShaderInOutBase* port);

#pragma once

#include <QString>
#include <QStringList>

class OxShaderBrick;

namespace oxtest {

// The brick's call with every parameter's expression its argument name with
// "v_" in front; empty when the brick gives no code.
QString emittedCall(const OxShaderBrick& brick);
// The same for a scoped brick's code of scope `scope`.
QString emittedScope(const OxShaderBrick& brick, int scope);

// "name:label" of every parameter, in order.
QStringList paramNamesAndLabels(const OxShaderBrick& brick);

// Links `output` of `from` to `input` of `to`, both by argument name.
bool link(OxShaderBrick& from, const char* output, OxShaderBrick& to, const char* input);

// Compiles the network whose root is `root` with the staged shader compiler;
// an empty text when it compiles, else the error with the source.
QString compileFailure(OxShaderBrick& root, const QString& shaderName);

} // namespace oxtest

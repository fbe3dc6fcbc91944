#pragma once

#include <QStringList>

class OxShaderBrick;

// What the transform bricks share.
namespace OxTransformParts {

// The coordinate spaces the shading language names, in selector order.
QStringList spaces();

// Turns the point input `inputName` and the output "outPoint" into normals,
// the input labelled "Normal" and defaulting to Nn: the normal variants.
void makeNormal(OxShaderBrick& brick, const QString& inputName);

} // namespace OxTransformParts

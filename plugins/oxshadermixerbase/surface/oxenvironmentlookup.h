#pragma once

#include <QStringList>

class OxShaderBrick;
class OxShaderString;

// What the bricks that look up environment maps share: the class function
// that turns a scene direction to the map's axes, the direction they look up,
// and the parameters and code of the bricks that read a map file.
namespace OxEnvironmentLookup {

// "vector <function>(vector v){", the swap of (x, y, z) to (-x, z, y), "}".
OxShaderString* transformFunction(const char* function);

// The expression of the brick's "indirVector": as it comes when something
// feeds it, else the default normal turned into world space.
QString direction(const OxShaderBrick& brick, const QStringList& varCallNames, const QStringList& varArgNames);

// The output `output`, the "indirVector" input, the "envmap" file and the
// "strength" of a brick that reads a map file.
void addMapFileParameters(OxShaderBrick& brick, const char* output, const QString& outputLabel);

// The output zeroed, then, with a strength above 0 and a map named, the
// strength times `lookup` of the map in the direction turned by `transform`.
OxShaderString* mapFileCode(const OxShaderBrick& brick, const char* output, const char* lookup, const char* transform,
                            const QStringList& varCallNames, const QStringList& varArgNames);

} // namespace OxEnvironmentLookup

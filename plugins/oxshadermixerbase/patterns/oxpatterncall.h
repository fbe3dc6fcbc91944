#pragma once

#include <QStringList>

#include <initializer_list>

class OxShaderBrick;
class OxShaderString;

namespace OxPatternCall {

// "function(" + the expressions of `args` joined by "," + ");": one call of a
// fragment's function, its arguments in the order the function takes them.
OxShaderString* make(const OxShaderBrick& brick, const char* function, std::initializer_list<const char*> args,
                     const QStringList& varCallNames, const QStringList& varArgNames);

} // namespace OxPatternCall

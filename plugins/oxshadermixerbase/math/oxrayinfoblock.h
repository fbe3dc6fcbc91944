#pragma once

#include <QString>

class OxShaderString;

// The code of the bricks that ask the renderer about the ray being shaded: a
// block of its own, so that several bricks may each declare the variable.
namespace OxRayInfoBlock {

// "{", `declaration`, rayinfo( "<query>", <variable> ), `statement`, "}", a line each.
OxShaderString* make(const QString& declaration, const QString& query, const QString& variable, const QString& statement);

} // namespace OxRayInfoBlock

#pragma once

#include <QString>

class QTemporaryDir;

namespace oxtest {

// Registers the plug-in's classes with the application once, so that scene
// files and scripts can make them.
void registerSaveFiltersClasses();

// Writes a definition script into `dir` that gives the material it runs for
// a "Roughness" property, a surface shader bound to the diffuse colour,
// opacity and roughness, and a displacement shader active in every pass;
// returns its path.
QString writeShaderMaterialDefinition(const QTemporaryDir& dir);

} // namespace oxtest

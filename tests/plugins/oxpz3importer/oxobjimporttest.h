#pragma once

#include <QString>

class OxFileIOSettings;
class OxPolyMesh;
class OxPolyShape;

// Helpers of the OBJ importer tests (they run inside the test application).

// Registers the plug-in's classes with the test application once.
void oxRegisterObjImportPlugin();
// The importer's default options, with the given scale (1 keeps file units).
OxFileIOSettings oxObjTestOptions(float scale = 1.0f);
// The mesh as compact text: counts, facets (material, vertex/uv corners),
// groups with their facet indices, and the shape's material names.
QString oxDumpObjShape(const OxPolyShape& shape);

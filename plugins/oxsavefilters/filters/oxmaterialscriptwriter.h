#pragma once

#include <QString>

class OxMaterial;
class OxMaterialPresetChoices;
class OxScript;

// The parts of a preset script that the materials and shader presets share:
// the head around the library "materialfilterfunctions", the building case
// of a kind of material, the opening of the generated rest of begin(), the
// collecting of the surfaces and the lines that set one material's values.
class OxMaterialScriptWriter {
public:
    // The tool name and default surfaces, declared with `keyword` ("const" or
    // "var"), and the first part of the library.
    static void writeHead(OxScript& script, const char* keyword, const QString& toolName, const QString& surfaces);
    // The switch case that makes a new material of the kind of `material`
    // (its material name) with its attributes.
    static void writeKindCase(OxScript& script, OxMaterial* material);
    // The second part of the library, the animation-range check unless the
    // current frame alone is saved, and the opening of the loop over nodes.
    static void writeLoopOpening(OxScript& script, bool saveCurFrame);
    // The collecting of each node's surfaces (once per shape with
    // `perShape`), the call of setMaterialProperties for each and the end of
    // begin().
    static void writeCollecting(OxScript& script, bool perShape);
    // The lines that make `material`'s kind the target element: each prefixed
    // by `tabs`.
    static void writeTarget(OxScript& script, OxMaterial* material, const QString& tabs);
    // The current values of the material's properties in index order, at
    // `indent`; with `custom`, only the properties chosen there.
    static void writeChannels(OxScript& script, OxMaterial* material, int indent, const OxMaterialPresetChoices* custom);
};

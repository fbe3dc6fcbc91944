#pragma once

#include <string>
#include <vector>

class FCDocument;

// Every effect of a document as lines of text: profiles, shading channels
// with their values, references and textures, parameters with annotations
// and values, codes, techniques, passes with their render-state blocks,
// shaders and bindings. Two documents hold the same effects when their
// lines are equal; a failed comparison shows the lines that differ.
std::vector<std::string> OxColladaEffectDump(const FCDocument& document);

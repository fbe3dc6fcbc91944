#pragma once

#include "vdshaderdef.h"

#include <initializer_list>

class TParameterBlock;

// Appends a new definition's user-parameter block: at (20, 0), kind variable,
// code "params", with the description of the definition's class.
TParameterBlock* appendDefaultParameterBlock(VDShaderDef* definition, const char* description);

// A catalogue block of a new definition and its place on the canvas.
struct BuiltInPlacement {
    int index;
    qint32 x;
    qint32 y;
};
void appendBuiltInBlocks(VDShaderDef* definition, std::initializer_list<BuiltInPlacement> placements);

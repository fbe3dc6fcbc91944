#pragma once

#include <QtGlobal>

class TParameterBlock;

// The standard parameter sets the designer adds on request to a definition's
// user-parameter block. Each may be applied any number of times; a null
// block is left alone.
void addStandardSurfaceParameters(TParameterBlock* block);
void addStandardDisplacementParameters(TParameterBlock* block);
void addStandardLightParameters(TParameterBlock* block, qint32 lightType);

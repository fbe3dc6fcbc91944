#pragma once

#include "tblocklist.h"
#include "userblocklibrary.h"

#include <QString>

class TMacro;
class TShaderInput;

// Collapses what feeds `input` into a new user macro named `name`, written to
// the user's macro folder: the network's free values become its inputs. Shows
// the outcome in a message box. The caller owns the macro; null when nothing
// was created (a macro of that name exists, the network does not generate,
// or the block file could not be written).
TMacro* createMacroFromInput(const QString& name, TShaderInput* input, const TBlockList& networkBlocks,
                             const TUserBlockList* userBlocks);

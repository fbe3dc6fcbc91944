#pragma once

#include "oxfileio.h"
#include "vdshaderdef.h"

#include <QString>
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

// The copy operation of the definition classes: without a target, the copy
// is a new definition of the source's own class.
template <class Definition>
VDShaderDef* duplicateAs(Definition& source, const QString& fileName, const QString& name, VDShaderDef* target, bool bare)
{
    if (!target)
        target =
            new Definition(source.caption, name.isEmpty() ? OxFileIO::getBaseFileName(fileName) : name, fileName, source.type);
    return source.VDShaderDef::duplicate(target->fileName, target->name, target, bare);
}

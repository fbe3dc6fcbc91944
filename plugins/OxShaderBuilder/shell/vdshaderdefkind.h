#pragma once

#include "oxfileio.h"
#include "vdshaderdef.h"

#include <QString>

class TParameterBlock;

// The base of the definition classes of one shader kind: a copy made
// without a target is a new definition of the class `Definition` itself.
template <class Definition> class VDShaderDefKind : public VDShaderDef {
public:
    using VDShaderDef::VDShaderDef;

    VDShaderDef* duplicate(const QString& fileName, const QString& name, VDShaderDef* target, bool bare) override
    {
        if (!target)
            target = new Definition(caption, name.isEmpty() ? OxFileIO::getBaseFileName(fileName) : name, fileName, type);
        return VDShaderDef::duplicate(target->fileName, target->name, target, bare);
    }

    // Reads the file; the parameter block of a file of an older version is
    // then brought up to date.
    bool load(qint32& version, const QString& fileName) override
    {
        const bool loaded = VDShaderDef::load(version, fileName);
        if (TParameterBlock* parameters = loaded ? findParameterBlock() : nullptr)
            upgradeParameters(parameters, version);
        return loaded;
    }

protected:
    // Brings the parameter block of a file of `version` up to date; a kind
    // whose parameters never changed leaves it.
    virtual void upgradeParameters(TParameterBlock*, qint32) {}
};

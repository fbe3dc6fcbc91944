#pragma once

#include "oxdescribedbrick.h"
#include "oxsolidpattern.h"

// Base of the bricks that are one solid pattern: the pattern gives the class
// code, the call and the brick's member section; a subclass makes the
// parameters and publishes its own slots (the base adds none to the
// meta-object, so the brick's class derives from OxShaderBrick there).
class OxSolidPatternBrick : public OxDescribedBrick {
public:
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

protected:
    OxSolidPatternBrick(const OxBrickDescription& description, const OxSolidPattern& pattern);

    OxSolidPattern m_pattern;
};

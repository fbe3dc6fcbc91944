/*
 * Forwards a brick's scene storage and shader code to its pattern object, with the base class
 * taking what the pattern declines.
 */
#include "oxsolidpatternbrick.h"

// The brick keeps its own copy of the pattern, so a point input added to the argument later would
// not reach it.
OxSolidPatternBrick::OxSolidPatternBrick(const OxBrickDescription& description, const OxSolidPattern& pattern)
    : OxDescribedBrick(description), m_pattern(pattern)
{
}

bool OxSolidPatternBrick::loadSection(OxInFile* file, short id)
{
    // The pattern is asked first; the base sees only sections the pattern did not read.
    return m_pattern.loadSection(file, id) || OxDescribedBrick::loadSection(file, id);
}

void OxSolidPatternBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (!m_pattern.setPointer(id, index, object))
        OxDescribedBrick::setPointer(file, id, index, object);
}

void OxSolidPatternBrick::save(OxOutFile* file)
{
    OxDescribedBrick::save(file);
    m_pattern.save(file);
}

OxShaderString* OxSolidPatternBrick::getBrickClassShaderCode() const
{
    return m_pattern.classCode();
}

OxShaderString* OxSolidPatternBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return m_pattern.call(*this, varCallNames, varArgNames);
}

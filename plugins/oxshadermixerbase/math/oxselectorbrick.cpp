#include "oxselectorbrick.h"

OxSelectorBrick::OxSelectorBrick(short sectionId, const QStringList& items) : m_selector(this, sectionId, items) {}

bool OxSelectorBrick::loadSection(OxInFile* file, short id)
{
    if (!m_selector.ownsSection(id))
        return OxShaderBrick::loadSection(file, id);
    m_selector.load(file);
    return true;
}

void OxSelectorBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (m_selector.ownsSection(id))
        m_selector.setPointer(index, object);
    else
        OxShaderBrick::setPointer(file, id, index, object);
}

void OxSelectorBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    m_selector.save(file);
}

#include "oxselectorbrick.h"

OxSelectorBrick::OxSelectorBrick(const OxBrickDescription& description, short sectionId, const QStringList& items)
    : OxDescribedBrick(description), m_selector(this, sectionId, items)
{
}

bool OxSelectorBrick::loadSection(OxInFile* file, short id)
{
    if (!m_selector.ownsSection(id))
        return OxDescribedBrick::loadSection(file, id);
    m_selector.load(file);
    return true;
}

void OxSelectorBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (m_selector.ownsSection(id))
        m_selector.setPointer(index, object);
    else
        OxDescribedBrick::setPointer(file, id, index, object);
}

void OxSelectorBrick::save(OxOutFile* file)
{
    OxDescribedBrick::save(file);
    m_selector.save(file);
}

/*
 * Builds the selector from the given items and registers it as the brick's member section.
 */
#include "oxselectorbrick.h"

OxSelectorBrick::OxSelectorBrick(const OxBrickDescription& description, short sectionId, const QStringList& items)
    : OxDescribedBrick(description), m_selector(this, sectionId, items)
{
    addMemberSection(&m_selector);
}

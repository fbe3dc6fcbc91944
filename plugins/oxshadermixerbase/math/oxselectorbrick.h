#pragma once

#include "oxbrickselector.h"
#include "oxdescribedbrick.h"

// Base of the described bricks whose one member is a selector their code names:
// the selector is the brick's member section in scene files. A subclass publishes
// its own slots (the base adds none to the meta-object).
class OxSelectorBrick : public OxDescribedBrick {
public:
    OxEnumProperty* getSelector() const { return m_selector.property(); }

protected:
    OxSelectorBrick(const OxBrickDescription& description, short sectionId, const QStringList& items);

    OxBrickSelector m_selector;
};

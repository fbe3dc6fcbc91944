#pragma once

#include "optclothfreezeitem.h"

#include <QList>
#include <memory>
#include <vector>

class OxNode;

// Freezing turns garments into plain props whose morphs hold the drape: one
// morph of the current frame, or one per frame of the play range keyed in
// time. All garments are replaced in one undo step "Freeze Simulation", or
// none is (the props made so far go with the list).
using OptClothFreezeList = std::vector<std::unique_ptr<OptClothFreezeItem>>;

OptClothFreezeList makeFreezeList(const QList<OxNode*>& garments);
bool freezeFrame(OptClothFreezeList& items);
// False at once for a time step that is not positive.
bool freezeAnimation(OptClothFreezeList& items);

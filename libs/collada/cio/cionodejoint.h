#pragma once

#include "icio.h"

// Marks `node` as a joint node and holds it in `held` in place of a different
// node; null does nothing. The bone's and the figure's SetNode.
void CioHoldJointNode(CioSmartPtr<ICioNode>& held, ICioNode* node);

/*
 * Marks a node as a joint before holding it; a null node leaves the held one in place.
 */
#include "cionodejoint.h"

void CioHoldJointNode(CioSmartPtr<ICioNode>& held, ICioNode* node)
{
    if (!node)
        return;
    node->SetJoint(1);
    held = node;
}

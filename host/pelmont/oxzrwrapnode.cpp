/*
 * Chooses a wrapper class for a core node by its Qt runtime type: the casts run in order, the
 * first match is built by oxZRCreate, and a node matching none becomes an OxZRProp.
 */
#include "oxzrwrapnode.h"

#include "oxbone.h"
#include "oxcamera.h"
#include "oxlight.h"
#include "oxskeleton.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenzone.h"
#include "oxzrbone.h"
#include "oxzrcamera.h"
#include "oxzrcreate.h"
#include "oxzrlight.h"
#include "oxzrprop.h"
#include "oxzrskeleton.h"

IOxZRNode* oxZRWrapNode(OxNode* node, IOxZRNode* parent, bool allowDeformers)
{
    if (!node)
        return nullptr;
    if (auto* light = qobject_cast<OxLight*>(node))
        return oxZRCreate<OxZRLight>(light, parent);
    if (auto* camera = qobject_cast<OxCamera*>(node))
        return oxZRCreate<OxZRCamera>(camera, parent);
    if (auto* skeleton = qobject_cast<OxSkeleton*>(node))
        return oxZRCreate<OxZRSkeleton>(skeleton, parent);
    if (auto* bone = qobject_cast<OxBone*>(node))
        return oxZRCreate<OxZRBone>(bone, parent);
    // With allowDeformers set, deformer parts that get this far are wrapped as props below.
    if (!allowDeformers &&
        (qobject_cast<OxWarpen*>(node) || qobject_cast<OxWarpenBase*>(node) || qobject_cast<OxWarpenZone*>(node)))
        return nullptr;
    return oxZRCreate<OxZRProp>(node, parent);
}

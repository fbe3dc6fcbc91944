#pragma once

#include "oxbone.h"
#include "oxskeleton.h"

// True for the nodes that make up a figure: its skeleton and its bones.
inline bool oxIsFigureNode(const OxNode* node)
{
    return qobject_cast<const OxBone*>(node) || qobject_cast<const OxSkeleton*>(node);
}

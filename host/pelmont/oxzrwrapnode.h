#pragma once

#include "ioxzr.h"

class OxNode;

// A new wrapper of the kind that fits `node`, as its node view, remembering
// `parent`; null for no node, and for a deformer part unless `allowDeformers`.
IOxZRNode* oxZRWrapNode(OxNode* node, IOxZRNode* parent, bool allowDeformers);

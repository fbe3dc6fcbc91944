#include "optwindnode.h"

OptWindNode::OptWindNode() {}

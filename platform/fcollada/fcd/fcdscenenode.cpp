/*
 * Registers the node's object type; its members are defined inline.
 */
#include "fcdscenenode.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDSceneNode, FCDEntity)

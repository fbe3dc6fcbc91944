#include "fcdphysicsmodel.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDPhysicsModel, FCDEntity)

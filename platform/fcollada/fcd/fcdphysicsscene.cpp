#include "fcdphysicsscene.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDPhysicsScene, FCDEntity)

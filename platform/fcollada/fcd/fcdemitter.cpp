#include "fcdemitter.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEmitter, FCDEntity)

#include "fcdcamera.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDCamera, FCDEntity)

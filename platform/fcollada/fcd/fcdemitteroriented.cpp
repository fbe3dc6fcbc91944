/*
 * Defines the object type of FCDEmitterOriented, with FCDEmitterObject as its parent type.
 */
#include "fcdemitteroriented.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEmitterOriented, FCDEmitterObject)

FCDEmitterOriented::FCDEmitterOriented(FCDocument* document) : FCDEmitterObject(document) {}

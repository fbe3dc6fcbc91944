/*
 * Defines the box shape's object type and starts its height at 1.
 */
#include "fcdboxposition.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDBoxPosition, FCDAreaPosition)

FCDBoxPosition::FCDBoxPosition(FCDocument* document) : FCDAreaPosition(document), m_height(this, 1.0f) {}

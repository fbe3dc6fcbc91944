/*
 * Defines the area shape's object type and starts both sides at 1.
 */
#include "fcdareaposition.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDAreaPosition, FCDPositionObject)

FCDAreaPosition::FCDAreaPosition(FCDocument* document) : FCDPositionObject(document), m_width(this, 1.0f), m_length(this, 1.0f) {}

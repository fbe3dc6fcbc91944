/*
 * Starts gravity at strength 1 with decay 0.
 */
#include "fcdforcegravity.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDForceGravity, FCDForceTyped)

FCDForceGravity::FCDForceGravity(FCDocument* document) : FCDForceTyped(document), m_strength(this, 1.0f), m_decay(this, 0.0f) {}

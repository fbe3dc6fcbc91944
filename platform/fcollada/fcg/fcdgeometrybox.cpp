/*
 * Registers the box's object type and hands the document to its base.
 */
#include "fcdgeometrybox.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryBox, FCDGeometryAnalytical)

FCDGeometryBox::FCDGeometryBox(FCDocument* document) : FCDGeometryAnalytical(document) {}

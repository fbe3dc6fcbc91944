/*
 * Defines the constructor and destructor where OxPolyShape is a complete type, which the
 * unique_ptr needs to delete it.
 */
#include "oxpz3geomitem.h"

#include "oxpolyshape.h"

OxPz3GeomItem::OxPz3GeomItem() = default;
OxPz3GeomItem::~OxPz3GeomItem() = default;

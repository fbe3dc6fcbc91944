/*
 * Pairs the element names "width", "length" and "height" with the box shape's own parameters for
 * the FASAnimatableChildren base.
 */
#include "fasboxposition.h"

#include "fcdboxposition.h"

FASBoxPosition::FASBoxPosition(FASImportDocument& importDocument, FCDBoxPosition* shape)
    : FASAnimatableChildren(importDocument), m_shape(shape)
{
}

std::vector<FASAnimatableChildren::Field> FASBoxPosition::Fields()
{
    return {{"width", m_shape->GetWidth()}, {"length", m_shape->GetLength()}, {"height", m_shape->GetHeight()}};
}

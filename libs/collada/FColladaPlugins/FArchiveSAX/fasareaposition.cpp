/*
 * Pairs the element names "width" and "length" with the area shape's own parameters for the
 * FASAnimatableChildren base.
 */
#include "fasareaposition.h"

#include "fcdareaposition.h"

FASAreaPosition::FASAreaPosition(FASImportDocument& importDocument, FCDAreaPosition* shape)
    : FASAnimatableChildren(importDocument), m_shape(shape)
{
}

std::vector<FASAnimatableChildren::Field> FASAreaPosition::Fields()
{
    return {{"width", m_shape->GetWidth()}, {"length", m_shape->GetLength()}};
}

/*
 * Swaps two materials on a shape in either direction; shared pointers keep the one that is off the
 * shape alive. Once the shape is deleted, both calls do nothing.
 */
#include "oxmaterialundoitem.h"

#include "oxmaterial.h"
#include "oxshape.h"

OxMaterialUndoItem::OxMaterialUndoItem(OxShape* shape, OxMaterial* material, OxMaterial* replacement)
    : m_shape(shape), m_material(material), m_replacement(replacement)
{
}

void OxMaterialUndoItem::undo()
{
    if (m_shape)
        m_shape->replaceMaterial(m_replacement.get(), m_material.get());
}

void OxMaterialUndoItem::redo()
{
    if (m_shape)
        m_shape->replaceMaterial(m_material.get(), m_replacement.get());
}

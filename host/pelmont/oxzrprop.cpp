/*
 * Adds a label, mesh and materials to what the node base answers, with the label text and the
 * shape picked at construction.
 */
#include "oxzrprop.h"

#include "oxnode.h"
#include "oxzrinterfacename.h"
#include "oxzrtext.h"

// The false asks for the geometry unrefined and without a reference, so a subdivision mesh yields
// no poly mesh.
OxZRProp::OxZRProp(OxNode* prop, IOxZRNode* parent)
    : OxZRNode(prop, parent), m_label(oxZRLabelOrName(prop->getLabel(), prop->getName())), m_geometry(*prop, false)
{
}

OxZRText OxZRProp::getLabel()
{
    return oxZRText(m_label);
}

IOxZRPolyMesh* OxZRProp::getPolyMesh()
{
    return m_geometry.wrapPolyMesh();
}

int OxZRProp::getNumMaterials()
{
    return m_geometry.numMaterials();
}

IOxZRMaterial* OxZRProp::getMaterial(int index)
{
    return m_geometry.wrapMaterial(index);
}

void OxZRProp::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRProp"))
        *out = static_cast<IOxZRProp*>(this);
    else
        OxZRNode::queryInterface(name, out);
}

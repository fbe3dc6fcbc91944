/*
 * Keeps a level control and the active facet set of a mesh in step, in both directions. A change
 * of the control runs levelChosen, which switches the mesh; a switch of the mesh runs
 * showActiveLevel, which moves the control. followGeometry moves the connections over whenever the
 * shape gets another mesh. Updates made from the mesh's side block the control's signals, so they
 * don't come back as a user's choice.
 */
#include "oxmrmshape.h"

#include "oxenumproperty.h"
#include "oxmaterial.h"
#include "oxscenekeys.h"

OxMRMShape::OxMRMShape(const QString& name) : OxPolyShape(name)
{
    m_control = new OxEnumProperty(OxSceneKeys::kLevelOfDetail, false, false);
    m_control->setLabel(QStringLiteral("Level of Detail"));
    m_control->setPath(OxSceneKeys::kGeneralGroup);
    addProperty(m_control);
    connect(m_control, &OxProperty::currentValueChanged, this, &OxMRMShape::levelChosen);
    connect(this, &OxShape::geomChanged, this, &OxMRMShape::followGeometry);
}

void OxMRMShape::followGeometry()
{
    OxMRMMesh* mesh = getMRMMesh();
    // With the same mesh the connections still stand, and making them again would run each slot
    // twice.
    if (mesh == m_mesh)
        return;
    for (const QMetaObject::Connection& connection : qAsConst(m_meshConnections))
        disconnect(connection);
    m_meshConnections.clear();
    m_mesh = mesh;
    if (mesh) {
        m_meshConnections << connect(mesh, &OxMRMMesh::facetSetsChanged, this, &OxMRMShape::updateLevelItems)
                          << connect(mesh, &OxMRMMesh::activeFacetSetChanged, this, &OxMRMShape::showActiveLevel);
    }
    updateLevelItems();
}

void OxMRMShape::updateLevelItems()
{
    // Without the blocker, emptying and refilling the list could reach levelChosen and switch the
    // mesh's level.
    const QSignalBlocker blocker(m_control);
    m_control->removeAllItems();
    for (int i = 0; m_mesh && i < m_mesh->getNumFacetSets(); ++i)
        m_control->addItem(m_mesh->getFacetSetName(i));
    m_control->setDefaultDoubleValue(0);
    // The stored value is set outright: one beyond the new items would read
    // clamped as the active level but stay stored as it was.
    m_control->setUndoState(QVariantList{double(activeLevel())});
}

int OxMRMShape::activeLevel() const
{
    return m_mesh ? m_mesh->getActiveFacetSetId() : 0;
}

void OxMRMShape::showActiveLevel()
{
    const int active = activeLevel();
    // After levelChosen has switched the mesh, the control already shows the level and nothing is
    // stored again.
    if (m_control->getValue() == active)
        return;
    const QSignalBlocker blocker(m_control);
    m_control->setUndoState(QVariantList{double(active)});
}

void OxMRMShape::levelChosen()
{
    // The mesh refuses an index that names no facet set; the control then goes back to the level
    // still active.
    if (m_mesh && !m_mesh->setActiveFacetSet(m_control->getValue()))
        showActiveLevel();
}

OxMRMShape* OxMRMShape::convertToMRM(OxPolyShape* shape)
{
    const OxPolyMesh* source = shape ? shape->getPolyMesh() : nullptr;
    if (!source)
        return nullptr;
    OxMRMMesh* mesh = OxMRMMesh::fromPolyMesh(*source);
    auto* converted = new OxMRMShape(shape->getName());
    converted->setLabel(shape->getLabel());
    converted->setMRMMesh(mesh);
    QList<OxMaterial*> materials;
    shape->getAllMaterials(materials);
    // The materials are handed over by pointer, not cloned here.
    for (OxMaterial* material : qAsConst(materials))
        converted->addMaterial(material);
    return converted;
}

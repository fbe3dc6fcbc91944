/*
 * Keeps a shape's mesh and material list, and passes on changes to either as signals. The mesh may
 * be shared, so callers that want to edit it go through getModifiableGeom, which separates it
 * first. Materials are held by reference and are also told which shapes use them, so each change
 * to the list pairs with shapeAdded or shapeRemoved. Loading goes through the same setters as
 * normal use, by way of setPointer.
 */
#include "oxshape.h"
#include "oxreaderror.h"

#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxmaterial.h"
#include "oxmaterialundoitem.h"
#include "oxoutfile.h"
#include "oxundostack.h"

OxShape::OxShape(const QString& name) : OxElement(name) {}

// The body runs before the members are destroyed, so the materials are still held while they are
// told.
OxShape::~OxShape()
{
    for (const OxTSharedPointer<OxMaterial>& material : qAsConst(m_materials))
        material->shapeRemoved(this);
}

void OxShape::setGeometry(OxVertexMesh* geometry)
{
    // Setting the same mesh again must not add a second connection, which would emit geomChanged
    // twice per change.
    if (geometry == m_geometry.get())
        return;
    // The old mesh may live on in another shape; without this its changes would still be announced
    // here.
    disconnect(m_geometryConnection);
    m_geometry.reset(geometry);
    if (geometry)
        m_geometryConnection = connect(geometry, &OxGeometry::geometryChanged, this, &OxShape::geomChanged);
    emit geomChanged();
}

OxVertexMesh* OxShape::getModifiableGeom(bool markChanged)
{
    // A count above one means another holder would see the edit, so this shape moves to a clone.
    // Pointers obtained earlier from getGeometry then refer to the old mesh, and callers must use
    // the returned one.
    if (m_geometry && m_geometry->getRefCount() > 1)
        setGeometry(m_geometry->clone());
    if (m_geometry && markChanged)
        m_geometry->markChanged();
    return m_geometry.get();
}

OxMaterial* OxShape::getMaterial(int index) const
{
    // An index out of range, including the -1 of a failed search, yields null; findMaterial relies
    // on this.
    return m_materials.value(index).get();
}

int OxShape::addMaterial(OxMaterial* material)
{
    return insertMaterial(material, -1);
}

int OxShape::insertMaterial(OxMaterial* material, int index)
{
    if (!material)
        return -1;
    // A material already listed keeps its place and the requested index is ignored, so the result
    // may differ from `index`.
    const int existing = findMaterialIndex(material);
    if (existing >= 0)
        return existing;
    // With three materials, index 3 appends, and -1 or 4 are turned into 3. Inserting before the
    // end shifts the later materials, while facets keep the indices they had.
    if (index < 0 || index > m_materials.size())
        index = m_materials.size();
    m_materials.insert(index, OxTSharedPointer<OxMaterial>(material));
    material->shapeAdded(this);
    emit materialListChanged();
    return index;
}

OxMaterial* OxShape::findMaterial(const QString& name) const
{
    return getMaterial(findMaterialIndex(name));
}

int OxShape::findMaterialIndex(const QString& name) const
{
    for (int i = 0; i < m_materials.size(); ++i)
        if (m_materials.at(i)->getName() == name)
            return i;
    return -1;
}

int OxShape::findMaterialIndex(const OxMaterial* material) const
{
    for (int i = 0; i < m_materials.size(); ++i)
        if (m_materials.at(i).get() == material)
            return i;
    return -1;
}

bool OxShape::replaceMaterial(OxMaterial* material, OxMaterial* replacement)
{
    const int index = findMaterialIndex(material);
    if (index < 0 || !replacement)
        return false;
    // Held until the undo record has it: the shape's reference may be the last.
    const OxTSharedPointer<OxMaterial> replaced = m_materials.at(index);
    material->shapeRemoved(this);
    m_materials[index] = OxTSharedPointer<OxMaterial>(replacement);
    replacement->shapeAdded(this);
    if (oxUndoStack && oxUndoStack->canPushItems())
        oxUndoStack->push(new OxMaterialUndoItem(this, material, replacement));
    emit materialListChanged();
    return true;
}

void OxShape::setMaterials(const QList<OxMaterial*>& materials)
{
    // The new references are taken before the old list is released, so a material in both lists
    // can't be lost in between.
    QList<OxTSharedPointer<OxMaterial>> held;
    for (OxMaterial* material : materials)
        held.append(OxTSharedPointer<OxMaterial>(material));
    if (held == m_materials)
        return;
    // Only real differences are reported: going from A,B to B,C tells A it was removed and C it
    // was added, and B hears nothing.
    for (const OxTSharedPointer<OxMaterial>& material : qAsConst(m_materials))
        if (!materials.contains(material.get()))
            material->shapeRemoved(this);
    // The search runs on the old list, so m_materials may be replaced only after this loop.
    for (const OxTSharedPointer<OxMaterial>& material : qAsConst(held))
        if (findMaterialIndex(material.get()) < 0)
            material->shapeAdded(this);
    m_materials = held;
    emit materialListChanged();
}

void OxShape::getAllMaterials(QList<OxMaterial*>& materials) const
{
    for (const OxTSharedPointer<OxMaterial>& material : m_materials)
        materials.append(material.get());
}

void OxShape::save(OxOutFile* file)
{
    OxElement::save(file);
    file->writePointerSection(SectionGeometry, m_geometry.get(), 0);
    file->startSection(SectionMaterials);
    for (int i = 0; i < m_materials.size(); ++i)
        file->writePointer(m_materials.at(i).get(), short(i));
    file->endSection();
}

bool OxShape::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionGeometry:
    case SectionMaterials:
        // Only the references are read here; the objects are put in place by setPointer.
        file->readPointers();
        return true;
    default:
        return OxElement::loadSection(file, id);
    }
}

void OxShape::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    switch (id) {
    case SectionGeometry:
        setGeometry(OxAssertCast<OxVertexMesh>(object));
        break;
    case SectionMaterials:
        // insertMaterial would silently drop a null, and the later materials would move down one
        // place and no longer match the facets' indices.
        if (!object)
            throw OxReadError(QStringLiteral("Shape %1 lists a missing material").arg(getName()));
        addMaterial(OxAssertCast<OxMaterial>(object));
        break;
    default:
        OxElement::setPointer(file, id, index, object);
    }
}

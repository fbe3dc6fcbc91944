/*
 * Writes the cloth engine's vertex positions into a garment's mesh at each enabled evaluation, and
 * stores them in files. setEngineVertices lends the array that apply and save read, while enable,
 * disable and forceEnable set the switch that apply obeys. Loaded positions wait in
 * m_savedPositions until restoreSavedVertices runs with an engine array set. m_hasDrape follows
 * the last evaluation, and save and postLoadFile go by it.
 */
#include "ocomodifier.h"

#include "cmesh3d.h"
#include "oco.h"
#include "optclothmesh.h"
#include "oxinfile.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxshape.h"

#include <algorithm>

OCOModifier::OCOModifier() : OxModifier(QStringLiteral("OCOModifier"))
{
    setLabel(QStringLiteral("OCOModifier"));
}

unsigned int OCOModifier::apply(OxVertexMesh& mesh, const OxNode& node, OxTime time) const
{
    if (!m_enabled) {
        // Emitting a signal needs a non-const object, hence the cast in this const method. The
        // signal goes out at each disabled evaluation, even when no drape was held.
        emit const_cast<OCOModifier*>(this)->drapeCleared();
        m_hasDrape = false;
        return 0;
    }
    // Engine positions are in world space: for a node moved by 10 along x, a vertex at 12 is
    // stored as 2, and the node's transform brings it back to 12.
    const OxMatrix3 toNode = node.getWSTransform(time).inverse();
    OxVec3* vertices = mesh.getVerticesPtr();
    // The smaller count keeps the loop inside both arrays; without an engine array no vertex is
    // overwritten here.
    const int count = m_engineVertices ? std::min(m_engineVertexCount, mesh.getNumVertices()) : 0;
    for (int i = 0; i < count; ++i) {
        const float* p = m_engineVertices[i].position;
        vertices[i] = toNode * OxVec3(p[0], p[1], p[2]);
    }
    placeAddedVertices(mesh, node);
    m_hasDrape = true;
    // A forced enable holds off disable only until one evaluation has used it.
    m_forced = false;
    return 0;
}

// The stitch and button vertices the cloth mesh appended after its own.
void OCOModifier::placeAddedVertices(OxVertexMesh& mesh, const OxNode& node) const
{
    if (!node.inherits("OCO") || !node.getObject() || !node.getObject()->getCurrentShape())
        return;
    const auto* cloth = qobject_cast<const OptClothMesh*>(node.getObject()->getCurrentShape()->getGeometry());
    if (!cloth)
        return;
    const int base = cloth->getBaseVertexCount();
    const QVector<OxVec3>& added = cloth->getAddedVertices();
    const int n = mesh.getNumVertices();
    // The counts must add up exactly: a base of 100 with 4 added vertices needs a mesh of 104. Any
    // other mesh is left as it is, since the indices would not fit it.
    if (n != base + added.size() || base >= n || base < 0)
        return;
    OxVec3* vertices = mesh.getVerticesPtr();
    const OxVec3 origin = node.getOrigin();
    for (int i = 0; i < added.size() && base + i < n; ++i)
        vertices[base + i] = added.at(i) - origin;
}

void OCOModifier::setEngineVertices(CVertex3d* vertices, int count)
{
    m_engineVertices = vertices;
    // A null array or a negative count becomes 0, so loops over the count need no further check.
    m_engineVertexCount = vertices ? std::max(0, count) : 0;
}

void OCOModifier::restoreSavedVertices()
{
    if (m_savedPositions.isEmpty() || !m_engineVertices)
        return;
    // Three floats make one vertex, so 300 saved floats cover 100 vertices; engine vertices past
    // the shorter of the two keep their positions.
    const int count = std::min(m_engineVertexCount, m_savedPositions.size() / 3);
    for (int i = 0; i < count; ++i)
        std::copy_n(m_savedPositions.constData() + 3 * i, 3, m_engineVertices[i].position);
}

void OCOModifier::enable()
{
    m_enabled = true;
    emit modifierChanged();
}

void OCOModifier::disable()
{
    if (m_forced)
        return;
    m_enabled = false;
    if (OCO* garment = getGarment())
        garment->setDrapeGeometry(false);
    emit modifierChanged();
}

void OCOModifier::forceEnable()
{
    m_forced = true;
    m_enabled = true;
    emit modifierChanged();
}

OCO* OCOModifier::getGarment() const
{
    // The modifier's parent is the object, and the object's parent is the node.
    OxElement* object = getElementParent();
    if (!object || !object->inherits("OxObject"))
        return nullptr;
    return qobject_cast<OCO*>(object->getElementParent());
}

void OCOModifier::save(OxOutFile* file)
{
    file->writeBoolSection(SectionHasDrape, m_hasDrape);
    QVector<float> positions(3 * (m_engineVertices ? m_engineVertexCount : 0));
    for (int i = 0; i < positions.size() / 3; ++i)
        std::copy_n(m_engineVertices[i].position, 3, positions.data() + 3 * i);
    if (m_hasDrape && !positions.isEmpty()) {
        file->startSection(SectionPositions);
        file->writeFloats(positions.constData(), positions.size());
        file->endSection();
    }
    OxModifier::save(file);
}

bool OCOModifier::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionPositions: {
        QVector<float> positions(file->readArraySize());
        file->readFloats(positions.data(), positions.size());
        m_savedPositions = positions;
        return true;
    }
    case SectionHasDrape:
        m_hasDrape = file->readBool();
        return true;
    default:
        return OxModifier::loadSection(file, id);
    }
}

void OCOModifier::postLoadFile(OxInFile* file)
{
    // The flag read from the file decides whether the garment comes back with its drape switched
    // on and its drape geometry shown.
    if (m_hasDrape) {
        m_enabled = true;
        emit modifierChanged();
        if (OCO* garment = getGarment())
            garment->setDrapeGeometry(true);
    } else {
        disable();
    }
    OxModifier::postLoadFile(file);
}

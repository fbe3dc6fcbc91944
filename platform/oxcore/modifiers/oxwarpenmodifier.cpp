/*
 * Pulls the vertices of a mesh by its deformer's displacement times a value channel. It also keeps
 * itself on the deformer's list, which holds plain pointers: setWarpen and objectChanged both go
 * through updateListing, and the destructor takes the modifier off. The deformer is held by
 * guarded pointers, so it may be destroyed first.
 */
#include "oxwarpenmodifier.h"

#include "oxassertcast.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxmatrix3.h"
#include "oxnode.h"
#include "oxoutfile.h"
#include "oxscenekeys.h"
#include "oxvertexmesh.h"
#include "oxwarpen.h"

namespace {
// The first modifier gets 1. Serials aren't written by save; a loaded modifier gets a new one when
// it is constructed.
quint64 s_lastSerial = 0;
}

// The deformer is only remembered here; it lists the modifier once updateListing finds it on an
// object.
OxWarpenModifier::OxWarpenModifier(OxWarpen* warpen) : m_warpen(warpen), m_serial(++s_lastSerial)
{
    m_value = new OxFloatProperty(OxSceneKeys::kMorphValue, true, false, 1.0f);
    m_value->setLabel(QStringLiteral("Value"));
    addProperty(m_value);
}

OxWarpenModifier::~OxWarpenModifier()
{
    if (m_listedBy)
        m_listedBy->removeReferringModifier(this);
}

void OxWarpenModifier::setWarpen(OxWarpen* warpen)
{
    m_warpen = warpen;
    updateListing();
}

void OxWarpenModifier::objectChanged()
{
    updateListing();
}

// Compares where the modifier should be listed with where it is, so repeated calls add no
// duplicates. m_listedBy is kept apart from m_warpen because setWarpen has already replaced
// m_warpen when the old deformer must be told.
void OxWarpenModifier::updateListing()
{
    OxWarpen* listing = getObject() ? m_warpen.data() : nullptr;
    if (listing == m_listedBy)
        return;
    if (m_listedBy)
        m_listedBy->removeReferringModifier(this);
    m_listedBy = listing;
    if (listing)
        listing->addReferringModifier(this);
}

unsigned int OxWarpenModifier::apply(OxVertexMesh& mesh, const OxNode& node, OxTime time) const
{
    const float value = m_value->getValue(time);
    // A value of 0 would move nothing, so the matrix work is skipped.
    if (!m_warpen || value == 0.0f)
        return 0;
    // The mesh is in the node's rest space and the deformer measures in world
    // space: each vertex is pulled where the node puts it and carried back.
    const OxMatrix3 toWorld = node.getWSTransform(time);
    const OxMatrix3 toRest = toWorld.inverse();
    OxVec3* vertices = mesh.getVerticesPtr();
    for (int i = 0; i < mesh.getNumVertices(); ++i) {
        const OxVec3 world = toWorld * vertices[i];
        // The distance is measured at the vertex's world position before the pull. Under a node
        // scaled by 2, a world pull of 4 at a value of 0.5 is 2 in world space and 1 in the mesh.
        vertices[i] = toRest * (world + m_warpen->displacementAt(world, time) * value);
    }
    return 0;
}

void OxWarpenModifier::save(OxOutFile* file)
{
    OxModifier::save(file);
    file->writePointerSection(SectionWarpen, m_warpen, 0);
}

bool OxWarpenModifier::loadSection(OxInFile* file, short id)
{
    if (id != SectionWarpen)
        return OxModifier::loadSection(file, id);
    file->readPointer();
    return true;
}

void OxWarpenModifier::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionWarpen)
        setWarpen(OxAssertCast<OxWarpen>(object));
    else
        OxModifier::setPointer(file, id, index, object);
}

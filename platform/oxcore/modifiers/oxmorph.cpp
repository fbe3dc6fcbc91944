/*
 * Adds stored per-vertex deltas, scaled by the value channel, to a mesh. Applying, undoing and
 * applying in a posed frame all end in applyTurned, which differs only by the sign of the value
 * and a rotation of the deltas. The deltas can be replaced at any time through setDeltas, which
 * the constructor and both loading paths use too.
 */
#include "oxmorph.h"
#include "oxreaderror.h"

#include "oxassertcast.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxmorphdeltas.h"
#include "oxoutfile.h"
#include "oxquat.h"
#include "oxscenekeys.h"
#include "oxvertexmesh.h"

OxMorph::OxMorph(OxMorphDeltas* deltas)
{
    m_value = new OxFloatProperty(OxSceneKeys::kMorphValue, true, false, 0.0f);
    m_value->setLabel(QStringLiteral("Value"));
    m_value->setPath(OxSceneKeys::kMorphGroup);
    m_value->setMinMax(-1.0f, 1.0f);
    m_value->setSensitivity(0.01f);
    addProperty(m_value);
    // An empty set stands in for null, and setDeltas ignores null, so m_deltas can be used
    // elsewhere without a check.
    setDeltas(deltas ? deltas : new OxMorphDeltas);
}

OxMorph::~OxMorph() = default;

void OxMorph::setDeltas(OxMorphDeltas* deltas)
{
    if (!deltas || deltas == m_deltas)
        return;
    // Drops the link to the previous deltas first; otherwise their later edits could still signal
    // a change of this morph.
    disconnect(m_deltasConnection);
    m_deltas.reset(deltas);
    m_deltasConnection = connect(deltas, &OxMorphDeltas::deltasEdited, this, [this] {
        emit deltasChanged();
        emit modifierChanged();
    });
    emit deltasChanged();
    emit modifierChanged();
}

unsigned int OxMorph::apply(OxVertexMesh& mesh, const OxNode&, OxTime time) const
{
    return applyTurned(mesh, time, OxQuat());
}

unsigned int OxMorph::applyInverse(OxVertexMesh& mesh, const OxNode&, OxTime time) const
{
    return applyTurned(mesh, time, OxQuat(), true);
}

unsigned int OxMorph::applyTurned(OxVertexMesh& mesh, OxTime time, const OxQuat& turn, bool reverse) const
{
    // Undoing adds the same deltas with the opposite sign: at value 0.5 a delta of (0, 2, 0) adds
    // (0, 1, 0), and the reverse takes it away again.
    const float value = reverse ? -m_value->getValue(time) : m_value->getValue(time);
    // Comes before the fit check, so a morph without effect reports 0 on a mesh of any size.
    if (value == 0.0f || !m_deltas->hasDeltas())
        return 0;
    const int vertexCount = mesh.getNumVertices();
    // A count of 0 in the deltas skips this comparison; the index test in the loop then keeps
    // writes within the mesh.
    if (m_deltas->getVertCount() > 0 && m_deltas->getVertCount() != vertexCount)
        return 1;
    // Skips the rotation for the plain rest-space case, where the deltas are used exactly as
    // stored.
    const bool turned = turn != OxQuat();
    OxVec3* vertices = mesh.getVerticesPtr();
    const QVector<int>& indices = m_deltas->getVertexIndices();
    const QVector<OxVec3>& deltas = m_deltas->getDeltaVectors();
    // Only listed vertices move, and an index that is listed twice receives both deltas.
    for (int i = 0; i < indices.size(); ++i)
        if (indices.at(i) < vertexCount)
            vertices[indices.at(i)] += (turned ? turn.multVec(deltas.at(i)) : deltas.at(i)) * value;
    return 0;
}

void OxMorph::save(OxOutFile* file)
{
    OxModifier::save(file);
    file->writePointerSection(SectionSharedDeltas, m_deltas.get(), 0);
}

bool OxMorph::loadSection(OxInFile* file, short id)
{
    // The reference is only read here; the deltas themselves arrive through setPointer under the
    // same section id.
    if (id == SectionSharedDeltas) {
        file->readPointer();
        return true;
    }
    if (id != SectionMorphDeltas)
        return OxModifier::loadSection(file, id);
    OxBase* loaded = file->readObject(m_deltas.get());
    // Getting the same object back means the current deltas were kept, so there is nothing to
    // replace.
    if (loaded != m_deltas.get()) {
        auto* deltas = qobject_cast<OxMorphDeltas*>(loaded);
        if (!deltas) {
            // The rejected object has not been handed to m_deltas, so it is deleted before the
            // throw; a null result passes through here as well, where delete does nothing.
            delete loaded;
            throw OxReadError(QStringLiteral("The deltas of morph %1 are not morph deltas").arg(getName()));
        }
        setDeltas(deltas);
    }
    return true;
}

void OxMorph::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionSharedDeltas) {
        OxModifier::setPointer(file, id, index, object);
        return;
    }
    // A null must be stopped here, because setDeltas would ignore it and the morph would silently
    // keep its old deltas.
    auto* deltas = OxAssertCast<OxMorphDeltas>(object);
    if (!deltas)
        throw OxReadError(QStringLiteral("Morph %1 refers to no deltas").arg(getName()));
    setDeltas(deltas);
}

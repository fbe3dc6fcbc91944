#include "oxmorph.h"
#include "oxreaderror.h"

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
    setDeltas(deltas ? deltas : new OxMorphDeltas);
}

OxMorph::~OxMorph()
{
    delete m_deltas;
}

void OxMorph::setDeltas(OxMorphDeltas* deltas)
{
    if (!deltas || deltas == m_deltas)
        return;
    delete m_deltas;
    m_deltas = deltas;
    deltas->setParent(this);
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
    const float value = reverse ? -m_value->getValue(time) : m_value->getValue(time);
    if (value == 0.0f || !m_deltas->hasDeltas())
        return 0;
    const int vertexCount = mesh.getNumVertices();
    if (m_deltas->getVertCount() > 0 && m_deltas->getVertCount() != vertexCount)
        return 1;
    const bool turned = turn != OxQuat();
    OxVec3* vertices = mesh.getVerticesPtr();
    const QVector<int>& indices = m_deltas->getVertexIndices();
    const QVector<OxVec3>& deltas = m_deltas->getDeltaVectors();
    for (int i = 0; i < indices.size(); ++i)
        if (indices.at(i) < vertexCount)
            vertices[indices.at(i)] += (turned ? turn.multVec(deltas.at(i)) : deltas.at(i)) * value;
    return 0;
}

void OxMorph::save(OxOutFile* file)
{
    OxModifier::save(file);
    file->startSection(SectionMorphDeltas);
    file->writeObject(m_deltas);
    file->endSection();
}

bool OxMorph::loadSection(OxInFile* file, short id)
{
    if (id != SectionMorphDeltas)
        return OxModifier::loadSection(file, id);
    OxBase* loaded = file->readObject(m_deltas);
    if (loaded != m_deltas) {
        auto* deltas = qobject_cast<OxMorphDeltas*>(loaded);
        if (!deltas) {
            delete loaded;
            throw OxReadError(QStringLiteral("The deltas of morph %1 are not morph deltas").arg(getName()));
        }
        setDeltas(deltas);
    }
    return true;
}

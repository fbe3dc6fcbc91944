/*
 * Writes an object's morphs as targets of a morph accumulator. For each accepted morph the deltas
 * are loaded if needed, a target is created with a starting weight, its id and owner are recorded
 * in the exporter's shared data, and the deltas are copied over. Where weights are animated, keys
 * sampled at the scene's time step follow.
 */
#include "oxcolladamorphexport.h"

#include "oxcolladaanimationrange.h"
#include "oxcolladatext.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxvertexmesh.h"

#include <QVector>

namespace {

// Keeps deltas that were not in use loaded for one morph's step, however the step ends.
class DeltasInUse {
public:
    // Deltas that are already loaded leave the member null, so the destructor does not unload data
    // that was in use before. The pointer passed in must not be null.
    explicit DeltasInUse(OxMorphDeltas* deltas) : m_deltas(deltas->hasDeltas() ? nullptr : deltas)
    {
        if (m_deltas)
            m_deltas->loadDeltas();
    }
    ~DeltasInUse()
    {
        if (m_deltas)
            m_deltas->unLoadDeltas();
    }
    // A copy would unload the same deltas a second time.
    DeltasInUse(const DeltasInUse&) = delete;
    DeltasInUse& operator=(const DeltasInUse&) = delete;

private:
    OxMorphDeltas* m_deltas;
};

} // namespace

bool OxColladaMorphExport::exportMorphs(OxShape* shape, OxObject* object, OxElement* owner, ICioMorphAccumulator* accumulator,
                                        const QString& suffix)
{
    // No shape means nothing to export, which counts as success; a missing object or accumulator
    // is a failure.
    if (!shape)
        return true;
    if (!object || !accumulator)
        return false;
    const int vertexCount = shape->getGeometry() ? shape->getGeometry()->getNumVertices() : 0;
    accumulator->SetVertexCount(vertexCount);
    const bool keyWeights = !d.options.sparseMorphs && d.options.animateMorphs;
    QListIterator<OxModifier*> modifiers = object->modifierIterator();
    while (modifiers.hasNext()) {
        auto* morph = qobject_cast<OxMorph*>(modifiers.next());
        if (!morph || (d.options.useModifierLists && !d.morphSet.contains(morph)))
            continue;
        OxMorphDeltas* deltas = morph->getDeltas();
        if (!deltas)
            continue;
        const DeltasInUse inUse(deltas);
        const int deltaVertexCount = deltas->getVertCount();
        // Deltas made for another vertex count would move the wrong vertices: a morph for 5000
        // vertices is skipped on a mesh of 4800. Counts of 1 or less are not taken as a mismatch.
        if (deltaVertexCount > 1 && deltaVertexCount != vertexCount)
            continue;
        OxFloatProperty* channel = morph->getValueChannel();
        // With keyed weights the base value is taken at time 0; otherwise the weight at the
        // scene's current time is what the target keeps.
        const int time = keyWeights || !oxScene ? 0 : oxScene->getTime();
        const float weight = channel ? channel->getValue(time) : 0.0f;
        // Both parts are filled in by one call, so a "%2" inside a morph name is not taken for a
        // placeholder. Morph "Smile" with suffix "head" gives "Smile-head".
        const QString id = QStringLiteral("%1-%2").arg(morph->getName(), suffix);
        CioSmartPtr<ICioMorphTarget> target;
        if (accumulator->AddTarget(OxColladaText::name(id).constData(), OxColladaText::name(morph->getName()).constData(),
                                   target.Slot(), weight, deltaVertexCount) != CIO_OK ||
            !target)
            return false;
        // The id is read back from the target, so the record holds what the document really uses.
        d.morphTargetIds.insert(morph, OxColladaText::fromName(target->GetId()));
        d.morphOwners.insert(morph, owner);
        if (!setTargetDeltas(deltas, target.Get()))
            return false;
        int start = 0, end = 0;
        if (keyWeights && OxColladaAnimationRange::getAnimationRange(channel, &start, &end))
            keyMorphWeight(target.Get(), channel, start, end, nullptr);
    }
    return true;
}

bool OxColladaMorphExport::setTargetDeltas(const OxMorphDeltas* deltas, ICioMorphTarget* target)
{
    if (!deltas || !target)
        return false;
    const int count = deltas->getNumDeltas();
    // A morph without deltas is valid and leaves its target empty.
    if (count < 1)
        return true;
    QVector<float> values;
    values.reserve(3 * count);
    // Vectors are flattened to x, y, z in the order of the vertex indices, so entry i of the
    // indices belongs to values 3i to 3i + 2.
    for (const OxVec3& delta : deltas->getDeltaVectors())
        values << delta.x << delta.y << delta.z;
    return target->SetDeltas(count, deltas->getVertexIndices().constData(), values.constData());
}

void OxColladaMorphExport::keyMorphWeight(ICioMorphTarget* target, OxFloatProperty* channel, int start, int end,
                                          OxFloatProperty* factor)
{
    if (!target || !channel)
        return;
    // A missing scene or a step of 0 falls back to 1, which keeps the divisions defined and the
    // loop moving.
    const int step = oxScene && oxScene->getTimeStep() > 0 ? oxScene->getTimeStep() : 1;
    const int first = (start / step) * step;
    // The range is widened to whole steps so that the keys cover it: with step 160, a range of 250
    // to 1000 becomes 160 to 1120 and gives seven keys.
    const int last = (end / step) * step + (end % step > 0 ? step : 0);
    for (int time = first; time <= last; time += step) {
        float weight = channel->getValue(time);
        // The factor is sampled at the same time as the weight; null leaves the weight unscaled.
        if (factor)
            weight *= factor->getValue(time);
        target->AddKey(0, float(time / OxColladaAnimationRange::kTicksPerSecond), weight, nullptr);
    }
}

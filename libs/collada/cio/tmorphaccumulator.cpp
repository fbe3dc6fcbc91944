/*
 * Gathers morph targets, joins the targets of meshes that follow one another in one vertex range,
 * and writes the result to a morph. Append shifts delta indices by the vertices counted so far, so
 * meshes must be appended in the order of their vertices in the merged mesh. WriteTo makes one
 * geometry per target, sparse or complete according to the method. The name map changes direction
 * on the way: while merging it leads from a target's id to the name it came in with, after a
 * successful WriteTo from that name to the id of the written geometry.
 */
#include "tmorphaccumulator.h"

#include "fcdcontroller.h"
#include "fcdmorphcontroller.h"
#include "tmorphtarget.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Source name of a merged target when neither a mapped name nor an id is known.
const char* const kCioFallbackMorphName = "morph";

// Calls add(interpolation, input, output, extra) for each weight key of the target, in order.
template <class AddKey> void cioForEachWeightKey(ICioMorphTarget* target, AddKey add)
{
    for (int k = 0; k < target->GetKeyCount(); ++k) {
        int interpolation = 0;
        float input = 0.0f, output = 0.0f;
        // Lives for one pass of the loop, so add must copy what it wants to keep of extra.
        float extra[TMorphTarget::kKeyExtraCount] = {};
        if (target->GetKey(k, &interpolation, &input, &output, extra))
            add(interpolation, input, output, extra);
    }
}

// The morph's own count leaves out the targets added since it was attached;
// the kit's controller counts them all.
int cioMorphTargetCount(ICioMorph* morph)
{
    void* native = morph->GetNativeObject();
    // A null native object, or one that is no controller with a morph, falls back to the morph's
    // own count.
    FCDController* controller = native ? FUDynamicCast<FCDController>(static_cast<FUObject*>(native)) : nullptr;
    FCDMorphController* kit = controller ? controller->GetMorphController() : nullptr;
    return kit ? int(kit->GetTargetCount()) : morph->GetTargetCount();
}

} // namespace

TMorphAccumulator::TMorphAccumulator(ICioDocument* document) : m_document(document) {}

TMorphAccumulator::~TMorphAccumulator() = default;

unsigned long TMorphAccumulator::SetMethod(int method)
{
    m_method = method;
    return CIO_OK;
}

// The id given is only a wish: the TMorphTarget constructor makes it unique, so callers must read
// the final one from the target's GetId. The total vertex count is not touched; SetVertexCount and
// Append are what change it.
unsigned long TMorphAccumulator::AddTarget(const char* id, const char* name, ICioMorphTarget** target, float weight,
                                           int vertexCount)
{
    // Without a document no id can be made unique.
    if (!id || !m_document)
        return CIO_E_NULL_POINTER;
    CioSmartPtr<ICioMorphTarget> made(new TMorphTarget(m_document, id, name));
    appendTarget(made, weight, vertexCount);
    if (target)
        CioHandOut(target, made.Get());
    return CIO_OK;
}

// The total is also the offset for the next Append. While it is 0, Append treats the other
// accumulator as the first mesh and takes its targets unmerged.
unsigned long TMorphAccumulator::SetVertexCount(int count)
{
    if (count < 0)
        return CIO_E_NULL_POINTER;
    m_vertexCount = count;
    return CIO_OK;
}

bool TMorphAccumulator::Append(ICioMorphAccumulator* other)
{
    if (!other)
        return false;
    const int otherVertexCount = other->GetVertexCount();
    // An accumulator without vertices adds nothing, not even its targets, and this still counts as
    // success.
    if (otherVertexCount < 1)
        return true;
    const int offset = m_vertexCount;
    // Counted first, so that appending this accumulator to itself takes its original targets once.
    const int count = other->GetTargetCount();
    for (int i = 0; i < count; ++i) {
        // The first mesh needs no shift, so its target objects are shared rather than copied and
        // get no name mapping. A later one is shifted: with 100 vertices here and 50 in the other,
        // its delta index 7 becomes 107 and the total 150.
        if (offset == 0)
            appendTarget(other->GetTarget(i), other->GetTargetWeight(i), other->GetTargetVertexCount(i));
        else
            mergeTarget(other, i, offset);
    }
    m_vertexCount += otherVertexCount;
    return true;
}

// Adds to all three arrays together, because a target, its weight and its vertex count are found
// by the same index.
void TMorphAccumulator::appendTarget(ICioMorphTarget* target, float weight, int vertexCount)
{
    m_targets.Add(target);
    m_weights.Add(weight);
    m_vertexCounts.Add(vertexCount);
}

void TMorphAccumulator::mergeTarget(ICioMorphAccumulator* other, int index, int offset)
{
    CioSmartPtr<ICioMorphTarget> target(other->GetTarget(index));
    // If the other accumulator was itself merged, its map still knows the name the target first
    // came in with, and that name is carried on through further merges.
    const char* source = other->GetMappedName(target->GetId());
    if (!source)
        source = target->GetId();
    const std::string sourceName = source && *source ? source : kCioFallbackMorphName;

    CioSmartPtr<ICioMorphTarget> merged;
    // A target found by name takes in the new deltas but keeps its id and default weight. Without
    // a match, AddTarget below makes an empty target to receive them.
    if (m_combineByName)
        FindTarget(target->GetName(), merged.Slot());
    if (!merged && AddTarget(sourceName.c_str(), target->GetName(), merged.Slot(), other->GetTargetWeight(index),
                             other->GetTargetVertexCount(index)) != CIO_OK)
        return;
    // An existing entry stays, so a target merged from several meshes remains mapped to the first
    // name.
    m_nameMap.emplace(merged->GetId(), sourceName);

    // Read before adding: the target may be the merged one itself.
    const int deltaCount = target->GetDeltaCount();
    const std::vector<int> indices(target->GetDeltaIndices(), target->GetDeltaIndices() + (deltaCount > 0 ? deltaCount : 0));
    const float* xyz = target->GetDeltaPositions();
    const std::vector<float> positions(xyz, xyz + 3 * indices.size());
    merged->AddDeltas(int(indices.size()), indices.data(), positions.data(), offset);
    // The first mesh with weight keys supplies them; later ones do not add theirs. If both
    // pointers are the same object, the second test fails as well, which keeps the loop from
    // walking a key array while it grows.
    if (target->GetKeyCount() > 0 && merged->GetKeyCount() == 0)
        cioForEachWeightKey(target.Get(), [&merged](int interpolation, float input, float output, const float* extra) {
            merged->AddKey(interpolation, input, output, extra);
        });
}

int TMorphAccumulator::GetVertexCount()
{
    return m_vertexCount;
}

int TMorphAccumulator::GetTargetCount()
{
    return m_targets.GetCount();
}

ICioMorphTarget* TMorphAccumulator::GetTarget(int index)
{
    return m_targets[index];
}

float TMorphAccumulator::GetTargetWeight(int index)
{
    return m_weights[index];
}

int TMorphAccumulator::GetTargetVertexCount(int index)
{
    if (index < 0 || index >= m_vertexCounts.GetCount())
        return -1;
    return m_vertexCounts[index];
}

bool TMorphAccumulator::WriteTo(ICioMorph* morph)
{
    if (!morph)
        return false;
    // Method 1 stays 1 and every other value is written as 0. This happens before the checks
    // below, so the morph's method can change even when false is returned.
    morph->SetMethod(m_method == 1 ? 1 : 0);
    ICioDocument* document = morph->GetDocument();
    if (!document)
        return false;
    CioSmartPtr<ICioGeometry> base(morph->GetBase());
    if (!base || !base->GetPositions())
        return false;
    // Taken before the loop adds anything, since the animation of a new target is looked up behind
    // the targets the morph already had.
    const int firstTarget = cioMorphTargetCount(morph);
    NameMap written;
    for (int i = 0; i < m_targets.GetCount(); ++i) {
        if (!writeTarget(morph, document, base, i, firstTarget, written))
            return false;
    }
    // Replaced only after all targets are written, because writeTarget still reads the old
    // direction of the map. Targets added before a failure stay in the morph.
    m_nameMap = written;
    return true;
}

bool TMorphAccumulator::writeTarget(ICioMorph* morph, ICioDocument* document, ICioGeometry* base, int index, int firstTarget,
                                    NameMap& written)
{
    ICioMorphTarget* target = m_targets[index];
    CioSmartPtr<ICioGeometry> geometry;
    if (document->CreateGeometry(target->GetId(), geometry.Slot()) != CIO_OK || !geometry)
        return false;
    const char* mapped = GetMappedName(target->GetId());
    // With two targets of the same source name, the first written geometry keeps the entry.
    written.emplace(mapped ? mapped : target->GetId(), geometry->GetId());

    // The sparse form stores just the deltas and their vertex indices; weight keys are written
    // only for complete targets, further down.
    if (m_method == 1) {
        geometry->SetName(target->GetName());
        CioSmartPtr<ICioIntSource> indices;
        const std::string indicesName = std::string(target->GetId()) + "-indices";
        if (morph->AddSparseTarget(geometry, indicesName.c_str(), indices.Slot(), m_weights[index], m_vertexCounts[index]) !=
            CIO_OK)
            return false;
        return target->WriteSparse(geometry, indices);
    }
    if (!target->WriteComplete(geometry, base) || morph->AddTarget(geometry, m_weights[index]) != CIO_OK)
        return false;
    if (target->GetKeyCount() < 1)
        return true;
    CioSmartPtr<ICioAnimatedParameter> weight;
    // With 2 targets in the morph beforehand, the accumulated target 1 is number 3. This holds
    // because WriteTo stops at the first target that fails. A missing animation is no failure, as
    // the target itself is already written.
    if (!morph->GetTargetWeightAnimation(firstTarget + index, weight.Slot()) || !weight)
        return true;
    ICioAnimationCurve* curve = weight->GetCurve(0);
    if (curve) {
        cioForEachWeightKey(target, [curve](int interpolation, float input, float output, const float* extra) {
            curve->AddKey(interpolation, input, output, extra);
        });
    }
    return true;
}

const char* TMorphAccumulator::GetMappedName(const char* key)
{
    if (!key)
        return nullptr;
    // The returned pointer belongs to the map entry and is valid until WriteTo replaces the map or
    // the accumulator is destroyed.
    const NameMap::const_iterator found = m_nameMap.find(key);
    return found == m_nameMap.end() ? nullptr : found->second.c_str();
}

bool TMorphAccumulator::GetCombineByName()
{
    return m_combineByName;
}

void TMorphAccumulator::SetCombineByName(bool combine)
{
    m_combineByName = combine;
}

void TMorphAccumulator::FindTarget(const char* name, ICioMorphTarget** target)
{
    if (!target)
        return;
    ICioMorphTarget* found = nullptr;
    for (int i = 0; name && !found && i < m_targets.GetCount(); ++i) {
        // TMorphTarget keeps a missing name as an empty string, so unnamed targets match one
        // another here.
        if (std::strcmp(m_targets[i]->GetName(), name) == 0)
            found = m_targets[i];
    }
    CioHandOut(target, found);
}

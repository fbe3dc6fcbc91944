/*
 * Holds one morph target as a list of vertex offsets and, separately, the keys of its weight
 * animation. A delta is a vertex index plus three floats at the same position in a second array,
 * so methods that change one array change the other as well. WriteSparse passes both arrays on as
 * they are, while WriteComplete adds the offsets to the base positions and writes every vertex.
 */
#include "tmorphtarget.h"

#include "ciokitof.h"
#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrysource.h"

#include <algorithm>
#include <climits>
#include <new>
#include <vector>

namespace {

FCDGeometryMesh* targetKitMesh(ICioGeometry* geometry)
{
    auto* kit = CioKitOf<FCDGeometry>(geometry);
    return kit ? kit->GetMesh() : nullptr;
}

// Gives the target the base's sources and primitive sets, so that readers
// that build a target's mesh from its own faces find them; the sources'
// ids take the target's id where they had the base's.
void copyBaseMesh(ICioGeometry* target, ICioGeometry* base)
{
    FCDGeometryMesh* from = targetKitMesh(base);
    FCDGeometryMesh* to = targetKitMesh(target);
    // Copies only from a base that has polygons and only into a target mesh without sources, so
    // data already in the target is not overwritten.
    if (!from || !to || from->GetPolygonsCount() == 0 || to->GetSourceCount() > 0)
        return;
    to->CopyFrom(*from);
    const std::string baseId = base->GetId() ? base->GetId() : "";
    const std::string targetId = target->GetId() ? target->GetId() : "";
    for (size_t i = 0; i < to->GetSourceCount(); ++i) {
        FCDGeometrySource* source = to->GetSource(i);
        if (!source->HasDaeId())
            continue;
        const std::string& id = source->GetDaeId();
        // With base "box" and target "smile", "box-positions" becomes "smile-positions", while an
        // id without that prefix, such as "uv", becomes "smile-uv". Left alone, the copies would
        // carry the ids of the base's sources.
        const bool prefixed = !baseId.empty() && id.compare(0, baseId.size(), baseId) == 0;
        source->SetDaeId(prefixed ? targetId + id.substr(baseId.size()) : targetId + "-" + id);
    }
    // The sources went straight into the kit mesh, so the geometry is attached to its own native
    // object again before WriteComplete asks it for positions.
    target->Attach(target->GetNativeObject());
}

} // namespace

TMorphTarget::TMorphTarget(ICioDocument* document, const char* id, const char* name) : m_name(name ? name : "")
{
    // The document is needed just for this call and is not kept. Without one the id is taken as
    // given.
    const char* unique = document ? document->MakeUniqueId(id) : id;
    m_id = unique ? unique : "";
}

TMorphTarget::~TMorphTarget() = default;

bool TMorphTarget::AddDelta(int vertexIndex, float x, float y, float z)
{
    const float xyz[3] = {x, y, z};
    m_deltaIndices.Add(vertexIndex);
    m_deltaPositions.AddRange(xyz, 3);
    return true;
}

bool TMorphTarget::SetDeltas(int count, const int* indices, const float* xyz)
{
    // The array of positions has 3 * count entries, which must fit an int; with 32 bits the
    // largest count is 715827882. A call refused here leaves the present deltas as they were.
    if (count <= 0 || count > INT_MAX / 3 || !indices || !xyz)
        return false;
    try {
        m_deltaIndices.Resize(count, false);
        m_deltaPositions.Resize(3 * count, false);
    } catch (const std::bad_alloc&) {
        // One array may already have its new size when the other fails, so both are emptied to
        // keep their lengths matched. The earlier deltas are lost in that case.
        m_deltaIndices.Clear();
        m_deltaPositions.Clear();
        return false;
    }
    for (int i = 0; i < count; ++i)
        m_deltaIndices.GetData()[i] = indices[i];
    for (int i = 0; i < 3 * count; ++i)
        m_deltaPositions.GetData()[i] = xyz[i];
    return true;
}

// The weight keys stay.
void TMorphTarget::ClearDeltas()
{
    m_deltaIndices.Clear();
    m_deltaPositions.Clear();
}

// Appends to the deltas present, unlike SetDeltas, which replaces them. The offset moves the
// indices to where the mesh begins in a merged vertex range.
bool TMorphTarget::AddDeltas(int count, const int* indices, const float* xyz, int offset)
{
    if (count < 1 || count > INT_MAX / 3 || !indices || !xyz)
        return false;
    m_deltaPositions.AddRange(xyz, 3 * count);
    for (int i = 0; i < count; ++i)
        m_deltaIndices.Add(indices[i] + offset);
    return true;
}

const char* TMorphTarget::GetId()
{
    return m_id.c_str();
}

bool TMorphTarget::HasDeltas()
{
    return m_deltaIndices.GetCount() > 0;
}

int TMorphTarget::GetDeltaCount()
{
    return m_deltaIndices.GetCount();
}

// Delta i starts at float 3 * i and belongs to entry i of GetDeltaIndices.
const float* TMorphTarget::GetDeltaPositions()
{
    return m_deltaPositions.GetData();
}

const int* TMorphTarget::GetDeltaIndices()
{
    return m_deltaIndices.GetData();
}

bool TMorphTarget::WriteSparse(ICioGeometry* geometry, ICioIntSource* indices)
{
    ICioFloat3Source* positions = geometry && indices ? geometry->GetPositions() : nullptr;
    if (!positions)
        return false;
    positions->SetData(m_deltaPositions.GetCount() / 3, m_deltaPositions.GetData());
    indices->SetData(m_deltaIndices.GetCount(), m_deltaIndices.GetData());
    return true;
}

bool TMorphTarget::WriteComplete(ICioGeometry* geometry, ICioGeometry* base)
{
    // Comes before the positions are fetched, since it may give the geometry its sources.
    copyBaseMesh(geometry, base);
    CioSmartPtr<ICioFloat3Source> target(geometry ? geometry->GetPositions() : nullptr);
    if (!target)
        return false;
    CioSmartPtr<ICioFloat3Source> basePositions(base ? base->GetPositions() : nullptr);
    const int count = basePositions ? basePositions->GetCount() : 0;
    const float* baseData = basePositions ? basePositions->GetData() : nullptr;
    // Starts as a copy of the base, so vertices without a delta keep their base position. Without
    // base data the count is 0 or the positions start at zero.
    std::vector<float> moved(3 * std::size_t(count));
    if (baseData)
        std::copy(baseData, baseData + moved.size(), moved.begin());
    for (int i = 0; i < m_deltaIndices.GetCount(); ++i) {
        const int vertex = m_deltaIndices[i];
        // An index outside the base is skipped, as it would write past the end of the vector.
        if (vertex < 0 || vertex >= count)
            continue;
        // Offsets add up: a base vertex at (1, 0, 0) with deltas (0, 0.5, 0) and (0, 0.25, 0) ends
        // at (1, 0.75, 0).
        for (int axis = 0; axis < 3; ++axis)
            moved[3 * std::size_t(vertex) + axis] += m_deltaPositions[3 * i + axis];
    }
    target->SetData(count, moved.data());
    return true;
}

const char* TMorphTarget::GetName()
{
    return m_name.c_str();
}

int TMorphTarget::GetKeyCount()
{
    return m_keys.GetCount();
}

TMorphTarget::WeightKey TMorphTarget::makeKey(int interpolation, float input, float output, const float* extra)
{
    WeightKey key;
    key.interpolation = interpolation;
    key.input = input;
    key.output = output;
    // A null extra leaves these values as the new key was constructed with them.
    for (int i = 0; extra && i < kKeyExtraCount; ++i)
        key.extra[i] = extra[i];
    return key;
}

// An index outside the keys appends instead: with 3 keys, index 10 creates key 3, not key 10.
void TMorphTarget::SetKey(int index, int interpolation, float input, float output, const float* extra)
{
    if (index >= 0 && index < m_keys.GetCount())
        m_keys.GetData()[index] = makeKey(interpolation, input, output, extra);
    else
        AddKey(interpolation, input, output, extra);
}

void TMorphTarget::AddKey(int interpolation, float input, float output, const float* extra)
{
    m_keys.Add(makeKey(interpolation, input, output, extra));
}

// Each output pointer may be null if its value is not wanted. For a bad index nothing is stored,
// so the caller's variables keep their values.
bool TMorphTarget::GetKey(int index, int* interpolation, float* input, float* output, float* extra)
{
    if (index < 0 || index >= m_keys.GetCount())
        return false;
    const WeightKey& key = m_keys[index];
    if (interpolation)
        *interpolation = key.interpolation;
    if (input)
        *input = key.input;
    if (output)
        *output = key.output;
    for (int i = 0; extra && i < kKeyExtraCount; ++i)
        extra[i] = key.extra[i];
    return true;
}

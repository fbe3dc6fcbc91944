/*
 * Reads a primitive set of a mesh into one index list per input offset and a list of face vertex
 * counts. Inputs fill the offset table; the first index element, or the first child after the face
 * counts, then runs Prepare, which makes the lists and the reader that fills them. A primitive is
 * booked when the next child starts or the set ends. At the end the lists go to their inputs, and
 * faces the indices cannot cover are cut.
 */
#include "faspolygons.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasextra.h"
#include "fasparsercontext.h"
#include "faspolygonshole.h"
#include "fasprimitivelistdirect.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrypolygons.h"
#include "fcdgeometrypolygonsinput.h"
#include "fcdgeometrysource.h"
#include "fudaegeometryinput.h"
#include "fuerror.h"

namespace {

constexpr uint64_t TRIANGLE_TUPLES = 3;
constexpr uint64_t LINE_TUPLES = 2;
// The guess for sets whose faces come one "p" at a time.
constexpr uint64_t POLYGON_TUPLES = 5;

// Describes a set by its element name. noVcount means a "vcount" child is not accepted; fixedSize
// means the face entries are all made in Prepare and not rewritten as index elements end.
struct SetKind {
    const char* element;
    FCDGeometryPolygons::PrimitiveType type;
    bool noVcount;
    bool fixedSize;
};

const SetKind SET_KINDS[] = {
    {"triangles", FCDGeometryPolygons::POLYGONS, true, true},
    {"polygons", FCDGeometryPolygons::POLYGONS, true, false},
    {"polylist", FCDGeometryPolygons::POLYGONS, false, true},
    {"trifans", FCDGeometryPolygons::TRIANGLE_FANS, true, false},
    {"tristrips", FCDGeometryPolygons::TRIANGLE_STRIPS, true, false},
    {"lines", FCDGeometryPolygons::LINES, true, false},
    {"linestrips", FCDGeometryPolygons::LINE_STRIPS, true, false},
    {"points", FCDGeometryPolygons::POINTS, true, false},
};

} // namespace

FASPolygons::FASPolygons(FASImportDocument& importDocument, FCDGeometryPolygons* polygons)
    : FASDocObject(importDocument), m_polygons(polygons)
{
}

FASPolygons::~FASPolygons() = default;

size_t FASPolygons::CapByInput(uint64_t claimed, size_t valuesPerItem) const
{
    // A value takes at least a digit and a separator, so the bytes left bound what can follow,
    // whatever count the file claims. With 100 bytes left and 3 values per item, the room is 100 /
    // 2 / 3 + 1 = 17 items. The 1 covers a last value without a separator.
    const uint64_t room = GetParserContext()->GetRemainingInput() / 2 / std::max<size_t>(valuesPerItem, 1) + 1;
    return size_t(std::min(claimed, room));
}

bool FASPolygons::BeginElement(const char* name, const char** attributes)
{
    for (const SetKind& kind : SET_KINDS) {
        if (std::strcmp(name, kind.element) != 0)
            continue;
        m_polygons->SetPrimitiveType(kind.type);
        m_noVcount = kind.noVcount;
        m_fixedSize = kind.fixedSize;
        m_mergesHoles = std::strcmp(name, "polygons") == 0;
    }
    m_declaredCount = ReadCountAttribute(attributes);
    if (const char* material = FindAttribute(attributes, "material"))
        m_polygons->SetMaterialSemantic(material);
    // Slot 0 is taken before any "input" child is read, so a later input at offset 0 does not
    // replace this one.
    if (m_polygons->GetInputCount() > 0)
        m_inputsByOffset.push_back(m_polygons->GetInput(0));
    return true;
}

bool FASPolygons::ChildElement(const char* name, const char** attributes)
{
    // The tuple count of the last "p" is still in m_currentTuples and must be booked before this
    // child changes it.
    CompletePrimitive();
    const bool indices = std::strcmp(name, "p") == 0 || std::strcmp(name, "ph") == 0;
    // Prepare waits this long because it makes one list per offset known by then. It runs once, as
    // m_reader is set afterwards.
    if (!m_reader && ((m_noVcount && indices) || (!m_noVcount && !m_vcount.empty())))
        Prepare();

    if (std::strcmp(name, "input") == 0) {
        ReadInput(attributes);
    } else if (std::strcmp(name, "vcount") == 0) {
        if (m_noVcount) {
            FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT_PARSING, GetLineNumber());
            return true;
        }
        m_vcount.reserve(CapByInput(m_declaredCount, 1));
        PushChild(new FASPrimitiveListDirect<uint32_t>(GetImportDocument(), m_vcount));
    } else if (std::strcmp(name, "p") == 0) {
        // A "polylist" without face counts yet has nowhere to put indices.
        if (m_reader) {
            // One reader serves each "p" in turn, so the indices of all primitives gather in the
            // same lists; only the tuple count starts anew.
            m_reader->Reset(&m_currentTuples);
            PushChild(m_reader.get());
        }
    } else if (std::strcmp(name, "ph") == 0) {
        if (m_reader)
            PushChild(new FASPolygonsHole(m_reader.get(), m_currentTuples, m_holeTuples));
    } else if (std::strcmp(name, "extra") == 0) {
        PushChild(new FASExtra(GetImportDocument(), m_polygons->GetExtra()));
    } else {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
    }
    return true;
}

void FASPolygons::ReadInput(const char** attributes)
{
    const char* semantic = nullptr;
    const char* sourceId = nullptr;
    int32_t offset = -1;
    int32_t set = -1;
    ReadInputAttributes(attributes, &semantic, &sourceId, &offset, &set);
    // No tuple in the rest of the input could reach an offset beyond it.
    if (semantic == nullptr || sourceId == nullptr || offset < 0 || size_t(offset) >= CapByInput(UINT64_MAX, 1)) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_PROPERTY, GetLineNumber());
        return;
    }
    const FUDaeGeometryInput::Semantic type = FUDaeGeometryInput::FromString(semantic);
    // The vertex sources are inputs at offset 0 already, whatever this says.
    if (type == FUDaeGeometryInput::VERTEX)
        return;
    if (type == FUDaeGeometryInput::UNKNOWN) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNKNOWN_INPUT_SEMANTIC, GetLineNumber());
        return;
    }
    FCDGeometrySource* source = m_polygons->GetParent()->FindSourceById(sourceId);
    if (source == nullptr) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNKNOWN_MESH_SOURCE, GetLineNumber());
        return;
    }
    FCDGeometryPolygonsInput* input = m_polygons->AddInput(source, uint32_t(offset));
    // Inputs at offsets 0 and 2 give three slots with slot 1 null. The gap still gets an index
    // list, so that the values of a tuple stay in step.
    if (m_inputsByOffset.size() <= size_t(offset))
        m_inputsByOffset.resize(size_t(offset) + 1, nullptr);
    // The first input at an offset keeps the slot.
    if (m_inputsByOffset[size_t(offset)] == nullptr)
        m_inputsByOffset[size_t(offset)] = input;
    if (set != -1)
        input->SetSet(set);
    source->SetType(type);
}

void FASPolygons::Prepare()
{
    std::vector<uint32_t>& faces = m_polygons->GetFaceVertexCounts();
    uint64_t expected = 0;
    if (!m_noVcount) {
        faces = m_vcount;
        expected = std::accumulate(m_vcount.begin(), m_vcount.end(), uint64_t(0));
        m_vcount.clear();
    } else if (m_polygons->GetPrimitiveType() == FCDGeometryPolygons::LINES) {
        // All lines form one primitive. A count of 4 expects 2 * 4 = 8 tuples and leaves a
        // declared count of 1; once the "p" is booked, its tuple count replaces this entry.
        faces.push_back(m_declaredCount);
        expected = LINE_TUPLES * m_declaredCount;
        m_declaredCount = 1;
    } else if (m_fixedSize) {
        const size_t lists = std::max<size_t>(m_inputsByOffset.size(), 1);
        // The entries are capped by the input, but m_declaredCount keeps the claimed number, so
        // FinishIndices can report the difference.
        faces.assign(CapByInput(m_declaredCount, TRIANGLE_TUPLES * lists), uint32_t(TRIANGLE_TUPLES));
        expected = TRIANGLE_TUPLES * m_declaredCount;
    } else {
        // Face entries are appended as their "p" elements end.
        expected = POLYGON_TUPLES * m_declaredCount;
    }
    m_indexLists.resize(m_inputsByOffset.size());
    std::vector<std::vector<uint32_t>*> lists;
    // The reader is given pointers to these lists, so m_indexLists must not be resized while the
    // reader is in use. The expected count only sets the reserve.
    for (std::vector<uint32_t>& list : m_indexLists) {
        list.reserve(CapByInput(expected, m_indexLists.size()));
        lists.push_back(&list);
    }
    m_reader = std::make_unique<FASInterlacedData<uint32_t>>(std::move(lists), nullptr, false);
}

void FASPolygons::CompletePrimitive()
{
    // An index element without tuples counts as no primitive. One past the declared count gets no
    // face entry and is only tallied for the warning.
    if (m_currentTuples != 0) {
        if (m_primitives < m_declaredCount) {
            if (m_noVcount && !m_fixedSize)
                SetFaceEntry(uint32_t(m_currentTuples));
            ++m_primitives;
        } else {
            ++m_extraPrimitives;
        }
        m_currentTuples = 0;
    }
    // Holes come after their outline is booked, so their entries follow its entry.
    MergeHoles();
}

void FASPolygons::MergeHoles()
{
    if (m_holeTuples.empty())
        return;
    if (m_mergesHoles) {
        std::vector<uint32_t> holes = m_polygons->GetHoleFaces();
        // A hole must not use up a declared polygon, so the count grows with it. A first polygon
        // with 4 tuples and a hole of 3 gives the faces 4, 3 and the hole face 1.
        m_declaredCount += uint32_t(m_holeTuples.size());
        for (int tuples : m_holeTuples) {
            SetFaceEntry(uint32_t(tuples));
            holes.push_back(m_primitives++);
        }
        m_polygons->SetHoleFaces(holes);
    }
    m_holeTuples.clear();
}

void FASPolygons::SetFaceEntry(uint32_t tuples)
{
    std::vector<uint32_t>& faces = m_polygons->GetFaceVertexCounts();
    // Grows the list when needed, but overwrites an entry that is already there, as for "lines".
    if (faces.size() <= m_primitives)
        faces.resize(size_t(m_primitives) + 1, 0);
    faces[m_primitives] = tuples;
}

void FASPolygons::FinishIndices()
{
    // The list of offset 0 sets the tuple count. If seven values were spread over two lists as 4
    // and 3, the second is padded with a 0 to 4.
    const size_t tuples = m_indexLists.empty() ? 0 : m_indexLists[0].size();
    for (size_t offset = 0; offset < m_indexLists.size(); ++offset) {
        if (m_inputsByOffset[offset] == nullptr)
            continue;
        m_indexLists[offset].resize(tuples, 0);
        m_inputsByOffset[offset]->SetIndices(m_indexLists[offset]);
    }
    // Faces are kept while the indices supply their vertices.
    std::vector<uint32_t>& faces = m_polygons->GetFaceVertexCounts();
    // Drops entries no booked primitive stands for, such as the one made for "lines" when no
    // indices came.
    if (m_noVcount && !m_fixedSize && faces.size() > m_primitives)
        faces.resize(m_primitives);
    uint64_t used = 0;
    size_t kept = 0;
    // Faces take their vertices in sequence, so the first that does not fit ends the walk. Faces
    // 4, 3, 4 with 9 tuples keep two, as the third would need 11.
    while (kept < faces.size() && used + faces[kept] <= tuples)
        used += faces[kept++];
    // Triangles are counted as declared: their entries were capped by the input.
    const uint64_t declared = m_noVcount && m_fixedSize ? uint64_t(m_declaredCount) : uint64_t(faces.size());
    // The max keeps the unsigned subtraction from wrapping. With three faces declared, two kept
    // and one extra primitive, 2 are reported.
    const uint64_t leftOut = std::max<uint64_t>(declared, kept) - kept + m_extraPrimitives;
    if (leftOut > 0)
        FUError::Error(FUError::WARNING_LEVEL, FASCode::FACE_COUNT_MISMATCH, GetLineNumber(), 0, "", leftOut);
    if (kept == faces.size())
        return;
    faces.resize(kept);
    // Hole entries are indices into the faces, so those at or past the cut would point at nothing.
    std::vector<uint32_t> holes = m_polygons->GetHoleFaces();
    holes.erase(std::remove_if(holes.begin(), holes.end(), [kept](uint32_t hole) { return hole >= kept; }), holes.end());
    m_polygons->SetHoleFaces(holes);
}

bool FASPolygons::EndElement()
{
    // The last primitive has no following child to book it, and FinishIndices relies on
    // m_primitives being complete.
    CompletePrimitive();
    FinishIndices();
    return true;
}

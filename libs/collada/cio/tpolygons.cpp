/*
 * Stores polygons in the kit's set as index lists, one per input offset, plus a corner count per
 * face, and reads them back as triples or as polygon objects. Create or Attach binds the record to
 * those lists, which the writing methods need. Reading is lazy: the first request flattens the
 * lists into corner triples and, for GetPolygon, builds the views from those; both stay cached
 * until ReleasePolygons. AddPolygon, SetPolygons and Attach therefore drop the caches before they
 * change or replace the set.
 */
#include "tpolygons.h"

#include "cioextradata.h"
#include "ciotextsequal.h"
#include "fcdgeometrypolygonsinput.h"
#include "fcdgeometrysource.h"
#include "tfacetgroupobject.h"
#include "tprimitiveset.h"

#include <algorithm>
#include <vector>

namespace {

// The index of corner `corner` in the list; -1 past its end or without a list.
int polygonsIndexAt(const std::vector<uint32_t>* indices, size_t corner)
{
    // An index stored from -1 comes back as -1 through this cast, so a missing index looks the
    // same as a position past the list's end.
    return indices && corner < indices->size() ? int((*indices)[corner]) : -1;
}

int polygonsGroupCount(ICioFacetGroupList* groups)
{
    return groups ? groups->GetCount() : 0;
}

} // namespace

struct TPolygons::Record {
    // Holds one reference on the list's face-group carrier.
    class GroupsHold {
    public:
        GroupsHold() = default;
        GroupsHold(const GroupsHold&) = delete;
        GroupsHold& operator=(const GroupsHold&) = delete;
        ~GroupsHold() { Hold(nullptr); }

        void Hold(TFacetGroupObject* object)
        {
            // The new object is counted before the old one is released, so holding the object
            // already held cannot destroy it in between.
            if (object)
                object->AddRef();
            if (m_object)
                m_object->Release();
            m_object = object;
        }
        ICioFacetGroupList* Groups() const { return m_object ? m_object->GetGroups() : nullptr; }

    private:
        TFacetGroupObject* m_object = nullptr;
    };

    explicit Record(const TPrimitiveSet& set) : set(set) {}

    // The index lists of the position, normal and texture-coordinate inputs
    // (null when absent); inputs of one offset share one list.
    std::vector<uint32_t>* indexLists[3] = {};
    void bindInputs(FCDGeometryPolygonsInput* positions, FCDGeometryPolygonsInput* normals, FCDGeometryPolygonsInput* uvs)
    {
        FCDGeometryPolygonsInput* inputs[3] = {positions, normals, uvs};
        for (int i = 0; i < 3; ++i)
            indexLists[i] = inputs[i] ? &inputs[i]->GetIndices() : nullptr;
        // Remembers which set the pointers lead into, so that indexList gives null instead of a
        // pointer into a set this list no longer uses.
        inputsOf = set.Get();
    }
    // The lists above belong to this set; another binding drops them.
    std::vector<uint32_t>* indexList(int i) const { return inputsOf == set.Get() ? indexLists[i] : nullptr; }

    const TPrimitiveSet& set; // the list's own
    FCDGeometryPolygons* inputsOf = nullptr;
    GroupsHold groups;
    TArray<CioSmartPtr<ICioPolygon>> views{8};
    // Every polygon's corner triples in a row, holes left out, and where each
    // polygon's start (one more entry for the end); empty until asked for.
    std::vector<int> corners;
    std::vector<size_t> polygonStarts;
};

TPolygons::TPolygons(ICioGeometry* owner) : TPrimitiveList(owner, FCDGeometryPolygons::POLYGONS), m_record(new Record(m_set)) {}

TPolygons::~TPolygons() = default;

bool TPolygons::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* list = other ? static_cast<ICioPolygons*>(other->QueryInterface("ICioPolygons", &part)) : nullptr;
    if (!list || !CioTextsEqual(GetMaterial(), list->GetMaterial()))
        return false;
    ICioFacetGroupList* groups = GetFacetGroupList();
    // A missing group list counts as an empty one, and IsEqual is called only when this list has
    // groups, so groups is not null there.
    const bool groupsMatch = polygonsGroupCount(groups) > 0 ? groups->IsEqual(list->GetFacetGroupList())
                                                            : polygonsGroupCount(list->GetFacetGroupList()) == 0;
    return groupsMatch && list->GetPolygonCount() == GetPolygonCount();
}

unsigned long TPolygons::Create()
{
    TPrimitiveSet::Inputs inputs;
    const unsigned long made = m_set.Create(&inputs);
    if (made != CIO_OK)
        return made;
    m_record->bindInputs(inputs.positions, inputs.normals, inputs.uvs);
    auto* object = new TFacetGroupObject;
    CioAttachExtraObject(m_set.Get()->GetExtra(), object);
    m_record->groups.Hold(object);
    return CIO_OK;
}

unsigned long TPolygons::Attach(void* native)
{
    ReleasePolygons();
    const unsigned long bound = m_set.Attach(native);
    if (bound != CIO_OK)
        return bound;
    FCDGeometryPolygons* set = m_set.Get();
    FCDGeometryPolygonsInput* found[3] = {};
    const FUDaeGeometryInput::Semantic semantics[3] = {FUDaeGeometryInput::POSITION, FUDaeGeometryInput::NORMAL,
                                                       FUDaeGeometryInput::TEXCOORD};
    for (size_t i = 0; i < set->GetInputCount(); ++i) {
        FCDGeometryPolygonsInput* input = set->GetInput(i);
        for (int k = 0; k < 3; ++k) {
            // The first input of each kind wins, so with two TEXCOORD inputs only the first is
            // bound. Inputs without a source are passed over, and a kind not found stays null and
            // reads as -1.
            if (!found[k] && input->GetSource() && input->GetSource()->GetType() == semantics[k])
                found[k] = input;
        }
    }
    m_record->bindInputs(found[0], found[1], found[2]);
    m_record->groups.Hold(CioFindOrAttachExtraObject<TFacetGroupObject>(set->GetExtra()));
    return CIO_OK;
}

unsigned long TPolygons::AddPolygon(int cornerCount, const int* corners)
{
    if (cornerCount < 3 || !corners)
        return CIO_E_NULL_POINTER;
    FCDGeometryPolygons* set = m_set.Get();
    if (!set)
        return CIO_E_FAILED;
    ReleasePolygons();
    // The new corners start at the end of the longest list, so that they take the same positions
    // in each one. With lists of 8, 8 and 4 indices a triangle goes to positions 8 to 10, and
    // writeCorners fills positions 4 to 7 of the short list with 0.
    size_t first = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::vector<uint32_t>* list = m_record->indexList(i))
            first = std::max(first, list->size());
    }
    writeCorners(cornerCount, corners, first);
    set->GetFaceVertexCounts().push_back(uint32_t(cornerCount));
    set->Recalculate();
    set->SetDirtyFlag();
    return CIO_OK;
}

int TPolygons::AddFacetGroup(const char* name)
{
    ICioFacetGroupList* groups = GetFacetGroupList();
    return groups ? groups->FindOrAddFacetGroup(name) : -1;
}

unsigned long TPolygons::AddPolygonToFacetGroup(int group, int polygon)
{
    return AddPolygonsToFacetGroup(group, 1, &polygon);
}

unsigned long TPolygons::AddPolygonsToFacetGroup(int group, int count, const int* polygons)
{
    ICioFacetGroupList* groups = GetFacetGroupList();
    return groups ? groups->AddPolygonsToFacetGroup(group, count, polygons) : CIO_E_NULL_POINTER;
}

ICioFacetGroupList* TPolygons::GetFacetGroupList()
{
    return m_record->groups.Groups();
}

int TPolygons::GetPolygonCount()
{
    FCDGeometryPolygons* set = m_set.Get();
    return set ? int(set->GetFaceCount()) : 0;
}

unsigned long TPolygons::GetPolygon(int index, ICioPolygon** polygon)
{
    if (!polygon)
        return CIO_E_NULL_POINTER;
    // No views means either not built yet or a set without polygons; for the latter the build adds
    // nothing and the range check answers.
    if (m_record->views.GetCount() == 0)
        buildPolygons();
    if (index < 0 || index >= m_record->views.GetCount())
        return CIO_E_OUT_OF_RANGE;
    CioHandOut(polygon, m_record->views[index].Get());
    return CIO_OK;
}

int TPolygons::GetPolygonCorners(int index, const int** corners)
{
    if (corners)
        *corners = nullptr;
    if (m_record->polygonStarts.empty())
        buildCorners();
    const std::vector<size_t>& starts = m_record->polygonStarts;
    // The starts hold one entry more than there are polygons: with starts 0, 4, 7, index 1 has
    // three corners and index 2 is out of range.
    if (!corners || index < 0 || size_t(index) + 1 >= starts.size())
        return -1;
    *corners = m_record->corners.data() + 3 * starts[size_t(index)];
    return int(starts[size_t(index) + 1] - starts[size_t(index)]);
}

void TPolygons::ReleasePolygons()
{
    m_record->views.Clear();
    m_record->corners = {};
    m_record->polygonStarts = {};
}

unsigned long TPolygons::SetPolygons(int count, const int* cornerCounts, int cornerTotal, const int* corners)
{
    if (count < 0 || cornerTotal < 0 || (count > 0 && !cornerCounts) || (cornerTotal > 0 && !corners))
        return CIO_E_NULL_POINTER;
    // Summed in a wider type so that large counts cannot wrap around to match the total. A count
    // of 0 to 2 passes here, while AddPolygon refuses it.
    long long counted = 0;
    for (int p = 0; p < count; ++p) {
        if (cornerCounts[p] < 0)
            return CIO_E_NULL_POINTER;
        counted += cornerCounts[p];
    }
    // The lists are sized by the total: any other total would write past them.
    if (counted != cornerTotal)
        return CIO_E_NULL_POINTER;
    FCDGeometryPolygons* set = m_set.Get();
    if (!set)
        return CIO_E_FAILED;
    if (set->GetFaceCount() > 0)
        return CIO_E_WRONG_STATE;
    ReleasePolygons();
    for (int i = 0; i < 3; ++i) {
        // Resizing to the exact total also cuts off indices left in a set without faces, which
        // would otherwise follow the new ones.
        if (std::vector<uint32_t>* list = m_record->indexList(i))
            list->resize(size_t(cornerTotal));
    }
    writeCorners(cornerTotal, corners, 0);
    set->GetFaceVertexCounts().assign(cornerCounts, cornerCounts + count);
    set->Recalculate();
    set->SetDirtyFlag();
    return CIO_OK;
}

void TPolygons::buildCorners()
{
    std::vector<size_t>& starts = m_record->polygonStarts;
    // This entry stays even without a set or faces, so starts that are not empty mean the corners
    // have been built, and buildPolygons can subtract one from their number.
    starts.push_back(0);
    FCDGeometryPolygons* set = m_set.Get();
    if (!set)
        return;
    const std::vector<uint32_t>& counts = set->GetFaceVertexCounts();
    std::vector<bool> isHole(counts.size(), false);
    for (uint32_t hole : set->GetHoleFaces()) {
        if (hole < isHole.size())
            isHole[hole] = true;
    }
    // A read file may give faces more corners than its index lists hold:
    // corners past the longest list are left out.
    size_t stored = 0;
    for (int i = 0; i < 3; ++i) {
        if (const std::vector<uint32_t>* list = m_record->indexList(i))
            stored = std::max(stored, list->size());
    }
    std::vector<int>& corners = m_record->corners;
    corners.reserve(3 * stored);
    starts.reserve(counts.size() + 1);
    size_t corner = 0;
    for (size_t face = 0; face < counts.size(); ++face) {
        const size_t first = corner;
        // The position moves on for holes too, because their corners take up room in the index
        // lists. With counts 4, 3, 4 and face 1 a hole, face 2 reads positions 7 to 10 and the
        // starts become 0, 4, 8.
        corner += counts[face];
        if (isHole[face])
            continue;
        // With counts 4, 4 and a longest list of 6, the second face keeps two corners. A face
        // wholly past the end keeps none but still gets its entry in the starts.
        for (size_t c = first; c < std::min(corner, stored); ++c) {
            for (int i = 0; i < 3; ++i)
                corners.push_back(polygonsIndexAt(m_record->indexList(i), c));
        }
        starts.push_back(corners.size() / 3);
    }
}

void TPolygons::buildPolygons()
{
    if (m_record->polygonStarts.empty())
        buildCorners();
    const int count = int(m_record->polygonStarts.size()) - 1;
    m_record->views.Reserve(count);
    for (int p = 0; p < count; ++p) {
        const int* corners = nullptr;
        const int cornerCount = GetPolygonCorners(p, &corners);
        CioSmartPtr<ICioPolygon> view = CioCreatePolygon();
        for (int c = 0; c < cornerCount; ++c)
            view->AddCorner(corners[3 * c], corners[3 * c + 1], corners[3 * c + 2]);
        m_record->views.Add(std::move(view));
    }
}

// Writes the corners' triples into the index lists from position `first` on,
// appending where a list is shorter. A list shared by two inputs takes the
// first input's indices.
void TPolygons::writeCorners(int cornerCount, const int* corners, size_t first)
{
    for (int i = 0; i < 3; ++i) {
        std::vector<uint32_t>* list = m_record->indexList(i);
        if (!list || (i > 0 && list == m_record->indexList(0)) || (i > 1 && list == m_record->indexList(1)))
            continue;
        if (list->size() < first + size_t(cornerCount))
            list->resize(first + size_t(cornerCount));
        // Value i of each triple goes to list i: the triples (5, 2, 7) and (6, 2, 8) written from
        // position 4 on put 5 and 6 into the position list at 4 and 5.
        for (int c = 0; c < cornerCount; ++c)
            (*list)[first + size_t(c)] = uint32_t(corners[3 * c + i]);
    }
}

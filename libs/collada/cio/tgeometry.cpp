/*
 * Presents one kit geometry through wrapper objects for its vertex sources and primitive sets.
 * Either Create adds a new geometry with an empty mesh to the document's library, or Attach binds
 * an existing one and wraps what its mesh holds; until one of them succeeds there is no id, no
 * source and no way to create sets. Sources not found by Attach are made when first asked for, and
 * creating any set asks for all three. The wrappers are held in the record, and the getters return
 * them from there.
 */
#include "tgeometry.h"

#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrypolygons.h"
#include "fcdgeometrysource.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "tdocument.h"
#include "tgeometryparts.h"

#include <cstring>
#include <string>

struct TGeometry::Record {
    TDocument* document;
    std::string requestedId;
    // Plain pointers to kit objects, null until Create or Attach. The mesh also stays null when an
    // attached geometry has none, so it is tested separately.
    FCDGeometry* geometry = nullptr;
    FCDGeometryMesh* mesh = nullptr;
    CioSmartPtr<ICioFloat3Source> positions;
    CioSmartPtr<ICioFloat3Source> normals;
    CioSmartPtr<ICioFloat2Source> uvs;
    TArray<CioSmartPtr<ICioLines>> lines{8};
    TArray<CioSmartPtr<ICioLineStrips>> lineStrips{8};
    TArray<CioSmartPtr<ICioPolygons>> polygons{8};
    TArray<CioSmartPtr<ICioTriFans>> triFans{8};
    TArray<CioSmartPtr<ICioTriStrips>> triStrips{8};

    // These overloads let the createSet template find the list for its type. Only the argument's
    // type matters: the pointer is not read, and createSet passes null.
    TArray<CioSmartPtr<ICioLines>>& setsOf(ICioLines*) { return lines; }
    TArray<CioSmartPtr<ICioLineStrips>>& setsOf(ICioLineStrips*) { return lineStrips; }
    TArray<CioSmartPtr<ICioPolygons>>& setsOf(ICioPolygons*) { return polygons; }
    TArray<CioSmartPtr<ICioTriFans>>& setsOf(ICioTriFans*) { return triFans; }
    TArray<CioSmartPtr<ICioTriStrips>>& setsOf(ICioTriStrips*) { return triStrips; }
};

namespace {

// Appended to the geometry's id to name new sources, so "box" gives "box-positions". The other two
// suffixes also serve to recognise sources that were read.
const char* const kGeometryPositionsSuffix = "-positions";
const char* const kGeometryNormalsSuffix = "-normals";
const char* const kGeometryUVsSuffix = "-uvs";

template <class T> int geometrySetCount(const TArray<CioSmartPtr<T>>& sets)
{
    return sets.GetCount();
}

// The index must lie between 0 and the matching count minus one; no check is made here.
template <class T> T* geometrySetAt(const TArray<CioSmartPtr<T>>& sets, int index)
{
    return sets[index].Get();
}

// Compares two lists of one kind pairwise, reaching the other geometry's sets through its public
// getters. The counts are compared first, which keeps every index valid for both; the same sets in
// a different order are unequal.
template <class T>
bool geometrySetsEqual(const TArray<CioSmartPtr<T>>& mine, ICioGeometry* other, int (ICioGeometry::*count)(),
                       T* (ICioGeometry::*at)(int))
{
    if (mine.GetCount() != (other->*count)())
        return false;
    for (int i = 0; i < mine.GetCount(); ++i) {
        if (!CioObjectsEqual<ICioDom>(mine[i].Get(), (other->*at)(i)))
            return false;
    }
    return true;
}

// Wraps one kit set in a new wrapper of its kind and keeps it when it binds.
template <class T>
void geometryAttachSet(ICioGeometry* geometry, T* (TGeometryParts::*make)(ICioGeometry*), FCDGeometryPolygons* set,
                       TArray<CioSmartPtr<T>>& sets)
{
    // A set whose wrapper cannot be made or bound is left out without an error, so a list can be
    // shorter than the mesh's number of sets of that kind.
    TGeometryParts* parts = TGeometryParts::Installed();
    CioSmartPtr<T> wrapper = parts ? (parts->*make)(geometry) : nullptr;
    if (wrapper && wrapper->Attach(set) == CIO_OK)
        sets.Add(wrapper);
}

} // namespace

TGeometry::TGeometry(const char* id, TDocument* document) : m_record(new Record)
{
    m_record->document = document;
    // Kept for Create alone; after Attach the geometry goes by the id it already has.
    if (id)
        m_record->requestedId = id;
}

TGeometry::~TGeometry() = default;

bool TGeometry::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    ICioGeometry* geometry = other ? static_cast<ICioGeometry*>(other->QueryInterface("ICioGeometry", &part)) : nullptr;
    if (!geometry)
        return false;
    const char* id = GetId();
    const char* otherId = geometry->GetId();
    // Geometries with the same data but different ids are unequal, and so is one that has no kit
    // geometry yet.
    if (!id || !otherId || std::strcmp(id, otherId) != 0)
        return false;
    Record& r = *m_record;
    return CioObjectsEqual<ICioDom>(r.positions.Get(), geometry->GetPositions()) &&
           CioObjectsEqual<ICioDom>(r.uvs.Get(), geometry->GetUVs()) &&
           CioObjectsEqual<ICioDom>(r.normals.Get(), geometry->GetNormals()) &&
           geometrySetsEqual(r.lines, geometry, &ICioGeometry::GetLinesCount, &ICioGeometry::GetLines) &&
           geometrySetsEqual(r.lineStrips, geometry, &ICioGeometry::GetLineStripsCount, &ICioGeometry::GetLineStrips) &&
           geometrySetsEqual(r.polygons, geometry, &ICioGeometry::GetPolygonsCount, &ICioGeometry::GetPolygons) &&
           geometrySetsEqual(r.triFans, geometry, &ICioGeometry::GetTriFansCount, &ICioGeometry::GetTriFans) &&
           geometrySetsEqual(r.triStrips, geometry, &ICioGeometry::GetTriStripsCount, &ICioGeometry::GetTriStrips);
}

void* TGeometry::GetNativeObject()
{
    return m_record->geometry;
}

unsigned long TGeometry::Create()
{
    // The kit document owns the library the geometry is added to, so nothing can be created
    // without it.
    FCDocument* kitDocument = m_record->document ? static_cast<FCDocument*>(m_record->document->GetNativeObject()) : nullptr;
    if (!kitDocument)
        return CIO_E_FAILED;
    FCDGeometry* geometry = kitDocument->GetGeometryLibrary()->AddEntity();
    if (!geometry)
        return CIO_E_FAILED;
    m_record->geometry = geometry;
    // The id has to be set before any source is made, because source names are built from it.
    geometry->SetDaeId(m_record->requestedId);
    m_record->mesh = geometry->CreateMesh();
    return CIO_OK;
}

// The native pointer must point to a kit object, as the cast to the base type is unchecked; the
// dynamic cast then turns down any kind other than a geometry.
unsigned long TGeometry::Attach(void* native)
{
    FCDGeometry* geometry = FUDynamicCast<FCDGeometry>(static_cast<FUObject*>(native));
    if (!geometry)
        return CIO_E_FAILED;
    m_record->geometry = geometry;
    m_record->mesh = geometry->GetMesh();
    // A geometry without a mesh, such as a spline, still attaches successfully, with no sources
    // and empty set lists.
    if (m_record->mesh) {
        attachSources();
        attachSets();
    }
    return CIO_OK;
}

// Looks for each source by its semantic first and falls back on ids only for normals and texture
// coordinates. What is still missing afterwards is left for the getters to make.
void TGeometry::attachSources()
{
    FCDGeometryMesh* mesh = m_record->mesh;
    TDocument* document = m_record->document;
    if (!document)
        return;
    if (FCDGeometrySource* source = mesh->FindSourceByType(FUDaeGeometryInput::POSITION))
        m_record->positions = document->GetFloat3Source(source, mesh);
    if (FCDGeometrySource* source = mesh->FindSourceByType(FUDaeGeometryInput::NORMAL))
        m_record->normals = document->GetFloat3Source(source, mesh);
    if (FCDGeometrySource* source = mesh->FindSourceByType(FUDaeGeometryInput::TEXCOORD))
        m_record->uvs = document->GetFloat2Source(source, mesh);
    // Sources written without their semantic are known by the suffix of their id.
    for (size_t i = 0; i < mesh->GetSourceCount() && (!m_record->uvs || !m_record->normals); ++i) {
        FCDGeometrySource* source = mesh->GetSource(i);
        const std::string& id = source->GetDaeId();
        // The suffix is searched for anywhere in the id because Create in the source base adds
        // "-array" after it: "box-uvs" is stored as "box-uvs-array". One source fills one role at
        // most.
        if (!m_record->uvs && id.find(kGeometryUVsSuffix) != std::string::npos)
            m_record->uvs = document->GetFloat2Source(source, mesh);
        else if (!m_record->normals && id.find(kGeometryNormalsSuffix) != std::string::npos)
            m_record->normals = document->GetFloat3Source(source, mesh);
    }
}

// Sorts the mesh's sets by primitive type, keeping their order within each type. An index
// therefore counts within its type: for lines, polygons, lines in the mesh, GetLines(1) is the
// mesh's third set.
void TGeometry::attachSets()
{
    Record& r = *m_record;
    for (size_t i = 0; i < r.mesh->GetPolygonsCount(); ++i) {
        FCDGeometryPolygons* set = r.mesh->GetPolygons(i);
        switch (set->GetPrimitiveType()) {
        case FCDGeometryPolygons::LINES:
            geometryAttachSet(this, &TGeometryParts::MakeLines, set, r.lines);
            break;
        case FCDGeometryPolygons::LINE_STRIPS:
            geometryAttachSet(this, &TGeometryParts::MakeLineStrips, set, r.lineStrips);
            break;
        case FCDGeometryPolygons::POLYGONS:
            geometryAttachSet(this, &TGeometryParts::MakePolygons, set, r.polygons);
            break;
        case FCDGeometryPolygons::TRIANGLE_FANS:
            geometryAttachSet(this, &TGeometryParts::MakeTriFans, set, r.triFans);
            break;
        case FCDGeometryPolygons::TRIANGLE_STRIPS:
            geometryAttachSet(this, &TGeometryParts::MakeTriStrips, set, r.triStrips);
            break;
        default: // points have no wrapper
            break;
        }
    }
}

ICioDocument* TGeometry::GetDocument()
{
    return m_record->document;
}

// Called for the side effect of the getters; the returned pointers are not needed.
void TGeometry::makeMissingSources()
{
    GetPositions();
    GetNormals();
    GetUVs();
}

// Shared by the Create methods below, which differ only in the factory method and the wrapper
// type. A failure leaves the set lists unchanged.
template <class T> unsigned long TGeometry::createSet(T* (TGeometryParts::*make)(ICioGeometry*), T** out)
{
    if (!out)
        return CIO_E_NULL_POINTER;
    // Without a kit geometry the sources could not be named.
    if (!m_record->geometry)
        return CIO_E_NO_DOCUMENT;
    TGeometryParts* parts = TGeometryParts::Installed();
    if (!parts)
        return CIO_E_FAILED;
    // Comes before the set is made, so that the mesh already has its sources when the set's Create
    // runs.
    makeMissingSources();
    CioSmartPtr<T> set = (parts->*make)(this);
    if (!set)
        return CIO_E_FAILED;
    set->Create(); // a set the kit could not make is still handed out, unbound
    CioHandOut(out, set.Get());
    // The typed null selects the list through the setsOf overloads.
    m_record->setsOf(static_cast<T*>(nullptr)).Add(set);
    return CIO_OK;
}

unsigned long TGeometry::CreateLines(ICioLines** lines)
{
    return createSet(&TGeometryParts::MakeLines, lines);
}

unsigned long TGeometry::CreateLineStrips(ICioLineStrips** strips)
{
    return createSet(&TGeometryParts::MakeLineStrips, strips);
}

unsigned long TGeometry::CreatePolygons(ICioPolygons** polygons)
{
    return createSet(&TGeometryParts::MakePolygons, polygons);
}

unsigned long TGeometry::CreateTriFans(ICioTriFans** fans)
{
    return createSet(&TGeometryParts::MakeTriFans, fans);
}

unsigned long TGeometry::CreateTriStrips(ICioTriStrips** strips)
{
    return createSet(&TGeometryParts::MakeTriStrips, strips);
}

// Null before Create or Attach, which IsEqual treats as unequal.
const char* TGeometry::GetId()
{
    FCDGeometry* geometry = m_record->geometry;
    if (!geometry)
        return nullptr;
    return geometry->GetDaeId().c_str(); // the kit names a geometry without id
}

unsigned long TGeometry::SetName(const char* name)
{
    if (!m_record->geometry)
        return CIO_E_WRONG_STATE;
    // A null name clears the name.
    m_record->geometry->SetName(name ? name : "");
    return CIO_OK;
}

const char* TGeometry::GetName()
{
    return m_record->geometry ? m_record->geometry->GetName().c_str() : nullptr;
}

// Returns the held source, or makes one if there is a mesh and a parts factory; otherwise the
// result is null. The wrapper is kept whatever its Create returns, so later calls give the same
// object and do not try again.
template <class T, class Make> T* TGeometry::sourceMadeOnFirstUse(CioSmartPtr<T>& held, const char* suffix, Make make)
{
    TGeometryParts* parts = TGeometryParts::Installed();
    if (!held && m_record->mesh && parts) {
        // GetId cannot be null here: a mesh is only ever set together with its geometry. For id
        // "box" and the normals suffix the source is named "box-normals".
        held = make(parts, (std::string(GetId()) + suffix).c_str());
        if (held)
            held->Create();
    }
    return held.Get();
}

ICioFloat3Source* TGeometry::GetPositions()
{
    return sourceMadeOnFirstUse(m_record->positions, kGeometryPositionsSuffix, [this](TGeometryParts* parts, const char* name) {
        return parts->MakeFloat3Source(name, this, m_record->mesh, FUDaeGeometryInput::POSITION);
    });
}

ICioFloat3Source* TGeometry::GetNormals()
{
    return sourceMadeOnFirstUse(m_record->normals, kGeometryNormalsSuffix, [this](TGeometryParts* parts, const char* name) {
        return parts->MakeFloat3Source(name, this, m_record->mesh, FUDaeGeometryInput::NORMAL);
    });
}

ICioFloat2Source* TGeometry::GetUVs()
{
    return sourceMadeOnFirstUse(m_record->uvs, kGeometryUVsSuffix, [this](TGeometryParts* parts, const char* name) {
        return parts->MakeFloat2Source(name, this, m_record->mesh);
    });
}

int TGeometry::GetLinesCount()
{
    return geometrySetCount(m_record->lines);
}

ICioLines* TGeometry::GetLines(int index)
{
    return geometrySetAt(m_record->lines, index);
}

int TGeometry::GetLineStripsCount()
{
    return geometrySetCount(m_record->lineStrips);
}

ICioLineStrips* TGeometry::GetLineStrips(int index)
{
    return geometrySetAt(m_record->lineStrips, index);
}

int TGeometry::GetPolygonsCount()
{
    return geometrySetCount(m_record->polygons);
}

ICioPolygons* TGeometry::GetPolygons(int index)
{
    return geometrySetAt(m_record->polygons, index);
}

int TGeometry::GetTriFansCount()
{
    return geometrySetCount(m_record->triFans);
}

ICioTriFans* TGeometry::GetTriFans(int index)
{
    return geometrySetAt(m_record->triFans, index);
}

int TGeometry::GetTriStripsCount()
{
    return geometrySetCount(m_record->triStrips);
}

ICioTriStrips* TGeometry::GetTriStrips(int index)
{
    return geometrySetAt(m_record->triStrips, index);
}

bool TGeometry::HasVertexColors()
{
    // Asks the mesh directly, since colors have no wrapper here. Only the semantic counts, not the
    // id, and without a mesh the answer is false.
    return m_record->mesh && m_record->mesh->FindSourceByType(FUDaeGeometryInput::COLOR);
}

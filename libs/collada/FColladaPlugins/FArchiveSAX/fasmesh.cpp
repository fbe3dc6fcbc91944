/*
 * Fills an FCDGeometryMesh from its XML element as the child elements arrive. Each source is read
 * into a FASDataSource and becomes mesh data when the next child starts or the element ends, so
 * later "vertices" and polygon sets find it complete. A mesh that names a hull geometry skips its
 * own content and is copied from the end of the hull chain in PostProcess, when every geometry has
 * been read.
 */
#include "fasmesh.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasdatasource.h"
#include "fasimportdocument.h"
#include "fasmeshvertices.h"
#include "faspolygons.h"
#include "fcdextra.h"
#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrysource.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fuerror.h"

namespace {

const char* const POLYGON_SET_ELEMENTS[] = {"triangles", "polygons", "polylist",   "trifans",
                                            "tristrips", "lines",    "linestrips", "points"};

bool IsPolygonSet(const char* name)
{
    return std::any_of(std::begin(POLYGON_SET_ELEMENTS), std::end(POLYGON_SET_ELEMENTS),
                       [name](const char* element) { return std::strcmp(name, element) == 0; });
}

} // namespace

FASMesh::FASMesh(FASImportDocument& importDocument, FCDGeometryMesh* mesh) : FASPostProcessed(importDocument), m_mesh(mesh) {}

FASMesh::~FASMesh() = default;

bool FASMesh::BeginElement(const char* name, const char** attributes)
{
    const bool convex = std::strcmp(name, "convex_mesh") == 0;
    m_mesh->SetConvex(convex);
    // Without the attribute a convex mesh is read like a plain one. A leading '#' is dropped, so
    // "#box" is kept as "box", the id FindHullBase looks up.
    if (const char* hullOf = convex ? FindAttribute(attributes, "convex_hull_of") : nullptr)
        m_mesh->SetConvexHullOf(hullOf[0] == '#' ? hullOf + 1 : hullOf);
    return true;
}

bool FASMesh::ChildElement(const char* name, const char**)
{
    // The element before this one has ended, so a source it held is complete. This must come
    // first, since the branch for "source" replaces both pending members.
    CompletePendingSource();
    const bool content = std::strcmp(name, "source") == 0 || std::strcmp(name, "vertices") == 0 || IsPolygonSet(name);
    // Returning without a pushed handler skips the subtree: the mesh will be replaced by the
    // hull's base.
    if (content && !m_mesh->GetConvexHullOf().empty())
        return true;
    if (std::strcmp(name, "source") == 0) {
        m_source = m_mesh->AddSource(FUDaeGeometryInput::UNKNOWN);
        m_dataSource = std::make_unique<FASDataSource>(GetImportDocument());
        PushChild(m_dataSource.get());
    } else if (std::strcmp(name, "vertices") == 0) {
        PushChild(new FASMeshVertices(m_mesh));
    } else if (IsPolygonSet(name)) {
        PushChild(new FASPolygons(GetImportDocument(), m_mesh->AddPolygons()));
    } else if (std::strcmp(name, "extra") != 0) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
    }
    return true;
}

bool FASMesh::EndElement()
{
    // The last source may have no sibling after it to complete it, and Recalculate needs its data.
    CompletePendingSource();
    m_mesh->Recalculate();
    return true;
}

void FASMesh::CompletePendingSource()
{
    if (!m_dataSource)
        return;
    // Taking the data out of the member makes a second call do nothing.
    std::unique_ptr<FASDataSource> data = std::move(m_dataSource);
    if (m_source == nullptr)
        return;
    // A source of names or ids has no place in a mesh, so the one added in ChildElement is taken
    // out again.
    if (data->kind != FASDataSource::FLOATS) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNEXPECTED_DATA_TYPE, GetLineNumber());
        m_source->Release();
        return;
    }
    m_source->SetData(data->floatValues, uint32_t(data->stride));
    m_source->SetDaeId(data->id);
    m_source->SetName(data->name);
    data->CopyExtraInto(m_source->GetExtra());
    m_source = nullptr;
}

FCDGeometryMesh* FASMesh::FindHullBase() const
{
    FCDLibrary<FCDGeometry>* geometries = GetDocument()->GetGeometryLibrary();
    // Holds each mesh visited, to end a loop. If A is the hull of B and B of C, the walk gives C;
    // if B names A again, A is found here and the result is null.
    std::vector<const FCDGeometryMesh*> chain = {m_mesh};
    FCDGeometryMesh* mesh = m_mesh;
    while (!mesh->GetConvexHullOf().empty()) {
        FCDGeometry* geometry = geometries->FindDaeId(mesh->GetConvexHullOf());
        mesh = geometry != nullptr ? geometry->GetMesh() : nullptr;
        if (mesh == nullptr || std::find(chain.begin(), chain.end(), mesh) != chain.end()) {
            FUError::Error(FUError::ERROR_LEVEL, FASCode::UNKNOWN_CONVEX_HULL_OF, 0);
            return nullptr;
        }
        chain.push_back(mesh);
    }
    return mesh;
}

bool FASMesh::PostProcess()
{
    if (m_mesh == nullptr || m_mesh->GetConvexHullOf().empty())
        return true;
    // A hull of a hull is the hull of the mesh at the end of the chain.
    if (FCDGeometryMesh* base = FindHullBase()) {
        // The flags are set after the copy, so the result is marked convex whatever the base mesh
        // was.
        m_mesh->CopyFrom(*base);
        m_mesh->SetConvex(true);
        m_mesh->SetConvexify(true);
        m_mesh->Recalculate();
    }
    return true;
}

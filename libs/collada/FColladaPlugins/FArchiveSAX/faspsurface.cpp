/*
 * Fills one NURBS surface from its element. BeginElement settles which surface that is and reads
 * its attributes, ChildElement hands the children to handlers that write into the same surface,
 * and EndElement takes the flip flag out of the geometry's extra. Sources are kept in m_sources
 * until the element ends, because control_vertices looks them up there; a source that follows it
 * is not found.
 */
#include "faspsurface.h"

#include <cstring>

#include "fasattributes.h"
#include "fasdatasource.h"
#include "fasextra.h"
#include "faspsurfacecontrolvertices.h"
#include "faspsurfacetrimgroup.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdgeometry.h"
#include "fcdgeometrynurbssurface.h"
#include "fcdgeometrypsurface.h"
#include "fustringconversion.h"

namespace {

constexpr const char* FLIP_PROFILE = "MAX3D";
constexpr const char* FLIP_NODE = "flip_normals";

// Gives null when the surface has no container or the container has no parent; callers must check
// for it.
FCDExtra* GeometryExtraOf(const FCDGeometryNURBSSurface* surface)
{
    const FCDGeometryPSurface* container = surface->GetContainer();
    return container != nullptr && container->GetParent() != nullptr ? container->GetParent()->GetExtra() : nullptr;
}

} // namespace

// The surface stays null until BeginElement adds it to the container, so no other handler method
// may run before that.
FASPSurface::FASPSurface(FASImportDocument& importDocument, FCDGeometryPSurface* container)
    : FASDocObject(importDocument), m_container(container), m_surface(nullptr)
{
}

// A null container marks a texture surface: BeginElement then writes into the given surface, and
// ChildElement accepts no further texture surface.
FASPSurface::FASPSurface(FASImportDocument& importDocument, FCDGeometryNURBSSurface* surface)
    : FASDocObject(importDocument), m_container(nullptr), m_surface(surface)
{
}

FASPSurface::~FASPSurface() = default;

bool FASPSurface::BeginElement(const char*, const char** attributes)
{
    if (m_container != nullptr)
        m_surface = m_container->AddSurface();
    else if (const char* material = FindAttribute(attributes, "material"))
        m_surface->SetMaterial(material);
    if (const char* name = FindAttribute(attributes, "name"))
        m_surface->SetName(name);
    const char* uDegree = FindAttribute(attributes, "udegree");
    const char* vDegree = FindAttribute(attributes, "vdegree");
    // SetDegrees takes both degrees at once, so a missing attribute passes the surface's present
    // value back. With only udegree="3", the call is SetDegrees(3, GetVDegree()).
    m_surface->SetDegrees(uDegree != nullptr ? FUStringConversion::ToUInt32(uDegree) : m_surface->GetUDegree(),
                          vDegree != nullptr ? FUStringConversion::ToUInt32(vDegree) : m_surface->GetVDegree());
    const char* closedU = FindAttribute(attributes, "closed_u");
    const char* closedV = FindAttribute(attributes, "closed_v");
    m_surface->SetClosed(closedU != nullptr ? FUStringConversion::ToBoolean(closedU) : m_surface->IsClosedU(),
                         closedV != nullptr ? FUStringConversion::ToBoolean(closedV) : m_surface->IsClosedV());
    return true;
}

bool FASPSurface::ChildElement(const char* name, const char** attributes)
{
    FASImportDocument& document = GetImportDocument();
    if (std::strcmp(name, "source") == 0) {
        // The list owns the source through a pointer, so the object being filled stays in place
        // when the vector grows.
        m_sources.push_back(std::make_unique<FASDataSource>(document));
        PushChild(m_sources.back().get());
    } else if (std::strcmp(name, "control_vertices") == 0) {
        if (const char* material = FindAttribute(attributes, "material"))
            m_surface->SetMaterial(material);
        // The handler refers to m_sources itself, so the list must not be cleared before
        // control_vertices has ended.
        PushChild(new FASPSurfaceControlVertices(m_surface, m_sources));
    } else if (std::strcmp(name, "extra") == 0) {
        if (FCDExtra* extra = GeometryExtraOf(m_surface))
            PushChild(new FASExtra(document, extra));
    } else if (std::strcmp(name, "texture_surface") == 0 && m_container != nullptr) {
        // Only a surface of the container has a texture surface, so a file
        // cannot nest them without end.
        PushChild(new FASPSurface(document, m_surface->GetOrCreateTextureSurface()));
    } else if (std::strcmp(name, "trim_group") == 0) {
        PushChild(new FASPSurfaceTrimGroup(document, m_surface));
    }
    return true;
}

bool FASPSurface::EndElement()
{
    // Runs after the children, since an extra among them may have just brought the flag.
    TakeFlipNormals();
    // The control vertices hold copies of the values by now, so the sources can go.
    m_sources.clear();
    return true;
}

// Takes the first flag found in any type of the extra and removes its node, so that it is not kept
// both there and on the surface.
void FASPSurface::TakeFlipNormals()
{
    FCDExtra* extra = GeometryExtraOf(m_surface);
    if (extra == nullptr)
        return;
    for (size_t t = 0; t < extra->GetTypeCount(); ++t) {
        FCDEType* type = extra->GetType(t);
        for (size_t i = 0; i < type->GetTechniqueCount(); ++i) {
            FCDETechnique* technique = type->GetTechnique(i);
            FCDENode* flip = technique->GetProfile() == FLIP_PROFILE ? technique->FindChildNode(FLIP_NODE) : nullptr;
            if (flip == nullptr)
                continue;
            m_surface->SetFlipNormals(FUStringConversion::ToBoolean(flip->GetContent().c_str()));
            flip->Release();
            // A technique made only for the flag goes with it.
            if (technique->GetChildNodeCount() == 0)
                technique->Release();
            // Leaving at once matters: the releases change the lists that both loops walk, and the
            // technique pointer may be gone.
            return;
        }
    }
}

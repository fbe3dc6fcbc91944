/*
 * Reads a geometry element by choosing a handler for each child. Content elements go to the first
 * level of detail through MakeContentHandler, which FASGeometryLODSTechnique also uses for further
 * levels. Two types of extra have handlers of their own, and whatever is left goes to FASEntity.
 */
#include "fasgeometry.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasgeometryanalyticaltechnique.h"
#include "fasgeometrylodstechnique.h"
#include "fasmesh.h"
#include "faspsurface.h"
#include "fasspline.h"
#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrypsurface.h"
#include "fcdgeometryspline.h"

namespace {

bool Is(const char* name, const char* first, const char* second)
{
    return std::strcmp(name, first) == 0 || std::strcmp(name, second) == 0;
}

} // namespace

FASGeometry::FASGeometry(FASImportDocument& importDocument, FCDGeometry* geometry)
    : FASEntity(importDocument, geometry), m_geometry(geometry)
{
}

bool FASGeometry::BeginElement(const char* name, const char** attributes)
{
    CheckElementName(name, "geometry", FASCode::UNEXPECTED_ELEMENT);
    return FASEntity::BeginElement(name, attributes);
}

// Looks for content of the wanted kind on the level and creates it only when there is none, so a
// repeated element reads into the same object. The caller has to push the handler it gets; null
// means the name is no content element and the geometry is untouched.
FASObject* FASGeometry::MakeContentHandler(FASImportDocument& document, FCDGeometry* geometry, const char* name, size_t level)
{
    if (Is(name, "mesh", "mesh_lod") || std::strcmp(name, "convex_mesh") == 0) {
        FCDGeometryMesh* mesh = geometry->GetMesh(level);
        return new FASMesh(document, mesh != nullptr ? mesh : geometry->CreateMesh(level));
    } else if (Is(name, "spline", "spline_lod")) {
        FCDGeometrySpline* splines = geometry->GetSpline(level);
        return new FASSpline(document, splines != nullptr ? splines : geometry->CreateSpline(level));
    } else if (Is(name, "psurface", "psurface_lod")) {
        FCDGeometryPSurface* surfaces = geometry->GetPSurface(level);
        return new FASPSurface(document, surfaces != nullptr ? surfaces : geometry->CreatePSurface(level));
    }
    return nullptr;
}

bool FASGeometry::ChildElement(const char* name, const char** attributes)
{
    // MakeContentHandler accepts the "_lod" names too, but level 0 is fixed here, so without this
    // test a stray "mesh_lod" would read into the first level.
    if (std::strstr(name, "_lod") == nullptr) {
        if (FASObject* content = MakeContentHandler(GetImportDocument(), m_geometry, name, 0)) {
            PushChild(content);
            return true;
        }
    }
    // The type is looked up for "extra" alone. An extra without a type, or of another type, falls
    // through to FASEntity.
    const char* type = std::strcmp(name, "extra") == 0 ? FindAttribute(attributes, "type") : nullptr;
    if (type != nullptr && std::strcmp(type, "LODs") == 0)
        PushChild(new FASGeometryLODSTechnique(GetImportDocument(), m_geometry));
    else if (type != nullptr && std::strcmp(type, "analytical") == 0)
        PushChild(new FASGeometryAnalyticalTechnique(GetImportDocument(), m_geometry));
    else
        return FASEntity::ChildElement(name, attributes);
    return true;
}

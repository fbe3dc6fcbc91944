/*
 * Adds a primitive set to a geometry's mesh, or adopts an existing one, and then carries the
 * material symbol to and from it. Create goes from the owner to its mesh and three vertex sources,
 * builds the set and binds it last; Attach binds an object it is given. While no set is bound,
 * setting the material fails and reading it gives null.
 */
#include "tprimitiveset.h"

#include "ciokitof.h"
#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrypolygonsinput.h"
#include "fcdgeometrysource.h"

namespace {

// The kit gives a new set an input for each vertex source already; the
// positions are one of them and get no second input.
FCDGeometryPolygonsInput* primitiveSetInput(FCDGeometryPolygons* set, FCDGeometrySource* source, uint32_t offset)
{
    FCDGeometryPolygonsInput* found = set->FindInput(source);
    // An input that is found keeps its own offset; the argument counts only for one added here.
    return found ? found : set->AddInput(source, offset);
}

} // namespace

TPrimitiveSet::TPrimitiveSet(ICioGeometry* owner, FCDGeometryPolygons::PrimitiveType type) : m_owner(owner), m_type(type) {}

unsigned long TPrimitiveSet::Create(Inputs* inputs)
{
    FCDGeometry* geometry = CioKitOf<FCDGeometry>(m_owner);
    FCDGeometryMesh* mesh = geometry ? geometry->GetMesh() : nullptr;
    if (!mesh)
        return CIO_E_FAILED;
    FCDGeometrySource* positions = CioKitOf<FCDGeometrySource>(m_owner->GetPositions());
    FCDGeometrySource* normals = CioKitOf<FCDGeometrySource>(m_owner->GetNormals());
    FCDGeometrySource* uvs = CioKitOf<FCDGeometrySource>(m_owner->GetUVs());
    if (!positions || !normals || !uvs)
        return CIO_E_FAILED;
    // The checks come before this call, so a Create that fails them leaves the mesh and the
    // current binding untouched.
    FCDGeometryPolygons* set = mesh->AddPolygons();
    set->SetPrimitiveType(m_type);
    Inputs made{primitiveSetInput(set, positions, 0), primitiveSetInput(set, normals, 1), primitiveSetInput(set, uvs, 2)};
    if (inputs)
        *inputs = made;
    m_set = set;
    return CIO_OK;
}

unsigned long TPrimitiveSet::Attach(void* native)
{
    m_set = FUDynamicCast<FCDGeometryPolygons>(static_cast<FUObject*>(native));
    return m_set && m_set->GetPrimitiveType() == m_type ? CIO_OK : CIO_E_FAILED;
}

ICioDocument* TPrimitiveSet::GetDocument() const
{
    return m_owner ? m_owner->GetDocument() : nullptr;
}

unsigned long TPrimitiveSet::SetMaterial(const char* symbol)
{
    if (!m_set)
        return CIO_E_FAILED;
    m_set->SetMaterialSemantic(symbol ? symbol : "");
    return CIO_OK;
}

const char* TPrimitiveSet::GetMaterial() const
{
    return m_set ? m_set->GetMaterialSemantic().c_str() : nullptr;
}

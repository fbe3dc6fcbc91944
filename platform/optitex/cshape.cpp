/*
 * Keeps a scene object, its name and its single owned mesh in step, and can make the object a
 * button. Each way of giving it a mesh ends in `SetMesh`, which frees the mesh held before, so
 * pointers fetched earlier go stale. `PlaceButton` does nothing until a mesh is there to fill.
 */
#include "cshape.h"

#include "cclothmodel.h"
#include "cstitchgeometry.h"

#include <algorithm>

void CShape::SetName(const std::string& name)
{
    m_name = name;
    if (m_mesh)
        m_mesh->SetName(name);
}

CClothModel* CShape::Model() const
{
    // The kind tag alone decides the cast; there is no run-time type check.
    return m_mesh && m_mesh->GetKind() == CMesh3d::KindModel ? static_cast<CClothModel*>(m_mesh.get()) : nullptr;
}

void CShape::SetMesh(CMesh3d* mesh)
{
    m_mesh.reset(mesh);
    if (m_mesh) {
        m_mesh->SetGraph(m_graph);
        // A mesh that arrives with a name keeps it, until the next `SetName`.
        if (m_mesh->Name().empty())
            m_mesh->SetName(m_name);
    }
}

CMesh3d* CShape::CreateMesh(CMesh3d::Kind kind)
{
    SetMesh(new CMesh3d(kind));
    return m_mesh.get();
}

CClothModel* CShape::CreateModel()
{
    auto* model = new CClothModel;
    SetMesh(model);
    return model;
}

void CShape::SetButtonValues(float value1, float value2, float value3, const float vector1[3], const float vector2[3])
{
    m_buttonValues[0] = value1;
    m_buttonValues[1] = value2;
    m_buttonValues[2] = value3;
    std::copy(vector1, vector1 + 3, m_buttonVectors[0]);
    std::copy(vector2, vector2 + 3, m_buttonVectors[1]);
}

void CShape::CompleteButtonSetup()
{
    m_type = TypeButton;
    // A mesh already present is kept, whatever its kind.
    if (!m_mesh)
        CreateMesh(CMesh3d::KindStitch);
    m_mesh->MarkAsStitch();
}

void CShape::PlaceButton(const float position[3], const float normal[3])
{
    if (!m_mesh)
        return;
    const double centre[3] = {position[0], position[1], position[2]};
    const double direction[3] = {normal[0], normal[1], normal[2]};
    CStitchGeometry::BuildButton(*m_mesh, centre, direction, ButtonSize());
}

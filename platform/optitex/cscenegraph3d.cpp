/*
 * Keeps a list of shapes and an index of models by name, and runs refreshes, motion resets and
 * flag changes over the whole list. Shapes without a mesh or model are skipped where one is
 * needed. The graph deletes shapes only while m_ownsShapes is set, and removing a shape also takes
 * its model out of the index that FindModel and ReadCache use.
 */
#include "cscenegraph3d.h"

#include "ccachefile.h"
#include "cclothmodel.h"
#include "cshape.h"

#include <algorithm>

CSceneGraph3d::~CSceneGraph3d()
{
    if (m_ownsShapes)
        for (CShape* shape : m_shapes)
            delete shape;
}

CShape* CSceneGraph3d::FindShape(const std::string& name) const
{
    auto found = std::find_if(m_shapes.begin(), m_shapes.end(), [&name](CShape* s) { return s->Name() == name; });
    return found == m_shapes.end() ? nullptr : *found;
}

void CSceneGraph3d::AddShape(CShape* shape)
{
    if (shape && std::find(m_shapes.begin(), m_shapes.end(), shape) == m_shapes.end())
        m_shapes.push_back(shape);
}

void CSceneGraph3d::RemoveShape(CShape* shape)
{
    auto found = std::find(m_shapes.begin(), m_shapes.end(), shape);
    if (found == m_shapes.end())
        return;
    m_shapes.erase(found);
    // Runs before the delete because it still reads the shape. The walk compares pointers, so it
    // finds a model under every name it was registered with; a null model matches nothing, since
    // RegisterModel refuses null.
    for (auto it = m_models.begin(); it != m_models.end();)
        it = it->second == shape->Model() ? m_models.erase(it) : std::next(it);
    if (m_ownsShapes)
        delete shape;
}

void CSceneGraph3d::UpdateAllMeshes()
{
    for (CShape* shape : m_shapes)
        if (shape->Mesh())
            shape->Mesh()->Refresh(1, true);
}

void CSceneGraph3d::ResetCollisionBounds()
{
    for (CShape* shape : m_shapes)
        if (shape->Mesh())
            shape->Mesh()->Refresh(1, false);
}

void CSceneGraph3d::ClearSimulateFlags()
{
    for (CShape* shape : m_shapes)
        if (shape->Model())
            shape->Model()->SetSimulate(false);
}

void CSceneGraph3d::ResetMotionStates()
{
    for (CShape* shape : m_shapes)
        if (shape->Mesh())
            shape->Mesh()->ResetMotion();
}

void CSceneGraph3d::RemoveNonModelShapes()
{
    // Collected first, because RemoveShape erases from m_shapes and would break a loop running
    // over it.
    std::vector<CShape*> bodies;
    for (CShape* shape : m_shapes)
        if (!shape->Model())
            bodies.push_back(shape);
    for (CShape* body : bodies)
        RemoveShape(body);
}

void CSceneGraph3d::RegisterModel(CClothModel* model)
{
    // A second model of the same name replaces the first in the index.
    if (model)
        m_models[model->Name()] = model;
}

CClothModel* CSceneGraph3d::FindModel(const std::string& name) const
{
    auto found = m_models.find(name);
    return found == m_models.end() ? nullptr : found->second;
}

bool CSceneGraph3d::ReadCache(const std::string& path, bool force)
{
    CCacheFile::Contents contents;
    if (!CCacheFile::Read(path, contents))
        return false;
    CClothModel* model = FindModel(contents.modelName);
    // Checked before any frame is stored, so a file that does not fit leaves the model's cache as
    // it was.
    if (!model || model->VertexCount() != contents.vertexCount)
        return false;
    // Without force, frames already cached keep their positions, and the read still counts as a
    // success.
    for (const auto& [frame, positions] : contents.frames.Frames())
        model->Cache().Store(frame, positions, force);
    return true;
}

#pragma once

#include "optitex_export.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CShape;
class CClothModel;

// The engine scene: every body and garment of a process. Owns its shapes.
class OPTITEX_EXPORT CSceneGraph3d {
public:
    explicit CSceneGraph3d(bool ownsShapes = true) : m_ownsShapes(ownsShapes) {}
    ~CSceneGraph3d();
    CSceneGraph3d(const CSceneGraph3d&) = delete;
    CSceneGraph3d& operator=(const CSceneGraph3d&) = delete;

    CShape* FindShape(const std::string& name) const;
    // Takes ownership.
    void AddShape(CShape* shape);
    // Removes and frees the shape; a model goes from the register too.
    void RemoveShape(CShape* shape);
    int ShapeCount() const { return int(m_shapes.size()); }
    CShape* Shape(int index) const { return m_shapes.at(size_t(index)); }

    void UpdateAllMeshes();
    void ResetCollisionBounds();
    void ClearSimulateFlags();
    void ResetMotionStates();
    // Removes and frees every shape that holds no garment model.
    void RemoveNonModelShapes();

    void RegisterModel(CClothModel* model);
    CClothModel* FindModel(const std::string& name) const;
    // Reads a cache file into the model it names; false when the file is
    // unreadable, names no registered model or holds another vertex count.
    bool ReadCache(const std::string& path, bool force);

private:
    bool m_ownsShapes;
    std::vector<CShape*> m_shapes;
    std::map<std::string, CClothModel*> m_models;
};

#pragma once

#include "cmesh3d.h"
#include "optitex_export.h"

#include <memory>
#include <string>

class CSceneGraph3d;
class CClothModel;

// A named object of the engine scene owning one mesh: a collision body, a
// panel, a stitch or a button, or a garment model.
class OPTITEX_EXPORT CShape {
public:
    enum Type { TypePlain = 0, TypeButton = 13 };

    explicit CShape(CSceneGraph3d* graph, Type type = TypePlain) : m_graph(graph), m_type(type) {}

    CSceneGraph3d* Graph() const { return m_graph; }
    const std::string& Name() const { return m_name; }
    // Names the shape and its mesh.
    void SetName(const std::string& name);
    Type GetType() const { return m_type; }
    bool IsButton() const { return m_type == TypeButton; }

    CMesh3d* Mesh() const { return m_mesh.get(); }
    // The mesh as a garment model, or null.
    CClothModel* Model() const;
    // Takes ownership; the mesh gets this shape's graph.
    void SetMesh(CMesh3d* mesh);
    CMesh3d* CreateMesh(CMesh3d::Kind kind = CMesh3d::KindBody);
    CClothModel* CreateModel();

    // Button values (size first) and vectors, handed on as they came; the
    // button is drawn as a regular n-gon of radius `ButtonSize` / 2.
    void SetButtonValues(float value1, float value2, float value3, const float vector1[3], const float vector2[3]);
    float ButtonSize() const { return m_buttonValues[0]; }
    const float* ButtonValues() const { return m_buttonValues; }
    void CompleteButtonSetup();
    // Puts the button's n-gon at position, facing along normal, slightly
    // off the surface.
    void PlaceButton(const float position[3], const float normal[3]);

private:
    CSceneGraph3d* m_graph;
    Type m_type;
    std::string m_name;
    std::unique_ptr<CMesh3d> m_mesh;
    float m_buttonValues[3] = {1.0f, 0.25f, 0.0f};
    float m_buttonVectors[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

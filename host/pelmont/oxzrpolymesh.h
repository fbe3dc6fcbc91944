#pragma once

#include "oxzrabstractobject.h"

class OxPolyMesh;

// A poly mesh's arrays as the core keeps them, and its faces one by one.
class OxZRPolyMesh : public IOxZRPolyMesh, public OxZRAbstractObject {
public:
    explicit OxZRPolyMesh(OxPolyMesh* mesh);

    int getNumVertices() override;
    float* getVertices() override;
    float* getNormals() override;
    float* getUVs() override;
    int getNumTriangles() override;
    IOxZRPolygon* getTriangle(int index) override;
    int getNumQuads() override;
    IOxZRPolygon* getQuad(int index) override;
    int getNumPolygons() override;
    IOxZRPolygon* getPolygon(int index) override;
    void queryInterface(const char* name, void** out) override;

private:
    OxPolyMesh* m_mesh;
};

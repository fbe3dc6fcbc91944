#pragma once

#include "oxzrabstractobject.h"

#include <QVector>

// One face of a mesh: its corners' vertex and UV indices and its material.
class OxZRPolygon : public IOxZRPolygon, public OxZRAbstractObject {
public:
    OxZRPolygon(const int* vertices, const int* uvs, int corners, int material);

    int getNumCorners() override;
    int getVertexIndex(int corner) override;
    int getMaterialIndex() override;
    int getUVIndex(int corner) override;
    void queryInterface(const char* name, void** out) override;

private:
    QVector<int> m_vertices;
    QVector<int> m_uvs;
    int m_material;
};

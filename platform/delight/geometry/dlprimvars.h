#pragma once

#include "dlmath.h"
#include "dlparamlist.h"

#include <vector>

// Reads the primitive variables of a call ("P", "N", "Cs", "Os", "st") by
// storage class: a value is found by face, corner (face-vertex) or vertex index.
class DlPrimVars {
public:
    explicit DlPrimVars(const DlParamList& params);

    // Positions from "P" or "Pw"; empty when neither is given.
    std::vector<DlVec3> positions() const;
    bool hasNormals() const { return m_N != nullptr; }
    bool hasColors() const { return m_Cs != nullptr; }
    bool hasOpacities() const { return m_Os != nullptr; }
    bool hasTextureCoordinates() const { return m_st || m_s || m_t; }
    // True when some value is given per face or per face corner.
    bool needsCorners() const;

    DlVec3 normal(int face, int corner, int vertex) const { return vec3(m_N, face, corner, vertex); }
    DlVec3 color(int face, int corner, int vertex) const { return vec3(m_Cs, face, corner, vertex); }
    DlVec3 opacity(int face, int corner, int vertex) const { return vec3(m_Os, face, corner, vertex); }
    void textureCoordinates(int face, int corner, int vertex, float& s, float& t) const;

private:
    static int pick(const DlParam* p, int face, int corner, int vertex);
    DlVec3 vec3(const DlParam* p, int face, int corner, int vertex) const;
    float scalar(const DlParam* p, int component, int face, int corner, int vertex) const;

    const DlParamList& m_params;
    const DlParam *m_N = nullptr, *m_Cs = nullptr, *m_Os = nullptr, *m_st = nullptr, *m_s = nullptr, *m_t = nullptr;
};

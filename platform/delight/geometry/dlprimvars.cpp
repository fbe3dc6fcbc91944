/*
 * Looks up the primitive variables once in the constructor, then reads single values by turning
 * face, corner and vertex into an index that fits the storage class. The object refers to the
 * parameter list rather than owning it, so the list must outlive it and stay unchanged.
 */
#include "dlprimvars.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

DlPrimVars::DlPrimVars(const DlParamList& params) : m_params(params)
{
    m_N = params.find("N");
    if (!m_N)
        m_N = params.find("Np");
    m_Cs = params.find("Cs");
    m_Os = params.find("Os");
    m_st = params.find("st");
    m_s = params.find("s");
    m_t = params.find("t");
}

std::vector<DlVec3> DlPrimVars::positions() const
{
    const DlParam* p = m_params.find("P");
    const bool homogeneous = !p;
    if (homogeneous)
        p = m_params.find("Pw");
    if (!p)
        return {};
    // The division drops an incomplete last point: 10 floats of "P" give 3 points.
    const size_t stride = homogeneous ? 4 : 3;
    const float* values = p->floats.data();
    std::vector<DlVec3> out(p->floats.size() / stride);
    // Big meshes have millions of points: copy them on all cores.
    tbb::parallel_for(tbb::blocked_range<size_t>(0, out.size(), 16384), [&](const tbb::blocked_range<size_t>& r) {
        for (size_t i = r.begin(); i < r.end(); ++i) {
            const float* v = values + stride * i;
            // A zero weight is replaced by 1, which leaves the point undivided.
            const float w = homogeneous && v[3] != 0 ? v[3] : 1.0f;
            out[i] = homogeneous ? DlVec3(v[0] / w, v[1] / w, v[2] / w) : DlVec3(v[0], v[1], v[2]);
        }
    });
    return out;
}

bool DlPrimVars::needsCorners() const
{
    // One such variable is enough to make the whole mesh use separate corners; absent ones are
    // null.
    for (const DlParam* p : {m_N, m_Cs, m_Os, m_st, m_s, m_t})
        if (p && (p->decl.storage == DlClass::Uniform || p->decl.storage == DlClass::FaceVarying ||
                  p->decl.storage == DlClass::FaceVertex))
            return true;
    return false;
}

int DlPrimVars::pick(const DlParam* p, int face, int corner, int vertex)
{
    switch (p->decl.storage) {
    case DlClass::Constant:
        return 0;
    case DlClass::Uniform:
        return face;
    case DlClass::FaceVarying:
    case DlClass::FaceVertex:
        return corner;
    // Remaining classes hold one value per vertex.
    default:
        return vertex;
    }
}

float DlPrimVars::scalar(const DlParam* p, int component, int face, int corner, int vertex) const
{
    const int stride = p->decl.componentCount();
    // With 3 components, component 1 of vertex 2 is float 2 * 3 + 1 = 7. An array that is too
    // short reads as 0.
    const size_t index = size_t(pick(p, face, corner, vertex)) * stride + component;
    return index < p->floats.size() ? p->floats[index] : 0.0f;
}

DlVec3 DlPrimVars::vec3(const DlParam* p, int face, int corner, int vertex) const
{
    if (!p)
        return {};
    return {scalar(p, 0, face, corner, vertex), scalar(p, 1, face, corner, vertex), scalar(p, 2, face, corner, vertex)};
}

void DlPrimVars::textureCoordinates(int face, int corner, int vertex, float& s, float& t) const
{
    // "st" takes precedence; otherwise "s" and "t" are read independently, and a missing one is 0.
    if (m_st) {
        s = scalar(m_st, 0, face, corner, vertex);
        t = scalar(m_st, 1, face, corner, vertex);
        return;
    }
    s = m_s ? scalar(m_s, 0, face, corner, vertex) : 0.0f;
    t = m_t ? scalar(m_t, 0, face, corner, vertex) : 0.0f;
}

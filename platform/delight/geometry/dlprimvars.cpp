#include "dlprimvars.h"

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
    std::vector<DlVec3> out;
    if (const DlParam* p = m_params.find("P")) {
        out.reserve(p->floats.size() / 3);
        for (size_t i = 0; i + 2 < p->floats.size(); i += 3)
            out.emplace_back(p->floats[i], p->floats[i + 1], p->floats[i + 2]);
    } else if (const DlParam* pw = m_params.find("Pw")) {
        for (size_t i = 0; i + 3 < pw->floats.size(); i += 4) {
            const float w = pw->floats[i + 3] != 0 ? pw->floats[i + 3] : 1.0f;
            out.emplace_back(pw->floats[i] / w, pw->floats[i + 1] / w, pw->floats[i + 2] / w);
        }
    }
    return out;
}

bool DlPrimVars::needsCorners() const
{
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
    default:
        return vertex;
    }
}

float DlPrimVars::scalar(const DlParam* p, int component, int face, int corner, int vertex) const
{
    const int stride = p->decl.componentCount();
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
    if (m_st) {
        s = scalar(m_st, 0, face, corner, vertex);
        t = scalar(m_st, 1, face, corner, vertex);
        return;
    }
    s = m_s ? scalar(m_s, 0, face, corner, vertex) : 0.0f;
    t = m_t ? scalar(m_t, 0, face, corner, vertex) : 0.0f;
}

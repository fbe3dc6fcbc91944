#pragma once

#include "dlmath.h"
#include "dlparamlist.h"
#include "dlshader.h"
#include "svmprogram.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class DlMachinePool;
class DlShaderContext;
class DlShadowMap;

// A built-in light source, fixed in camera space when it is declared:
// ambient, distant, point and spot lights, each optionally shadowed by a
// shadow map file or by traced rays ("shadowname" "raytrace"). An area light
// shines from points spread over its emitting surfaces instead.
class DlLight {
public:
    enum Kind { Ambient, Distant, Point, Spot, Area };
    // Points an area light shines from, each standing for an equal share of its surfaces.
    static constexpr int kAreaSamples = 64;

    // Builds the light named by a shader name; known is false for an unknown
    // name, which then gives a distant light.
    static std::unique_ptr<DlLight> create(const std::string& name, const DlParamList& params, const DlMatrix& lightToCamera,
                                           bool* known);

    // A light that runs a compiled light shader: ambient unless it calls illuminate or solar.
    static std::unique_ptr<DlLight> createCompiled(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                                                   std::shared_ptr<const DlShaderContext> context);

    Kind kind() const { return m_kind; }
    const std::string& shadowName() const { return m_shadowName; }
    bool rayTracedShadows() const { return m_rayTracedShadows; }
    // The map the renderer applies; its bias is the light's "bias" parameter where given,
    // else renderBias (negative for the map's default).
    void setShadowMap(std::shared_ptr<const DlShadowMap> map, float renderBias);
    const DlShadowMap* shadowMap() const { return m_shadowMap.get(); }
    float shadowBias() const { return m_shadowBias; }

    // Unshadowed light at P: the sample's unit direction L towards the light, its
    // colour and the light's parameters, and the distance to the light (infinite for
    // distant lights). False when P is not lit. messages: what the shaders of the lit point
    // hand on, for a light shader's message passing.
    bool illuminate(const DlVec3& P, DlLightSample& sample, float& distance, DlShaderMessages* messages = nullptr) const;
    // Whether the light's shader calls the message-passing function of that name ("surface").
    bool asks(const std::string& function) const { return m_called.count(function) != 0; }

    // Makes this an area light shining from its emitting triangles (camera space).
    void makeArea();
    bool isArea() const { return m_area; }
    void addEmitter(const DlVec3& a, const DlVec3& b, const DlVec3& c, const DlVec3& normal);
    // Spreads the samples over the emitters added so far; none when there are none.
    void placeAreaSamples();
    int areaSampleCount() const { return int(m_areaSamples.size()); }
    // Unshadowed light at P from one area sample, its share of the whole light.
    bool illuminateFromArea(int index, const DlVec3& P, DlLightSample& sample, float& distance,
                            DlShaderMessages* messages = nullptr) const;

private:
    Kind m_kind = Distant;
    float m_intensity = 1;
    DlVec3 m_color{1, 1, 1};
    DlVec3 m_from, m_axis{0, 0, 1};
    float m_cosOuter = 0, m_cosInner = 0, m_beam = 2;
    std::string m_shadowName;
    bool m_rayTracedShadows = false; // asked once per light sample: kept, not compared each time
    std::shared_ptr<const DlShadowMap> m_shadowMap;
    float m_shadowBias = -1; // the "bias" parameter; negative when not given
    std::shared_ptr<const SvmProgram> m_program;
    std::shared_ptr<const DlShaderContext> m_context;
    std::vector<SvmBinding> m_bindings;
    // The compiled shader's registers of P, N, Ng and Cl; -1 where it does not name one.
    int m_P = -1, m_N = -1, m_Ng = -1, m_Cl = -1;
    std::shared_ptr<DlMachinePool> m_machines;
    std::shared_ptr<const DlShaderValues> m_parameters; // the built-in light's, as declared
    std::set<std::string> m_called;                     // library functions the shader calls

    struct AreaPoint {
        DlVec3 P, N;
    };
    bool m_area = false;
    std::vector<DlVec3> m_emitters; // four per triangle: its corners and its unit normal
    std::vector<AreaPoint> m_areaSamples;

    void setShadowName(const std::string& name);
    bool illuminateCompiled(const DlVec3& P, DlLightSample& sample, float& distance, const AreaPoint* from,
                            DlShaderMessages* messages) const;
};

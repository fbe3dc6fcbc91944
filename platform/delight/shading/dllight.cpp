#include "dllight.h"

#include "dlmachinepool.h"
#include "dlshadercontext.h"
#include "dlshaderservices.h"
#include "svmmachine.h"
#include "svmops.h"

#include "dlshadowmap.h"

#include <cmath>
#include <limits>

namespace {

struct LightKindName {
    const char* name;
    DlLight::Kind kind;
};

const LightKindName kLightKinds[] = {{"ambientlight", DlLight::Ambient},  {"distantlight", DlLight::Distant},
                                     {"shadowdistant", DlLight::Distant}, {"pointlight", DlLight::Point},
                                     {"shadowpoint", DlLight::Point},     {"spotlight", DlLight::Spot},
                                     {"shadowspot", DlLight::Spot}};

DlVec3 paramPoint(const DlParamList& params, const char* name, const DlVec3& fallback)
{
    float v[3];
    return params.getFloats(name, v, 3) ? DlVec3(v[0], v[1], v[2]) : fallback;
}

// The declared parameters as lightsource() hands them over.
std::shared_ptr<const DlShaderValues> declaredValues(const DlParamList& params)
{
    auto values = std::make_shared<DlShaderValues>();
    for (const DlParam& p : params.params)
        (*values)[p.name] = {p.floats, p.strings};
    return values;
}

} // namespace

std::unique_ptr<DlLight> DlLight::create(const std::string& name, const DlParamList& params, const DlMatrix& lightToCamera,
                                         bool* known)
{
    auto light = std::make_unique<DlLight>();
    *known = false;
    for (const auto& k : kLightKinds)
        if (name == k.name) {
            light->m_kind = k.kind;
            *known = true;
        }
    light->m_intensity = params.getFloat("intensity", 1.0f);
    light->m_color = paramPoint(params, "lightcolor", {1, 1, 1});
    const DlVec3 from = paramPoint(params, "from", {0, 0, 0});
    const DlVec3 to = paramPoint(params, "to", {0, 0, 1});
    light->m_from = lightToCamera.point(from);
    light->m_axis = dlNormalize(lightToCamera.point(to) - light->m_from);
    const float cone = params.getFloat("coneangle", float(30.0 * M_PI / 180.0));
    const float delta = params.getFloat("conedeltaangle", float(5.0 * M_PI / 180.0));
    light->m_cosOuter = std::cos(cone);
    light->m_cosInner = std::cos(std::max(0.0f, cone - delta));
    light->m_beam = params.getFloat("beamdistribution", 2.0f);
    light->setShadowName(params.getString("shadowname"));
    light->m_parameters = declaredValues(params);
    return light;
}

std::unique_ptr<DlLight> DlLight::createCompiled(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                                                 std::shared_ptr<const DlShaderContext> context)
{
    auto light = std::make_unique<DlLight>();
    light->m_program = std::move(program);
    light->m_params = params;
    light->m_context = std::move(context);
    light->m_machines = std::make_shared<DlMachinePool>(*light->m_program);
    const SvmProgram& code = *light->m_program;
    light->m_kind = code.uses(SvmOps::Illuminate) ? Point : (code.uses(SvmOps::Solar) ? Distant : Ambient);
    // Traced shadows are the renderer's. A shader with a "shadowname" of its own
    // applies its map itself; for one without (the standard spotlight) the
    // renderer applies the map the caller names, as for its built-in lights.
    const std::string shadow = params.getString("shadowname");
    if (shadow == "raytrace" || (!shadow.empty() && code.find("shadowname", SvmRegister::Parameter) < 0))
        light->setShadowName(shadow);
    return light;
}

void DlLight::setShadowName(const std::string& name)
{
    m_shadowName = name;
    m_rayTracedShadows = name == "raytrace";
}

bool DlLight::illuminateCompiled(const DlVec3& P, DlLightSample& sample, float& distance) const
{
    const DlShaderServices services(*m_context, nullptr);
    const DlMachinePool::Lease lease = m_machines->take(services);
    SvmMachine& machine = *lease;
    DlShadingPoint sp;
    sp.P = P;
    machine.begin({sp});
    m_context->bind(machine, *m_program, m_params);
    if (!machine.run() || (m_kind != Ambient && !machine.lit(0)))
        return false;
    sample.Cl = machine.global("Cl", 0);
    sample.parameters = std::make_shared<const DlShaderValues>(machine.parameters(0));
    const DlVec3 toSurface = machine.lightVector(0);
    distance = m_kind == Point ? dlLength(toSurface) : std::numeric_limits<float>::infinity();
    sample.L = m_kind == Ambient ? DlVec3() : -dlNormalize(toSurface);
    return m_kind == Ambient || dlLength(toSurface) > 0;
}

bool DlLight::illuminate(const DlVec3& P, DlLightSample& sample, float& distance) const
{
    if (m_program)
        return illuminateCompiled(P, sample, distance);
    sample.parameters = m_parameters;
    DlVec3& L = sample.L;
    DlVec3& Cl = sample.Cl;
    const DlVec3 color = m_color * m_intensity;
    switch (m_kind) {
    case Ambient:
        L = DlVec3();
        distance = 0;
        Cl = color;
        return true;
    case Distant:
        L = -m_axis;
        distance = std::numeric_limits<float>::infinity();
        Cl = color;
        return true;
    case Point:
    case Spot: {
        const DlVec3 toLight = m_from - P;
        distance = dlLength(toLight);
        if (distance <= 0)
            return false;
        L = toLight / distance;
        float falloff = 1.0f / (distance * distance);
        if (m_kind == Spot) {
            const float cosAngle = dlDot(-L, m_axis);
            if (cosAngle < m_cosOuter)
                return false;
            const float edge =
                m_cosInner > m_cosOuter ? std::clamp((cosAngle - m_cosOuter) / (m_cosInner - m_cosOuter), 0.0f, 1.0f) : 1.0f;
            falloff *= std::pow(cosAngle, m_beam) * edge * edge * (3 - 2 * edge);
        }
        Cl = color * falloff;
        return true;
    }
    }
    return false;
}

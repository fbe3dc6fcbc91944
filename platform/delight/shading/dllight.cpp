#include "dllight.h"

#include "dlmachinepool.h"
#include "dlshadercontext.h"
#include "dlshaderservices.h"
#include "svmmachine.h"
#include "svmops.h"

#include "dlshadowmap.h"

#include <algorithm>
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
                                     {"shadowspot", DlLight::Spot},       {"arealight", DlLight::Area}};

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

// The light's own parameters for a light sample, without a share in them: the light
// outlives its samples, and a shared count that every rendering thread bumps per sample
// makes the threads queue for its cache line.
std::shared_ptr<const DlShaderValues> borrowed(const std::shared_ptr<const DlShaderValues>& values)
{
    return std::shared_ptr<const DlShaderValues>(std::shared_ptr<const DlShaderValues>(), values.get());
}

// The bits of k mirrored about the binary point: a well-spread sequence in [0, 1).
float radicalInverse(unsigned k)
{
    float result = 0, digit = 0.5f;
    for (; k; k >>= 1, digit *= 0.5f)
        if (k & 1)
            result += digit;
    return result;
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
    light->m_shadowBias = params.getFloat("bias", -1.0f);
    light->m_parameters = declaredValues(params);
    return light;
}

std::unique_ptr<DlLight> DlLight::createCompiled(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                                                 std::shared_ptr<const DlShaderContext> context)
{
    auto light = std::make_unique<DlLight>();
    light->m_program = std::move(program);
    light->m_context = std::move(context);
    light->m_bindings = light->m_context->bindings(*light->m_program, params);
    light->m_machines = std::make_shared<DlMachinePool>(*light->m_program);
    light->m_called = light->m_program->calledFunctions();
    const SvmProgram& code = *light->m_program;
    light->m_P = code.find("P", SvmRegister::Global);
    light->m_N = code.find("N", SvmRegister::Global);
    light->m_Ng = code.find("Ng", SvmRegister::Global);
    light->m_Cl = code.find("Cl", SvmRegister::Global);
    light->m_kind = code.uses(SvmOps::Illuminate) ? Point : (code.uses(SvmOps::Solar) ? Distant : Ambient);
    // Traced shadows are the renderer's. A shader with a "shadowname" of its own
    // applies its map itself; for one without (the standard spotlight) the
    // renderer applies the map the caller names, as for its built-in lights.
    const std::string shadow = params.getString("shadowname");
    if (shadow == "raytrace" || (!shadow.empty() && code.find("shadowname", SvmRegister::Parameter) < 0))
        light->setShadowName(shadow);
    light->m_shadowBias = params.getFloat("bias", -1.0f);
    return light;
}

void DlLight::setShadowMap(std::shared_ptr<const DlShadowMap> map, float renderBias)
{
    m_shadowMap = std::move(map);
    if (m_shadowBias < 0)
        m_shadowBias = renderBias;
}

void DlLight::setShadowName(const std::string& name)
{
    m_shadowName = name;
    m_rayTracedShadows = name == "raytrace";
}

void DlLight::makeArea()
{
    // Its samples are shadowed by traced rays: a shadow map sees from one point only.
    m_area = true;
    m_rayTracedShadows = true;
    if (!m_program)
        m_kind = Area;
}

void DlLight::addEmitter(const DlVec3& a, const DlVec3& b, const DlVec3& c, const DlVec3& normal)
{
    m_emitters.insert(m_emitters.end(), {a, b, c, normal});
}

void DlLight::placeAreaSamples()
{
    m_areaSamples.clear();
    std::vector<float> upTo; // the summed area of the triangles before each
    float total = 0;
    for (size_t i = 0; i < m_emitters.size(); i += 4) {
        upTo.push_back(total);
        total += 0.5f * dlLength(dlCross(m_emitters[i + 1] - m_emitters[i], m_emitters[i + 2] - m_emitters[i]));
    }
    if (total <= 0)
        return;
    // The samples cut the summed area into equal strata; each falls in its
    // stratum's triangle, spread across it by the radical inverse.
    size_t triangle = 0;
    for (int k = 0; k < kAreaSamples; ++k) {
        const float at = (k + 0.5f) / kAreaSamples * total;
        while (triangle + 1 < upTo.size() && upTo[triangle + 1] <= at)
            ++triangle;
        const float area = (triangle + 1 < upTo.size() ? upTo[triangle + 1] : total) - upTo[triangle];
        const float along = area > 0 ? std::clamp((at - upTo[triangle]) / area, 0.0f, 1.0f) : 0.0f;
        const float root = std::sqrt(along), across = radicalInverse(unsigned(k));
        const DlVec3* t = &m_emitters[triangle * 4];
        m_areaSamples.push_back({t[0] * (1 - root) + t[1] * (root * (1 - across)) + t[2] * (root * across), t[3]});
    }
}

bool DlLight::illuminateFromArea(int index, const DlVec3& P, DlLightSample& sample, float& distance,
                                 DlShaderMessages* messages) const
{
    const AreaPoint& from = m_areaSamples[index];
    const float share = 1.0f / float(m_areaSamples.size());
    if (m_program) {
        if (!illuminateCompiled(P, sample, distance, &from, messages))
            return false;
        sample.Cl *= share;
        return true;
    }
    // The built-in area light shines into the half-space its surface faces, falling off with the square of the distance.
    const DlVec3 toLight = from.P - P;
    distance = dlLength(toLight);
    if (distance <= 0 || dlDot(toLight, from.N) >= 0)
        return false;
    sample.parameters = borrowed(m_parameters);
    sample.L = toLight / distance;
    sample.Cl = m_color * (m_intensity * share / (distance * distance));
    return true;
}

bool DlLight::illuminateCompiled(const DlVec3& P, DlLightSample& sample, float& distance, const AreaPoint* from,
                                 DlShaderMessages* messages) const
{
    const DlShaderServices services(*m_context, nullptr);
    const DlMachinePool::Lease lease = m_machines->take(services);
    SvmMachine& machine = *lease;
    DlShadingPoint sp;
    sp.P = P;
    sp.messages = messages;
    machine.begin(&sp, 1);
    machine.setParameters(m_bindings);
    if (from) {
        // An area light's shader runs on its surface: P and N are the sample's, Ps the lit point.
        machine.setGlobal(m_P, 0, from->P);
        machine.setGlobal(m_N, 0, from->N);
        machine.setGlobal(m_Ng, 0, from->N);
    }
    if (!machine.run() || (m_kind != Ambient && !machine.lit(0)))
        return false;
    sample.Cl = machine.global(m_Cl, 0);
    sample.parameters = std::make_shared<const DlShaderValues>(machine.parameters(0));
    const DlVec3 toSurface = machine.lightVector(0);
    distance = m_kind == Point ? dlLength(toSurface) : std::numeric_limits<float>::infinity();
    sample.L = m_kind == Ambient ? DlVec3() : -dlNormalize(toSurface);
    return m_kind == Ambient || dlLength(toSurface) > 0;
}

bool DlLight::illuminate(const DlVec3& P, DlLightSample& sample, float& distance, DlShaderMessages* messages) const
{
    if (m_program)
        return illuminateCompiled(P, sample, distance, nullptr, messages);
    sample.parameters = borrowed(m_parameters);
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
    case Area:
        return false; // shines only from its area samples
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
            falloff *= dlPower(cosAngle, m_beam) * edge * edge * (3 - 2 * edge);
        }
        Cl = color * falloff;
        return true;
    }
    }
    return false;
}

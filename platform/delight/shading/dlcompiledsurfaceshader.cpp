#include "dlcompiledsurfaceshader.h"

#include "dlcontext.h"
#include "ri.h"
#include "svmmachine.h"
#include "svmservices.h"

class DlCompiledSurfaceShader::Services : public SvmServices {
public:
    Services(const DlCompiledSurfaceShader& shader, const DlShadingEnvironment& env) : m_shader(shader), m_env(env) {}

    void lights(const DlShadingPoint& sp, std::vector<DlLightSample>& out) const override
    {
        m_env.illuminance(sp, [&out](const DlLightSample& s) { out.push_back(s); });
    }
    DlVec3 trace(const DlShadingPoint& sp, const DlVec3& direction) const override { return m_env.trace(sp, direction); }
    DlVec3 texture(const std::string& name, float s, float t) const override { return m_env.texture(name, s, t); }
    float shadow(const std::string&, const DlVec3&) const override { return 0; }
    bool spaceToCamera(const std::string& space, DlMatrix& out) const override
    {
        if (space == "current" || space == "camera") {
            out = DlMatrix();
            return true;
        }
        const auto it = m_shader.m_spaces.find(space == "object" ? "shader" : space);
        if (it == m_shader.m_spaces.end())
            return false;
        out = it->second;
        return true;
    }
    bool cancelled() const override { return m_shader.m_stopper && m_shader.m_stopper() != 0; }
    void warn(const std::string& message) const override
    {
        std::lock_guard<std::mutex> lock(m_shader.m_warnedLock);
        if (m_shader.m_warned.insert(message).second)
            DlContext::report(RIE_MATH, RIE_WARNING, message);
    }
    void print(const std::string& text) const override { DlContext::report(RIE_NOERROR, RIE_INFO, text); }

private:
    const DlCompiledSurfaceShader& m_shader;
    const DlShadingEnvironment& m_env;
};

DlCompiledSurfaceShader::DlCompiledSurfaceShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                                                 std::map<std::string, DlMatrix> spaces, int (*stopper)())
    : m_program(std::move(program)), m_params(params), m_spaces(std::move(spaces)), m_stopper(stopper)
{
}

std::shared_ptr<const SvmProgram> DlCompiledSurfaceShader::load(const std::string& path, std::string& error)
{
    auto program = std::make_shared<SvmProgram>();
    if (!SvmProgram::read(path, *program, error))
        return nullptr;
    return program;
}

DlVec3 DlCompiledSurfaceShader::shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const
{
    Services services(*this, env);
    SvmMachine machine(*m_program, services);
    machine.begin({sp});
    for (const DlParam& p : m_params.params)
        machine.setParameter(p.name, p.floats, p.strings);
    if (!machine.run()) {
        Oi = {};
        return {};
    }
    Oi = machine.global("Oi", 0);
    return machine.global("Ci", 0);
}

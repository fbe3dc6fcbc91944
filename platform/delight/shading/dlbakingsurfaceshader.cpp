/*
 * Wraps another surface shader: shade() returns that shader's colour and opacity unchanged and,
 * for points the camera sees, adds a sample to the shared bake files. The wrapped shader runs
 * first in each case, since its result is both the answer and the colour baked by default.
 */
#include "dlbakingsurfaceshader.h"

#include "dlbakefiles.h"

DlBakingSurfaceShader::DlBakingSurfaceShader(std::shared_ptr<DlSurfaceShader> shaded, const DlParamList& params,
                                             std::shared_ptr<DlBakeFiles> files)
    : m_shaded(std::move(shaded)), m_p(DlSurfaceParams::from(params, 0.5f, 0.5f)), m_file(bakeFile(params)),
      m_files(std::move(files))
{
    const std::string type = params.getString("BakeType");
    m_what = type == "Illumination" ? What::Illumination : type == "Shader" ? What::Surface : What::Shaded;
}

std::string DlBakingSurfaceShader::bakeFile(const DlParamList& params)
{
    return params.getString("BakeFileName");
}

DlVec3 DlBakingSurfaceShader::shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const
{
    const DlVec3 Ci = m_shaded->shade(sp, env, Oi);
    // Traced rays shade other points; only what the camera sees is baked, once.
    if (sp.depth > 0 || !m_files)
        return Ci;
    DlVec3 baked = Ci;
    if (m_what == What::Surface) {
        baked = m_p.surfaceColor(sp, env);
    } else if (m_what == What::Illumination) {
        const DlLighting l = DlLighting::gather(sp, env, m_p.roughness);
        // Cs is left out of this sum, so a texture baked from it can be multiplied by a surface
        // colour later; the specular colour still tints the highlight.
        baked = l.ambient * m_p.Ka + l.diffuse * m_p.Kd + m_p.specularColor * l.specular * m_p.Ks;
    }
    m_files->add(m_file, {sp.s, sp.t, baked.x, baked.y, baked.z});
    return Ci;
}

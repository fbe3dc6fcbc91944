#pragma once

#include "dlparamlist.h"
#include "dlshader.h"
#include "dlsurfaceparams.h"

#include <memory>
#include <string>

class DlBakeFiles;

// A built-in surface given "BakeFileName": it shades as before and bakes, at
// each point the camera sees, what "BakeType" asks for at the point's (s, t):
// "Illumination" the light the point receives, "Shader" the surface's own
// colour, anything else the shaded colour.
class DlBakingSurfaceShader : public DlSurfaceShader {
public:
    DlBakingSurfaceShader(std::shared_ptr<DlSurfaceShader> shaded, const DlParamList& params, std::shared_ptr<DlBakeFiles> files);
    DlVec3 shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const override;
    bool asks(const std::string& function) const override { return m_shaded->asks(function); }
    bool readsParameterisation() const override { return m_shaded->readsParameterisation(); }

    // The bake file a surface's parameters name, empty when it bakes nothing.
    static std::string bakeFile(const DlParamList& params);

private:
    enum class What { Illumination, Surface, Shaded };
    std::shared_ptr<DlSurfaceShader> m_shaded;
    DlSurfaceParams m_p;
    std::string m_file;
    What m_what;
    std::shared_ptr<DlBakeFiles> m_files;
};

/*
 * Maps a built-in shader's name to a new instance of its model, with several names sharing one
 * model; the match is exact and case-sensitive.
 */
#include "dlsurfaceshaders.h"

#include "dlconstantshader.h"
#include "dldefaultsurfaceshader.h"
#include "dlmatteshader.h"
#include "dlmetalshader.h"
#include "dlplasticshader.h"

std::shared_ptr<DlSurfaceShader> dlCreateSurfaceShader(const std::string& name, const DlParamList& params)
{
    // This model and "constant" are made without params, so values given for them have no effect.
    if (name == "defaultsurface")
        return std::make_shared<DlDefaultSurfaceShader>();
    if (name == "constant")
        return std::make_shared<DlConstantShader>();
    if (name == "matte")
        return std::make_shared<DlMatteShader>(params);
    if (name == "plastic" || name == "paintedplastic" || name == "oxdefault" || name == "oxplastic")
        return std::make_shared<DlPlasticShader>(params);
    if (name == "metal" || name == "shinymetal")
        return std::make_shared<DlMetalShader>(params);
    return nullptr;
}

#pragma once

#include "dlcompiledshader.h"

#include <memory>

// An imager shader compiled by shaderdl: it runs once per pixel of the filtered picture,
// before gain and gamma, and may change its colour and alpha.
class DlImagerShader : private DlCompiledShader {
public:
    DlImagerShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                   std::shared_ptr<const DlShaderContext> context);

    // rgba is the pixel centred at raster (x, y), colour premultiplied; the shader sees it
    // as Ci, Oi and alpha with P at the pixel.
    void apply(float x, float y, float rgba[4]) const;

private:
    int m_Ci, m_Oi, m_alpha; // registers; -1 where the shader does not name the global
};

#pragma once

#include "dlmachinepool.h"
#include "dlparamlist.h"
#include "dlshadercontext.h"
#include "svmprogram.h"

#include <memory>

// An imager shader compiled by shaderdl: it runs once per pixel of the filtered picture,
// before gain and gamma, and may change its colour and alpha.
class DlImagerShader {
public:
    DlImagerShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                   std::shared_ptr<const DlShaderContext> context);

    // rgba is the pixel centred at raster (x, y), colour premultiplied; the shader sees it
    // as Ci, Oi and alpha with P at the pixel.
    void apply(float x, float y, float rgba[4]) const;

private:
    std::shared_ptr<const SvmProgram> m_program;
    DlParamList m_params;
    std::shared_ptr<const DlShaderContext> m_context;
    std::shared_ptr<DlMachinePool> m_machines;
};

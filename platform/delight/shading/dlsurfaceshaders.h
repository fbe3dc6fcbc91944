#pragma once

#include "dlparamlist.h"
#include "dlshader.h"

#include <memory>
#include <string>

// The one name-to-model table of the built-in surface shaders. Returns null
// for an unknown name; the caller reports it and falls back to "matte".
std::shared_ptr<DlSurfaceShader> dlCreateSurfaceShader(const std::string& name, const DlParamList& params);

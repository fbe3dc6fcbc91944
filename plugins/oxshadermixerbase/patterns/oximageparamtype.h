#pragma once

class OxPropertyParam;
class OxShaderBrick;

namespace OxImageParamType {

// Gives the mapped image parameter of `brick` a new property for the type
// (0: a white colour "color", 1: a float "strength" of 1), mappable, with the
// old property's settings and map; the old property leaves the element.
// False when the parameter has no numeric property to exchange.
bool exchange(OxShaderBrick* brick, OxPropertyParam* image, int type);

} // namespace OxImageParamType

#pragma once

class OxEnumProperty;
class OxPropertyParam;
class OxShaderBrick;
class QString;

// The image parameter of the image bricks and the selector of its type.
namespace OxImageParamType {

// Adds the selector "type" of the image's type ("Color", "Float") to `brick`.
OxEnumProperty* addTypeSelector(OxShaderBrick* brick);
// Adds the uniform white colour "color", mapped by the variable "image".
OxPropertyParam* addImage(OxShaderBrick* brick, const QString& label);

// Gives the mapped image parameter of `brick` a new property for the type
// (0: a white colour "color", 1: a float "strength" of 1), mappable, with the
// old property's settings and map; the old property leaves the element.
// False when the parameter has no numeric property to exchange.
bool exchange(OxShaderBrick* brick, OxPropertyParam* image, int type);

} // namespace OxImageParamType

#pragma once

class OxShaderBrick;

// The inputs the vector geometry bricks share.
namespace OxVectorInputs {

// The incident direction "vecI" (a point defaulting to I) and the forward
// normal "vecNf" (defaulting to Nf).
void addIncidentAndNormal(OxShaderBrick& brick);

// The unclamped float "eta", the ratio of the indices of refraction, at 1.
void addEta(OxShaderBrick& brick);

} // namespace OxVectorInputs

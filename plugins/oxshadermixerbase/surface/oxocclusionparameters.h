#pragma once

class OxShaderBrick;

// The parameters the occlusion and ambient occlusion bricks share. Sample
// counts, distances, angles and biases reach the renderer's tracing functions
// as uniform values.
namespace OxOcclusionParameters {

// "strength" (1, 0 to 1), "maxdist" and "coneangle" (degrees, 0 to 180).
void addStrengthDistanceAndCone(OxShaderBrick& brick, float maxDistance, float coneAngle);
// "samples" (1 to 512) and "bias" (-1).
void addSamplesAndBias(OxShaderBrick& brick, int samples);

} // namespace OxOcclusionParameters

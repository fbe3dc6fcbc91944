#pragma once

#include <QStringList>

class OxScript;
class OxShaderBrick;

// The parameters and tracing code the occlusion bricks share. Sample
// counts, distances, angles and biases reach the renderer's tracing functions
// as uniform values.
namespace OxOcclusionParameters {

// "strength" (1, 0 to 1), "maxdist" and "coneangle" (degrees, 0 to 180).
void addStrengthDistanceAndCone(OxShaderBrick& brick, float maxDistance, float coneAngle);
// "samples" (1 to 512) and "bias" (-1).
void addSamplesAndBias(OxShaderBrick& brick, int samples);
// Adds `call` to `script`, run only while the strength is above 0, with the
// tracing inputs' markers filled: %P, %R (the input named `vectorInput`),
// %strength, %dist, %bias, %samples and %blur.
void addTracedCall(OxScript& script, const QString& call, const char* vectorInput, const QStringList& varCallNames,
                   const QStringList& varArgNames);

} // namespace OxOcclusionParameters

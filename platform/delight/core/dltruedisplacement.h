#pragma once

#include "dlmath.h"
#include "dlmesh.h"

#include <cstddef>

class DlDisplacementShader;
class DlMicropolygonDicer;
class DlShadingEnvironment;

// Moves the points of a surface where its displacement shader puts them: the
// surface is taken to camera space, diced into micropolygons and each vertex
// displaced along its outward normal; the normals then follow the new shape.
class DlTrueDisplacement {
public:
    // Most triangles one primitive is diced into; a finer surface is bumped instead.
    static constexpr size_t kMaxTriangles = 4000000;

    enum Result { Displaced, Still, TooFine };

    // Still or TooFine, leaving the mesh as it was, when the shader moves no point
    // or the dicing would pass kMaxTriangles. Once displaced the mesh is in camera
    // space, its outside where its normals point. flip turns the outside in as the
    // scene would.
    static Result apply(DlMesh& mesh, const DlMatrix& objectToCamera, bool flip, bool perspective,
                        const DlMicropolygonDicer& dicer, const DlDisplacementShader& shader, float bound,
                        const DlShadingEnvironment& env);
};

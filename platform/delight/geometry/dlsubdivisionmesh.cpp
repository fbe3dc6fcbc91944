#include "dlsubdivisionmesh.h"

#include "dlflatness.h"
#include "dlprimvars.h"

#include <opensubdiv/far/error.h>
#include <opensubdiv/far/primvarRefiner.h>
#include <opensubdiv/far/topologyDescriptor.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace dlsubdiv {

namespace osd = OpenSubdiv::Far;
using Descriptor = osd::TopologyDescriptor;
using Factory = osd::TopologyRefinerFactory<Descriptor>;
using Refiner = osd::TopologyRefiner;

// Refinement stops here whatever the flatness asks: each level has four times the faces.
constexpr int kMostLevels = 12;
// Faces a refinement to a fixed number of levels makes at most when semi-sharp tags ask for more levels.
constexpr size_t kMostFixedFaces = size_t(1) << 20;

// What the refiner interpolates: a point and a pair of texture coordinates.
struct Point {
    DlVec3 p;
    void Clear() { p = DlVec3(); }
    void AddWithWeight(const Point& source, float weight) { p += source.p * weight; }
};

struct Coordinates {
    float s = 0, t = 0;
    void Clear() { s = t = 0; }
    void AddWithWeight(const Coordinates& source, float weight)
    {
        s += source.s * weight;
        t += source.t * weight;
    }
};

// The refiner reports through global callbacks; its errors are kept for the thread that asked.
thread_local std::string t_refinerError;

void catchRefinerReports()
{
    static std::once_flag once;
    std::call_once(once, [] {
        osd::SetErrorCallback([](osd::ErrorType, const char* message) { t_refinerError = message; });
        osd::SetWarningCallback([](const char*) {}); // tags naming edges that are not there are left out
    });
}

OpenSubdiv::Sdc::Options::VtxBoundaryInterpolation boundaryRule(DlSubdivisionTags::Boundary boundary)
{
    using Options = OpenSubdiv::Sdc::Options;
    switch (boundary) {
    case DlSubdivisionTags::NoBoundary:
        return Options::VTX_BOUNDARY_NONE;
    case DlSubdivisionTags::EdgesOnly:
        return Options::VTX_BOUNDARY_EDGE_ONLY;
    case DlSubdivisionTags::EdgesAndCorners:
        break;
    }
    return Options::VTX_BOUNDARY_EDGE_AND_CORNER;
}

// The sharpness arrays of the tags that name vertices and faces of this mesh.
struct Sharpness {
    std::vector<int> creaseEnds, cornerVertices, holes;
    std::vector<float> creaseWeights, cornerWeights;

    // A sharpness that is no number or below zero leaves the surface smooth.
    static float sharpness(float s) { return s > 0 ? s : 0; }

    Sharpness(const DlSubdivisionTags& tags, int vertexCount, int faceCount)
    {
        const auto isVertex = [&](int v) { return v >= 0 && v < vertexCount; };
        for (const DlSubdivisionTags::Crease& c : tags.creases)
            if (isVertex(c.from) && isVertex(c.to) && c.from != c.to) {
                creaseEnds.push_back(c.from);
                creaseEnds.push_back(c.to);
                creaseWeights.push_back(sharpness(c.sharpness));
            }
        for (const DlSubdivisionTags::Corner& c : tags.corners)
            if (isVertex(c.vertex)) {
                cornerVertices.push_back(c.vertex);
                cornerWeights.push_back(sharpness(c.sharpness));
            }
        for (int f : tags.holes)
            if (f >= 0 && f < faceCount)
                holes.push_back(f);
    }

    // The levels after which no semi-sharp crease or corner is sharp any more: only then do
    // the limit masks give their limit surface.
    int levels() const
    {
        float most = 0;
        for (const std::vector<float>* weights : {&creaseWeights, &cornerWeights})
            for (float w : *weights)
                if (w < DlSubdivisionTags::kInfinitelySharp)
                    most = std::max(most, w);
        return int(std::ceil(std::min(most, float(kMostLevels))));
    }
};

void refineUniformly(Refiner& refiner, int level)
{
    refiner.Unrefine();
    Refiner::UniformOptions options(level);
    options.orderVerticesFromFacesFirst = true; // a level's first vertices come from faces, then from edges
    options.fullTopologyInLastLevel = true;     // the limit masks need the last level's neighbourhoods
    refiner.RefineUniform(options);
}

// Interpolates values of the base level, the control points or the face corners' texture
// coordinates, level by level into the space after them; returns where the last level's start.
template <typename Value> const Value* interpolate(const Refiner& refiner, std::vector<Value>& values, bool faceVarying)
{
    const osd::PrimvarRefiner primvars(refiner);
    Value* source = values.data();
    for (int level = 1; level <= refiner.GetMaxLevel(); ++level) {
        const osd::TopologyLevel& parent = refiner.GetLevel(level - 1);
        Value* destination = source + (faceVarying ? parent.GetNumFVarValues(0) : parent.GetNumVertices());
        if (faceVarying)
            primvars.InterpolateFaceVarying(level, source, destination, 0);
        else
            primvars.Interpolate(level, source, destination);
        source = destination;
    }
    return source;
}

// How many levels make the mesh as flat on screen as asked: one step of refinement moves
// the middles of the control edges by some distance on screen, each further step by a
// quarter of the one before. Semi-sharp tags ask for their levels as long as the edges
// they shape, halved each level, are longer than the flatness.
int levelsForFlatness(Refiner& refiner, const std::vector<DlVec3>& control, int sharpLevels, DlFlatness& flatness)
{
    refineUniformly(refiner, 1);
    std::vector<Point> points(size_t(refiner.GetNumVerticesTotal()));
    for (size_t v = 0; v < control.size(); ++v)
        points[v].p = control[v];
    const Point* refined = interpolate(refiner, points, false);
    const osd::TopologyLevel& base = refiner.GetLevel(0);
    float deviation = 0, longest = 0;
    for (int e = 0; e < base.GetNumEdges(); ++e) {
        const auto ends = base.GetEdgeVertices(e);
        const DlVec3 middle = (control[size_t(ends[0])] + control[size_t(ends[1])]) * 0.5f;
        float mx, my, px, py, ax, ay, bx, by;
        if (flatness.toRaster(middle, mx, my) && flatness.toRaster(refined[base.GetNumFaces() + e].p, px, py))
            deviation = std::max(deviation, std::hypot(px - mx, py - my));
        if (flatness.toRaster(control[size_t(ends[0])], ax, ay) && flatness.toRaster(control[size_t(ends[1])], bx, by))
            longest = std::max(longest, std::hypot(bx - ax, by - ay));
    }
    int levels = 1;
    size_t faces = size_t(refiner.GetLevel(1).GetNumFaces());
    const auto sharpAsks = [&] { return levels < sharpLevels && longest / float(1 << levels) > flatness.pixels(); };
    while (levels < kMostLevels && (deviation > flatness.pixels() || sharpAsks()) && flatness.allows(4 * faces)) {
        deviation /= 4;
        faces *= 4;
        ++levels;
    }
    return levels;
}

// The levels asked for, more where semi-sharp tags need them and the faces stay few enough.
int fixedLevels(int levels, int sharpLevels, size_t firstLevelFaces)
{
    levels = std::clamp(levels, 1, kMostLevels);
    for (size_t faces = firstLevelFaces << (2 * (levels - 1)); levels < sharpLevels && 4 * faces <= kMostFixedFaces; faces *= 4)
        ++levels;
    return levels;
}

// Normals at the last level's vertices: from the limit tangents, facing as the faces do;
// where the surface is creased or the tangents meet in a line, the sum of the faces' own.
std::vector<DlVec3> limitNormals(const osd::TopologyLevel& level, const std::vector<Point>& limit,
                                 const std::vector<Point>& alongU, const std::vector<Point>& alongV)
{
    std::vector<DlVec3> normals(limit.size());
    for (int f = 0; f < level.GetNumFaces(); ++f) {
        const auto v = level.GetFaceVertices(f);
        const DlVec3 n = dlCross(limit[size_t(v[2])].p - limit[size_t(v[0])].p, limit[size_t(v[3])].p - limit[size_t(v[1])].p);
        for (int k = 0; k < v.size(); ++k)
            normals[size_t(v[k])] += n;
    }
    for (size_t v = 0; v < limit.size(); ++v) {
        const auto rule = level.GetVertexRule(osd::Index(v));
        if (rule != OpenSubdiv::Sdc::Crease::RULE_SMOOTH && rule != OpenSubdiv::Sdc::Crease::RULE_DART)
            continue;
        const DlVec3 n = dlCross(alongU[v].p, alongV[v].p);
        if (dlLength(n) > 1e-4f * dlLength(alongU[v].p) * dlLength(alongV[v].p))
            normals[v] = dlDot(n, normals[v]) < 0 ? -n : n;
    }
    for (DlVec3& n : normals)
        n = dlNormalize(n);
    return normals;
}

} // namespace dlsubdiv

DlMesh dlCreateSubdivisionMesh(const std::vector<int>& verticesPerFace, const std::vector<int>& vertices,
                               const DlSubdivisionTags& tags, const DlParamList& params, int levels, std::string* error,
                               DlFlatness* flatness)
{
    using namespace dlsubdiv;
    const DlPrimVars vars(params);
    const std::vector<DlVec3> control = vars.positions();
    const int faceCount = int(verticesPerFace.size()), vertexCount = int(control.size());
    std::vector<float> st; // two per face corner
    int corner = 0;
    for (int f = 0; f < faceCount; ++f) {
        const int n = verticesPerFace[f];
        if (n < 3 || corner + n > int(vertices.size())) {
            *error = "bad face " + std::to_string(f);
            return DlMesh();
        }
        for (int k = 0; k < n; ++k) {
            const int v = vertices[size_t(corner + k)];
            if (v < 0 || v >= vertexCount) {
                *error = "vertex index " + std::to_string(v) + " out of range";
                return DlMesh();
            }
            if (vars.hasTextureCoordinates()) {
                float s, t;
                vars.textureCoordinates(f, corner + k, v, s, t);
                st.push_back(s);
                st.push_back(t);
            }
        }
        corner += n;
    }
    if (faceCount == 0)
        return DlMesh();

    const Sharpness sharpness(tags, vertexCount, faceCount);
    Descriptor descriptor;
    descriptor.numVertices = vertexCount;
    descriptor.numFaces = faceCount;
    descriptor.numVertsPerFace = verticesPerFace.data();
    descriptor.vertIndicesPerFace = vertices.data();
    descriptor.numCreases = int(sharpness.creaseWeights.size());
    descriptor.creaseVertexIndexPairs = sharpness.creaseEnds.data();
    descriptor.creaseWeights = sharpness.creaseWeights.data();
    descriptor.numCorners = int(sharpness.cornerWeights.size());
    descriptor.cornerVertexIndices = sharpness.cornerVertices.data();
    descriptor.cornerWeights = sharpness.cornerWeights.data();
    descriptor.numHoles = int(sharpness.holes.size());
    descriptor.holeIndices = sharpness.holes.data();
    // Every face corner has coordinates of its own: they are interpolated within each face.
    std::vector<int> cornerValues(size_t(st.empty() ? 0 : corner));
    for (size_t k = 0; k < cornerValues.size(); ++k)
        cornerValues[k] = int(k);
    Descriptor::FVarChannel coordinateChannel;
    coordinateChannel.numValues = int(cornerValues.size());
    coordinateChannel.valueIndices = cornerValues.data();
    if (!st.empty()) {
        descriptor.numFVarChannels = 1;
        descriptor.fvarChannels = &coordinateChannel;
    }

    OpenSubdiv::Sdc::Options options;
    options.SetVtxBoundaryInterpolation(boundaryRule(tags.boundary));
    options.SetFVarLinearInterpolation(OpenSubdiv::Sdc::Options::FVAR_LINEAR_ALL);
    catchRefinerReports();
    t_refinerError.clear();
    const std::unique_ptr<Refiner> refiner(
        Factory::Create(descriptor, Factory::Options(OpenSubdiv::Sdc::SCHEME_CATMARK, options)));
    if (!refiner) {
        *error = "the faces cannot be subdivided" + (t_refinerError.empty() ? std::string() : ": " + t_refinerError);
        return DlMesh();
    }
    refineUniformly(*refiner, flatness ? levelsForFlatness(*refiner, control, sharpness.levels(), *flatness)
                                       : fixedLevels(levels, sharpness.levels(), size_t(corner)));

    std::vector<Point> points(size_t(refiner->GetNumVerticesTotal()));
    for (int v = 0; v < vertexCount; ++v)
        points[size_t(v)].p = control[size_t(v)];
    const Point* refined = interpolate(*refiner, points, false);
    const osd::TopologyLevel& level = refiner->GetLevel(refiner->GetMaxLevel());
    const size_t count = size_t(level.GetNumVertices());
    std::vector<Point> limit(count), alongU(count), alongV(count);
    Point *limitPoints = limit.data(), *uTangents = alongU.data(), *vTangents = alongV.data();
    osd::PrimvarRefiner(*refiner).Limit(refined, limitPoints, uTangents, vTangents);
    const std::vector<DlVec3> normals = limitNormals(level, limit, alongU, alongV);

    std::vector<Coordinates> coordinates;
    const Coordinates* lastCoordinates = nullptr;
    if (!st.empty()) {
        coordinates.resize(size_t(refiner->GetNumFVarValuesTotal(0)));
        for (size_t k = 0; k < cornerValues.size(); ++k)
            coordinates[k] = {st[2 * k], st[2 * k + 1]};
        lastCoordinates = interpolate(*refiner, coordinates, true);
    }

    DlMesh mesh;
    const bool perCorner = lastCoordinates != nullptr;
    if (!perCorner) {
        for (const Point& p : limit)
            mesh.P.push_back(p.p);
        mesh.N = normals;
    }
    for (int f = 0; f < level.GetNumFaces(); ++f) {
        if (level.IsFaceHole(f))
            continue;
        const auto faceVertices = level.GetFaceVertices(f);
        const auto faceValues = perCorner ? level.GetFaceFVarValues(f, 0) : faceVertices;
        int idx[4];
        for (int k = 0; k < 4; ++k) {
            const size_t v = size_t(faceVertices[k]);
            if (!perCorner) {
                idx[k] = int(v);
                continue;
            }
            idx[k] = int(mesh.P.size());
            mesh.P.push_back(limit[v].p);
            mesh.N.push_back(normals[v]);
            const Coordinates& c = lastCoordinates[faceValues[k]];
            mesh.st.push_back(c.s);
            mesh.st.push_back(c.t);
        }
        mesh.addTriangle(idx[0], idx[1], idx[2]);
        mesh.addTriangle(idx[0], idx[2], idx[3]);
    }
    return mesh;
}

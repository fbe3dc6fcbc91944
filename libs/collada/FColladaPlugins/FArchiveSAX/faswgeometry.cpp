/*
 * Writes a geometry and its levels of detail, choosing for each level the writer that fits the
 * kind of shape it holds. Meshes go out as sources, a "vertices" element and then polygon sets;
 * splines and surfaces as sources followed by the inputs that refer to them. Every id made here
 * grows from a base string passed down from the level, and the same string must be used for the
 * source and for its input. Elements are opened and closed by hand, so each path through a method
 * has to leave the nesting balanced.
 */
#include "faswgeometry.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "faswanalytical.h"
#include "faswextra.h"
#include "faswritercontext.h"
#include "fcdextra.h"
#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrynurbssurface.h"
#include "fcdgeometrypolygons.h"
#include "fcdgeometrypolygonsinput.h"
#include "fcdgeometrypsurface.h"
#include "fcdgeometrysource.h"
#include "fcdgeometryspline.h"
#include "fcdspline.h"
#include "fudaegeometryinput.h"

namespace {

using Semantic = FUDaeGeometryInput::Semantic;

// Component names for a source's accessor, in component order. Semantics with no fixed meaning for
// their components get an empty list.
FASWObject::NameList ParamNames(Semantic semantic)
{
    switch (semantic) {
    case FUDaeGeometryInput::TEXCOORD:
        return {"S", "T", "P", "Q"};
    case FUDaeGeometryInput::COLOR:
        return {"R", "G", "B", "A"};
    case FUDaeGeometryInput::VERTEX:
    case FUDaeGeometryInput::EXTRA:
    case FUDaeGeometryInput::UNKNOWN:
        return {};
    default:
        return {"X", "Y", "Z", "W"};
    }
}

// The set's index text of face entries [first, first + count): for each
// vertex, the index of every offset (0 for an offset no input keeps).
class IndexText {
public:
    // Prepares one slot per offset and the first vertex of each face entry. Inputs at offsets 0
    // and 2 give three slots with the middle one possibly null; face counts 4, 3, 5 give entry
    // starts 0, 4, 7.
    explicit IndexText(const FCDGeometryPolygons* polygons) : m_faces(polygons->GetFaceVertexCounts())
    {
        uint32_t last = 0;
        for (size_t i = 0; i < polygons->GetInputCount(); ++i)
            last = std::max(last, polygons->GetInput(i)->GetOffset());
        // With no inputs the highest offset is still 0, so the input count is tested as well to
        // keep the slot list empty.
        for (uint32_t offset = 0; offset <= last && polygons->GetInputCount() > 0; ++offset) {
            const FCDGeometryPolygonsInput* owner = polygons->FindIndicesOwner(offset);
            m_owners.push_back(owner != nullptr ? &owner->GetIndices() : nullptr);
        }
        m_entryStart.reserve(m_faces.size());
        uint32_t vertex = 0;
        for (uint32_t count : m_faces) {
            m_entryStart.push_back(vertex);
            vertex += count;
        }
    }

    // Face entries are contiguous in vertex order, so a run of them is one vertex range. With
    // counts 4, 3, 5 and three offsets, entry 1 alone covers vertices 4 to 6 and yields 3 * 3 = 9
    // numbers.
    void Write(FASWriterContext* context, size_t first, size_t count) const
    {
        // A count of zero would make the last entry below wrap around, so it has to leave first.
        if (count == 0 || m_owners.empty())
            return;
        const uint32_t firstVertex = m_entryStart[first];
        const size_t last = first + count - 1;
        const uint32_t endVertex = m_entryStart[last] + m_faces[last];
        uint32_t vertex = firstVertex;
        size_t owner = 0;
        // The callback carries state: each call moves to the next offset, and to the next vertex
        // after the last offset. It depends on being called once per number, in order.
        context->AddNumbers(size_t(endVertex - firstVertex) * m_owners.size(), [&] {
            const std::vector<uint32_t>* indices = m_owners[owner];
            // An index list that is too short is filled up with 0, so the amount of numbers still
            // matches the face counts.
            const uint32_t index = indices != nullptr && vertex < indices->size() ? (*indices)[vertex] : 0;
            if (++owner == m_owners.size()) {
                owner = 0;
                ++vertex;
            }
            return index;
        });
    }

private:
    // Refers to the polygon set's own list, as the owner slots do to the index lists, so the set
    // must outlive this object and stay unchanged meanwhile.
    const std::vector<uint32_t>& m_faces;
    std::vector<const std::vector<uint32_t>*> m_owners;
    std::vector<uint32_t> m_entryStart;
};

// The entry is a position in the face vertex counts, where holes have entries of their own. Each
// call searches the hole list from the start.
bool IsHole(const FCDGeometryPolygons* polygons, size_t entry)
{
    const std::vector<uint32_t>& holes = polygons->GetHoleFaces();
    return std::find(holes.begin(), holes.end(), uint32_t(entry)) != holes.end();
}

// How a set is written: its element and whether each primitive has its own "p".
struct SetLayout {
    const char* element;
    bool perPrimitive;
    // Whether a list of vertex counts goes before the indices, needed where faces of different
    // sizes share one "p".
    bool vcount;
};

// Only plain polygons need a closer look: the other primitive types map straight to an element.
SetLayout LayoutOf(const FCDGeometryPolygons* polygons)
{
    switch (polygons->GetPrimitiveType()) {
    case FCDGeometryPolygons::LINES:
        return {"lines", true, false};
    case FCDGeometryPolygons::LINE_STRIPS:
        return {"linestrips", true, false};
    case FCDGeometryPolygons::TRIANGLE_FANS:
        return {"trifans", true, false};
    case FCDGeometryPolygons::TRIANGLE_STRIPS:
        return {"tristrips", true, false};
    case FCDGeometryPolygons::POINTS:
        // One "p" per primitive, which the reader takes back as it was written.
        return {"points", true, false};
    case FCDGeometryPolygons::POLYGONS:
        break;
    }
    // Holes come first, since only "polygons" can hold the "ph" element they are written in, even
    // when every face is a triangle.
    if (polygons->GetHoleCount() > 0)
        return {"polygons", true, false};
    const std::vector<uint32_t>& faces = polygons->GetFaceVertexCounts();
    // The test for emptiness matters because all_of is true for an empty list. Counts 3, 3 give
    // "triangles"; 3, 4 or no faces at all give "polylist".
    const bool triangles = !faces.empty() && std::all_of(faces.begin(), faces.end(), [](uint32_t n) { return n == 3; });
    return triangles ? SetLayout{"triangles", false, false} : SetLayout{"polylist", false, true};
}

// Level 0 keeps the plain id; for an id of "box", level 2 gives "box-lod2".
std::string LevelBase(const std::string& id, size_t level)
{
    return level == 0 ? id : id + "-lod" + std::to_string(level);
}

} // namespace

FASWGeometry::FASWGeometry(FASExportDocument& exportDocument, FCDGeometry* geometry)
    : FASWEntity(exportDocument, geometry), m_geometry(geometry)
{
}

FASWGeometry::~FASWGeometry() = default;

void FASWGeometry::Write()
{
    OpenElement("geometry");
    WriteEntityStart();
    const std::string& id = m_geometry->GetDaeId();
    const size_t levels = m_geometry->GetLevelCount();
    for (size_t level = 0; level < levels; ++level) {
        // Opened once, on reaching the second level, and kept open for all later ones.
        if (level == 1) {
            OpenElement("extra");
            AddAttribute("type", "LODs");
            OpenTechnique("FCOLLADA");
        }
        const std::string base = LevelBase(id, level);
        // The first kind that yields an object decides, and a level with none of them writes
        // nothing. Past the first level the element name gains "_lod".
        if (const FCDGeometryMesh* mesh = m_geometry->GetMesh(level))
            WriteMesh(mesh, level == 0 ? "mesh" : "mesh_lod", base);
        else if (const FCDGeometrySpline* splines = m_geometry->GetSpline(level))
            WriteSplines(splines, level == 0 ? "spline" : "spline_lod", base);
        else if (const FCDGeometryPSurface* surfaces = m_geometry->GetPSurface(level))
            WriteSurfaces(surfaces, level == 0 ? "psurface" : "psurface_lod", base);
        else if (const FCDGeometryAnalytical* shape = m_geometry->GetAnalytical(level))
            WriteAnalytical(shape, level);
    }
    // Closes the technique and then the extra; the condition has to match the opening at level 1.
    if (levels > 1) {
        CloseElement();
        CloseElement();
    }
    WriteEntityEnd();
    CloseElement();
}

void FASWGeometry::WriteAnalytical(const FCDGeometryAnalytical* shape, size_t level)
{
    // The first level's shape has an extra of its own; later ones are
    // already inside the levels' technique.
    if (level == 0) {
        OpenElement("extra");
        AddAttribute("type", "analytical");
        OpenTechnique("FCOLLADA");
    }
    WriteChild(std::make_unique<FASWAnalytical>(GetExportDocument(), shape));
    if (level == 0) {
        CloseElement();
        CloseElement();
    }
}

void FASWGeometry::WriteMesh(const FCDGeometryMesh* mesh, const char* element, const std::string& base)
{
    // A hull defined by another geometry is written as a reference only, with no sources or
    // polygon sets, and always as "convex_mesh" whatever element was asked for.
    if (mesh->IsConvex() && !mesh->GetConvexHullOf().empty()) {
        OpenElement("convex_mesh");
        AddAttribute("convex_hull_of", "#" + mesh->GetConvexHullOf());
        CloseElement();
        return;
    }
    OpenElement(element);
    for (size_t i = 0; i < mesh->GetSourceCount(); ++i)
        WriteMeshSource(mesh->GetSource(i));

    const std::vector<FCDGeometrySource*> vertexSources = mesh->GetVertexSources();
    OpenElement("vertices");
    // The VERTEX input of each polygon set points to this id, so both must be built alike.
    AddAttribute("id", base + "-vertices");
    for (const FCDGeometrySource* source : vertexSources)
        WriteInput(source->GetDaeId(), FUDaeGeometryInput::ToString(source->GetType()));
    // Set numbers of vertex sources have no place in the inputs; they go in
    // an extra of "vertices", the one place before the sets the schema allows.
    if (mesh->GetPolygonsCount() > 0) {
        // Only the first polygon set is asked for the set numbers.
        const FCDGeometryPolygons* first = mesh->GetPolygons(0);
        // The extra is opened on the first input that has a set number, so a mesh without them
        // gets no empty extra.
        bool open = false;
        for (const FCDGeometrySource* source : vertexSources) {
            const FCDGeometryPolygonsInput* input = first->FindInput(source);
            if (input == nullptr || input->GetSet() == -1)
                continue;
            if (!open) {
                OpenElement("extra");
                OpenTechnique("FCOLLADA");
                open = true;
            }
            WriteInput(source->GetDaeId(), FUDaeGeometryInput::ToString(source->GetType()), -1, input->GetSet());
        }
        if (open) {
            CloseElement();
            CloseElement();
        }
    }
    CloseElement();

    for (size_t i = 0; i < mesh->GetPolygonsCount(); ++i)
        WritePolygonSet(mesh->GetPolygons(i), base);
    CloseElement();
}

// With an extra, WriteFloatSource leaves the source element open so that the techniques can go
// inside; it is closed here. Without one there is nothing left to close.
void FASWGeometry::WriteMeshSource(const FCDGeometrySource* source)
{
    const bool withExtra = source->GetExtra()->HasContent();
    WriteFloatSource(source->GetDaeId(), source->GetData(), source->GetStride(), ParamNames(source->GetType()), source->GetName(),
                     withExtra);
    if (!withExtra)
        return;
    WriteChild(std::make_unique<FASWExtra>(GetExportDocument(), source->GetExtra(), true));
    CloseElement();
}

void FASWGeometry::WritePolygonSet(const FCDGeometryPolygons* polygons, const std::string& base)
{
    const SetLayout layout = LayoutOf(polygons);
    const std::vector<uint32_t>& faces = polygons->GetFaceVertexCounts();
    OpenElement(layout.element);
    if (!polygons->GetMaterialSemantic().empty())
        AddAttribute("material", polygons->GetMaterialSemantic());
    // Lines are read back as one entry holding every line's two vertices.
    uint32_t count = uint32_t(polygons->GetFaceCount());
    // An entry of 6 vertices gives a count of 3 lines. Hole entries directly after the first add
    // their vertices before the halving.
    if (polygons->GetPrimitiveType() == FCDGeometryPolygons::LINES && !faces.empty()) {
        uint32_t vertices = faces[0];
        for (size_t entry = 1; entry < faces.size() && IsHole(polygons, entry); ++entry)
            vertices += faces[entry];
        count = vertices / 2;
    }
    AddUIntAttribute("count", count);

    const FCDGeometryMesh* mesh = polygons->GetParent();
    // All vertex sources are reached through the one "vertices" element, so they share a single
    // VERTEX input, which takes the offset of the first one met.
    bool vertexWritten = false;
    for (size_t i = 0; i < polygons->GetInputCount(); ++i) {
        const FCDGeometryPolygonsInput* input = polygons->GetInput(i);
        const FCDGeometrySource* source = input->GetSource();
        if (source == nullptr)
            continue;
        const int32_t offset = int32_t(input->GetOffset());
        if (mesh != nullptr && mesh->IsVertexSource(source)) {
            if (!vertexWritten)
                WriteInput(base + "-vertices", "VERTEX", offset);
            vertexWritten = true;
        } else {
            WriteInput(source->GetDaeId(), FUDaeGeometryInput::ToString(source->GetType()), offset, input->GetSet());
        }
    }

    const IndexText indices(polygons);
    const auto writeIndices = [this, &indices](const char* element, size_t first, size_t count) {
        OpenElement(element);
        indices.Write(GetWriterContext(), first, count);
        CloseElement();
    };
    if (layout.vcount) {
        // Has to come before "p", as it tells how the indices there divide into faces.
        WriteNumberElement("vcount", faces);
    }
    if (!layout.perPrimitive) {
        writeIndices("p", 0, faces.size());
    } else {
        // Takes an outer face together with the holes right behind it. For entries 0, 1, 2 with
        // entry 1 a hole, it writes a "ph" holding "p" for 0 and "h" for 1, then a plain "p" for
        // 2.
        for (size_t entry = 0; entry < faces.size();) {
            size_t holes = 0;
            while (entry + 1 + holes < faces.size() && IsHole(polygons, entry + 1 + holes))
                ++holes;
            if (holes == 0) {
                writeIndices("p", entry, 1);
            } else {
                OpenElement("ph");
                writeIndices("p", entry, 1);
                for (size_t hole = 1; hole <= holes; ++hole)
                    writeIndices("h", entry + hole, 1);
                CloseElement();
            }
            entry += 1 + holes;
        }
    }
    if (polygons->GetExtra()->HasContent())
        WriteChild(std::make_unique<FASWExtra>(GetExportDocument(), polygons->GetExtra()));
    CloseElement();
}

void FASWGeometry::WriteSplines(const FCDGeometrySpline* splines, const char* element, const std::string& base)
{
    // The suffix is the spline's own index, so a skipped null spline leaves a gap in the ids
    // instead of renumbering the rest.
    for (size_t k = 0; k < splines->GetSplineCount(); ++k) {
        const FCDSpline* spline = splines->GetSpline(k);
        if (spline == nullptr)
            continue;
        OpenElement(element);
        WriteSplineBody(spline, base, std::to_string(k));
        CloseElement();
    }
}

// Fills an element the caller has just opened, since attributes are added first; the caller also
// closes it.
void FASWGeometry::WriteSplineBody(const FCDSpline* spline, const std::string& base, const std::string& suffix)
{
    AddAttribute("closed", spline->IsClosed() ? "1" : "0");
    const std::vector<FCDSpline::ControlVertex>& vertices = spline->GetControlVertices();
    const auto uses = [&vertices](FUDaeInterpolation::Interpolation interpolation) {
        return std::any_of(vertices.begin(), vertices.end(),
                           [interpolation](const FCDSpline::ControlVertex& v) { return v.interpolation == interpolation; });
    };
    const bool bezier = uses(FUDaeInterpolation::BEZIER);
    const bool nurbs = uses(FUDaeInterpolation::NURBS);
    std::vector<FMVector3> positions, inTangents, outTangents;
    std::vector<FUDaeInterpolation::Interpolation> interpolations;
    std::vector<float> weights, knots;
    std::vector<uint32_t> degrees;
    // All per-vertex lists grow together, so position i in each belongs to vertex i. Vertices of
    // another interpolation add a default tangent or a weight of 1 to keep the lists aligned.
    for (const FCDSpline::ControlVertex& vertex : vertices) {
        positions.push_back(vertex.position);
        interpolations.push_back(vertex.interpolation);
        const bool isBezier = vertex.interpolation == FUDaeInterpolation::BEZIER;
        inTangents.push_back(isBezier ? vertex.inTangent : FMVector3());
        outTangents.push_back(isBezier ? vertex.outTangent : FMVector3());
        weights.push_back(vertex.interpolation == FUDaeInterpolation::NURBS ? vertex.weight : 1.0f);
    }
    // Knots of all NURBS segments are joined into one list, with one degree per segment: segments
    // of 8 and 6 knots give 14 knots and 2 degrees.
    for (const FCDSpline::Segment& segment : spline->GetSegments()) {
        if (segment.interpolation != FUDaeInterpolation::NURBS)
            continue;
        degrees.push_back(segment.degree);
        knots.insert(knots.end(), segment.knots.begin(), segment.knots.end());
    }

    // Sources and inputs both get their ids from here, which keeps the references matched. Base
    // "g", kind "cvs" and suffix "0" give "g-cvs-0".
    const auto id = [&base, &suffix](const char* kind) { return base + "-" + kind + "-" + suffix; };
    WriteVector3Source(id("cvs"), positions);
    WriteInterpolationSource(id("interpolations"), interpolations);
    if (bezier) {
        WriteVector3Source(id("in_tangents"), inTangents);
        WriteVector3Source(id("out_tangents"), outTangents);
    }
    if (nurbs) {
        WriteFloatSource(id("weights"), weights, 1, {"WEIGHTS"});
        WriteFloatSource(id("knots"), knots, 1, {"KNOTS"});
        WriteUIntSource(id("degrees"), degrees, 1, {"DEGREES"});
    }
    // Repeats the conditions used for the sources, so no input refers to a source that was not
    // written.
    OpenElement("control_vertices");
    WriteInput(id("cvs"), "POSITION");
    WriteInput(id("interpolations"), "INTERPOLATION");
    if (bezier) {
        WriteInput(id("in_tangents"), "IN_TANGENT");
        WriteInput(id("out_tangents"), "OUT_TANGENT");
    }
    if (nurbs) {
        WriteInput(id("weights"), "WEIGHTS");
        WriteInput(id("knots"), "KNOTS");
        WriteInput(id("degrees"), "DEGREES");
    }
    CloseElement();
    if (spline->GetExtra()->HasContent())
        WriteChild(std::make_unique<FASWExtra>(GetExportDocument(), spline->GetExtra()));
}

void FASWGeometry::WriteSurfaces(const FCDGeometryPSurface* surfaces, const char* element, const std::string& base)
{
    for (size_t n = 0; n < surfaces->GetSurfaceCount(); ++n) {
        OpenElement(element);
        // Surface 1 of base "g" writes its sources under "g-1".
        WriteSurfaceBody(surfaces->GetSurface(n), base + "-" + std::to_string(n));
        CloseElement();
    }
}

void FASWGeometry::WriteSurfaceBody(const FCDGeometryNURBSSurface* surface, const std::string& base)
{
    // A surface without an index adds nothing; the caller's element stays empty and is still
    // closed there.
    if (surface->GetIndex() == FCDGeometryPSurface::NOT_FOUND)
        return;
    AddAttribute("name", surface->GetName());
    AddUIntAttribute("udegree", surface->GetUDegree());
    AddUIntAttribute("vdegree", surface->GetVDegree());
    AddAttribute("closed_u", surface->IsClosedU() ? "1" : "0");
    AddAttribute("closed_v", surface->IsClosedV() ? "1" : "0");
    WriteVector3Source(base + "-cvs", surface->GetControlVertices());
    WriteFloatSource(base + "-weights", surface->GetWeights(), 1, {"WEIGHT"});
    WriteFloatSource(base + "-uknots", surface->GetUKnots(), 1, {"KNOT"});
    WriteFloatSource(base + "-vknots", surface->GetVKnots(), 1, {"KNOT"});
    OpenElement("control_vertices");
    AddAttribute("material", surface->GetMaterial());
    WriteInput(base + "-cvs", "POSITION");
    WriteInput(base + "-weights", "WEIGHTS");
    WriteInput(base + "-uknots", "UKNOTS");
    WriteInput(base + "-vknots", "VKNOTS");
    CloseElement();
    if (const FCDGeometryNURBSSurface* texture = surface->GetTextureSurface()) {
        OpenElement("texture_surface");
        // Recurses with a longer base, so the texture surface's sources do not share ids with
        // those of its parent.
        WriteSurfaceBody(texture, base + "-texture");
        CloseElement();
    }
    for (size_t t = 0; t < surface->GetTrimGroupCount(); ++t) {
        const FCDGeometrySpline* group = surface->GetTrimGroup(t);
        if (group->GetSplineCount() == 0)
            continue;
        OpenElement("trim_group");
        for (size_t s = 0; s < group->GetSplineCount(); ++s) {
            if (group->GetSpline(s) == nullptr)
                continue;
            OpenElement("spline");
            // Group and spline number both go into the suffix, because the trims of every group
            // share this surface's base.
            WriteSplineBody(group->GetSpline(s), base, "-trim_" + std::to_string(t) + "_" + std::to_string(s));
            CloseElement();
        }
        CloseElement();
    }
    // Stands last and is written for each surface body, texture surfaces included, with the flag
    // given explicitly as 1 or 0.
    OpenElement("extra");
    OpenTechnique("MAX3D");
    OpenElement("flip_normals", surface->GetFlipNormals() ? "1" : "0");
    CloseElement();
    CloseElement();
}

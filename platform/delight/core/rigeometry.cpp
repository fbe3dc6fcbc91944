// Geometric primitives: each call sizes its parameter list and dices into the scene.

#include "ri.h"

#include "dlapicall.h"
#include "dlblobby.h"
#include "dlnupatch.h"
#include "dlpolygonmesh.h"
#include "dlquadrics.h"
#include "dlrenderer.h"
#include "dlsubdivisionmesh.h"
#include "dlthinprimitives.h"

#include <algorithm>
#include <cstdarg>
#include <numeric>

using namespace dlapi;

RtVoid RiPolygonV(RtInt nvertices, RtInt n, RtToken tokens[], RtPointer values[])
{
    // The four counts are the values needed per uniform, varying, vertex and facevarying variable,
    // in that order. A lone polygon shares no vertices, so the last three agree: a square gives 1,
    // 4, 4, 4.
    const DlParamList pl = params("Polygon", n, tokens, values, counts(1, nvertices, nvertices, nvertices));
    // The parameter list must exist before this call, because the request carries it. The request
    // itself is built in a lambda, which leaves it to enter to decide whether one is needed.
    DlContext* c = enter("Polygon", DlContext::WorldScope, [&] { return DlRequest("Polygon").withParams(pl); });
    addGeometry("Polygon", c, [&](DlRenderer*, std::string* error) {
        // The mesh builder wants indexed corners, so the identity list stands in for the indices:
        // four vertices give 0, 1, 2, 3. The max keeps a negative count from turning into a huge
        // unsigned vector size.
        std::vector<int> verts(std::max(0, nvertices));
        std::iota(verts.begin(), verts.end(), 0);
        return dlCreatePolygonMesh({}, DlIntSpan(&nvertices, 1), verts, pl, error);
    });
}

RtVoid RiPolygon(RtInt nvertices, ...)
{
    // The last named parameter leads the macro, and va then supplies the count, tokens and values
    // gathered from the argument list. Both forms of a call thus run the same code, here and in
    // the other variadic functions.
    DL_VARARGS(nvertices, RiPolygonV(nvertices, va.n(), va.t(), va.v()));
}

RtVoid RiGeneralPolygonV(RtInt nloops, RtInt nverts[], RtInt n, RtToken tokens[], RtPointer values[])
{
    // Corners of all loops together. An outline of 4 vertices with a triangular hole has nverts
    // {4, 3}, so total is 7 and the value counts are 1, 7, 7, 7.
    const int total = sum(nverts, nloops);
    const DlParamList pl = params("GeneralPolygon", n, tokens, values, counts(1, total, total, total));
    DlContext* c = enter("GeneralPolygon", DlContext::WorldScope,
                         [&] { return DlRequest("GeneralPolygon").ia(nverts, nloops).withParams(pl); });
    // The lambda borrows the arguments and locals by reference, so it has to run before this
    // function returns. The same holds for the other geometry callbacks.
    addGeometry("GeneralPolygon", c, [&](DlRenderer*, std::string* error) {
        // The numbering runs on from one loop to the next: with loops of 4 and 3 vertices the
        // outline takes 0 to 3 and the hole 4 to 6.
        std::vector<int> verts(total);
        std::iota(verts.begin(), verts.end(), 0);
        // The first span gives the loops per polygon. There is one polygon here, so nloops itself
        // serves as an array of length one.
        return dlCreatePolygonMesh(DlIntSpan(&nloops, 1), DlIntSpan(nverts, nloops), verts, pl, error);
    });
}

RtVoid RiGeneralPolygon(RtInt nloops, RtInt nverts[], ...)
{
    DL_VARARGS(nverts, RiGeneralPolygonV(nloops, nverts, va.n(), va.t(), va.v()));
}

RtVoid RiPointsPolygonsV(RtInt npolys, RtInt nverts[], RtInt verts[], RtInt n, RtToken tokens[], RtPointer values[])
{
    const int corners = sum(nverts, npolys);
    // The call passes no point count, so it is taken from the highest index used. Two triangles
    // {0, 1, 2, 0, 2, 3} have 6 corners but only 4 points, and points past the highest index are
    // not counted.
    const int points = maxPlusOne(verts, corners);
    // Shared vertices make the classes differ: the two triangles above need 2 uniform, 4 varying,
    // 4 vertex and 6 facevarying values.
    const DlParamList pl = params("PointsPolygons", n, tokens, values, counts(npolys, points, points, corners));
    DlContext* c = enter("PointsPolygons", DlContext::WorldScope,
                         [&] { return DlRequest("PointsPolygons").ia(nverts, npolys).ia(verts, corners).withParams(pl); });
    addGeometry("PointsPolygons", c, [&](DlRenderer*, std::string* error) {
        // The empty first span takes the place of the loops per polygon, as these polygons have
        // one outline each and no holes.
        return dlCreatePolygonMesh({}, DlIntSpan(nverts, npolys), DlIntSpan(verts, corners), pl, error);
    });
}

RtVoid RiPointsPolygons(RtInt npolys, RtInt nverts[], RtInt verts[], ...)
{
    DL_VARARGS(verts, RiPointsPolygonsV(npolys, nverts, verts, va.n(), va.t(), va.v()));
}

RtVoid RiPointsGeneralPolygonsV(RtInt npolys, RtInt nloops[], RtInt nverts[], RtInt verts[], RtInt n, RtToken tokens[],
                                RtPointer values[])
{
    // Each sum is the length of the next array, so the three steps cannot be reordered. With
    // nloops {2, 1} and nverts {4, 3, 5} there are 3 loops and 12 corners, and verts must hold 12
    // indices.
    const int loops = sum(nloops, npolys);
    const int corners = sum(nverts, loops);
    const int points = maxPlusOne(verts, corners);
    const DlParamList pl = params("PointsGeneralPolygons", n, tokens, values, counts(npolys, points, points, corners));
    DlContext* c = enter("PointsGeneralPolygons", DlContext::WorldScope, [&] {
        return DlRequest("PointsGeneralPolygons").ia(nloops, npolys).ia(nverts, loops).ia(verts, corners).withParams(pl);
    });
    addGeometry("PointsGeneralPolygons", c, [&](DlRenderer*, std::string* error) {
        return dlCreatePolygonMesh(DlIntSpan(nloops, npolys), DlIntSpan(nverts, loops), DlIntSpan(verts, corners), pl, error);
    });
}

RtVoid RiPointsGeneralPolygons(RtInt npolys, RtInt nloops[], RtInt nverts[], RtInt verts[], ...)
{
    DL_VARARGS(verts, RiPointsGeneralPolygonsV(npolys, nloops, nverts, verts, va.n(), va.t(), va.v()));
}

namespace dlapi {
// Shared end of RiPatchV and RiPatchMeshV. The builder is passed to diceToFlatness instead of
// being called directly, because that call supplies the flatness to dice to. Both bases are read
// from the renderer's attributes when the builder runs, so they are not part of the arguments.
void patchMesh(const char* name, const std::string& type, int nu, const std::string& uwrap, int nv, const std::string& vwrap,
               const DlParamList& pl, DlContext* c)
{
    addGeometry(name, c, [&](DlRenderer* r, std::string* error) {
        return r->diceToFlatness([&](DlFlatness* flatness) {
            return dlCreatePatchMesh(type, nu, uwrap, nv, vwrap, pl, r->attributes().ubasis, r->attributes().vbasis, error,
                                     flatness);
        });
    });
}

// Works out how many values each storage class needs from the type, the size and the wrap of the
// mesh. Each direction is treated alone and the results are multiplied. A type other than
// "bicubic" is counted as bilinear.
DlPrimCounts patchCounts(DlContext* c, const std::string& type, int nu, bool uper, int nv, bool vper)
{
    const bool cubic = type == "bicubic";
    // A step of 3 is that of the Bezier basis, the standard default, and is used when there is no
    // renderer to ask. The step is a divisor below, so a bicubic mesh needs a non-zero step in
    // both directions.
    int ustep = 3, vstep = 3;
    if (c && c->renderer()) {
        ustep = c->renderer()->attributes().ubasis.step;
        vstep = c->renderer()->attributes().vbasis.step;
    }
    // The first cubic patch takes 4 points and each further one takes a step more: 7 points at
    // step 3 give (7 - 4) / 3 + 1 = 2 patches, while at step 1 they give 4. A periodic row reuses
    // its first points, so 6 points at step 3 also give 2.
    const int pu = cubic ? (uper ? nu / ustep : (nu - 4) / ustep + 1) : (uper ? nu : nu - 1);
    const int pv = cubic ? (vper ? nv / vstep : (nv - 4) / vstep + 1) : (vper ? nv : nv - 1);
    // Varying values sit on patch corners. An open direction has one corner more than it has
    // patches, and a periodic one has equally many since the last meets the first. An open bicubic
    // mesh of 7 by 4 points at step 3 has 2 by 1 patches, so 3 * 2 = 6 varying values against 28
    // vertex values. In a bilinear mesh every point is a corner.
    const int varying = cubic ? (pu + (uper ? 0 : 1)) * (pv + (vper ? 0 : 1)) : nu * nv;
    // A mesh too small to hold a patch still gets one uniform value: a bilinear row of one point
    // gives pu = 0, which max lifts to 1.
    return counts(std::max(1, pu * pv), varying, nu * nv, varying);
}
} // namespace dlapi

RtVoid RiPatchV(RtToken type, RtInt n, RtToken tokens[], RtPointer values[])
{
    const std::string t = str(type);
    // A single patch has 4 by 4 control points when bicubic and 2 by 2 otherwise. Vertex data
    // therefore has 16 or 4 values, while varying data has one value for each of the 4 corners in
    // both cases.
    const int side = t == "bicubic" ? 4 : 2;
    const DlParamList pl = params("Patch", n, tokens, values, counts(1, 4, side * side, 4));
    DlContext* c = enter("Patch", DlContext::WorldScope, [&] { return DlRequest("Patch").s(type).withParams(pl); });
    // With exactly one patch there is nothing to wrap, so both directions are fixed as
    // nonperiodic.
    patchMesh("Patch", t, side, "nonperiodic", side, "nonperiodic", pl, c);
}

RtVoid RiPatch(RtToken type, ...)
{
    DL_VARARGS(type, RiPatchV(type, va.n(), va.t(), va.v()));
}

RtVoid RiPatchMeshV(RtToken type, RtInt nu, RtToken uwrap, RtInt nv, RtToken vwrap, RtInt n, RtToken tokens[], RtPointer values[])
{
    // The counts depend on the basis step in force, yet the parameter list has to be ready before
    // enter is called. That is why the context is fetched with current() here and not taken from
    // the result of enter.
    const DlPrimCounts pc =
        patchCounts(DlContext::current(), str(type), nu, str(uwrap) == "periodic", nv, str(vwrap) == "periodic");
    const DlParamList pl = params("PatchMesh", n, tokens, values, pc);
    DlContext* c = enter("PatchMesh", DlContext::WorldScope,
                         [&] { return DlRequest("PatchMesh").s(type).i(nu).s(uwrap).i(nv).s(vwrap).withParams(pl); });
    patchMesh("PatchMesh", str(type), nu, str(uwrap), nv, str(vwrap), pl, c);
}

RtVoid RiPatchMesh(RtToken type, RtInt nu, RtToken uwrap, RtInt nv, RtToken vwrap, ...)
{
    DL_VARARGS(vwrap, RiPatchMeshV(type, nu, uwrap, nv, vwrap, va.n(), va.t(), va.v()));
}

RtVoid RiNuPatchV(RtInt nu, RtInt uorder, RtFloat uknot[], RtFloat umin, RtFloat umax, RtInt nv, RtInt vorder, RtFloat vknot[],
                  RtFloat vmin, RtFloat vmax, RtInt n, RtToken tokens[], RtPointer values[])
{
    // A direction with nu points of order uorder has 1 + nu - uorder segments and one more segment
    // boundary. With nu 5, nv 4 and both orders 4 there are 2 by 1 segments, hence 2 uniform, 3 *
    // 2 = 6 varying and 20 vertex values. Knot values are not looked at, so repeated knots do not
    // lower the counts.
    const int varying = (2 + nu - uorder) * (2 + nv - vorder);
    const DlParamList pl =
        params("NuPatch", n, tokens, values, counts((1 + nu - uorder) * (1 + nv - vorder), varying, nu * nv, varying));
    DlContext* c = enter("NuPatch", DlContext::WorldScope, [&] {
        // A knot vector is as long as points plus order, so 5 points of order 4 need 9 knots. The
        // arrays come without a length, and the caller must supply that many.
        return DlRequest("NuPatch")
            .i(nu)
            .i(uorder)
            .fa(uknot, nu + uorder)
            .f(umin)
            .f(umax)
            .i(nv)
            .i(vorder)
            .fa(vknot, nv + vorder)
            .f(vmin)
            .f(vmax)
            .withParams(pl);
    });
    addGeometry("NuPatch", c, [&](DlRenderer* r, std::string* error) {
        return r->diceToFlatness([&](DlFlatness* flatness) {
            // The trim loops come from the current attributes, not from the arguments. They are
            // lent as a bare pointer and the attributes stay their owner.
            return dlCreateNuPatch(nu, uorder, uknot, umin, umax, nv, vorder, vknot, vmin, vmax, pl,
                                   r->attributes().trimLoops.get(), error, flatness);
        });
    });
}

RtVoid RiNuPatch(RtInt nu, RtInt uorder, RtFloat uknot[], RtFloat umin, RtFloat umax, RtInt nv, RtInt vorder, RtFloat vknot[],
                 RtFloat vmin, RtFloat vmax, ...)
{
    DL_VARARGS(vmax, RiNuPatchV(nu, uorder, uknot, umin, umax, nv, vorder, vknot, vmin, vmax, va.n(), va.t(), va.v()));
}

namespace dlapi {
// Reads the tags the renderer honours; nargs holds three counts per tag. A crease is a chain
// of vertices with one sharpness; corners take one sharpness each or one for all; without a
// sharpness both are sharp for good.
DlSubdivisionTags subdivisionTags(RtInt ntags, RtToken tags[], const RtInt nargs[], const RtInt intargs[],
                                  const RtFloat floatargs[])
{
    DlSubdivisionTags out;
    // Positions in the shared argument arrays. A tag does not say where its arguments start; this
    // follows only from the counts of the tags before it. With nargs {3, 1, 0, 1, 0, 0} the first
    // tag reads integers 0 to 2 and float 0, and the second reads integer 3.
    int nextInt = 0, nextFloat = 0;
    for (int i = 0; tags && nargs && i < ntags; ++i) {
        const std::string tag = str(tags[i]);
        // A null array counts as having no arguments and a negative count as zero, so the branches
        // below do not read through a null pointer and the positions never move backwards. The
        // third count, for strings, is not used here.
        const int count = intargs ? std::max(0, nargs[3 * i]) : 0, floats = floatargs ? std::max(0, nargs[3 * i + 1]) : 0;
        const RtInt* ints = intargs + nextInt;
        const RtFloat* values = floatargs + nextFloat;
        // One value per integer is matched by position; otherwise the first value serves for all.
        // Three corners with floats {1, 2, 3} get one each, while three corners with the single
        // float 2 all get 2.
        const auto sharpness = [&](int k) {
            return floats == 0 ? DlSubdivisionTags::kInfinitelySharp : values[floats == count ? k : 0];
        };
        // A tag that matches no branch is skipped without a message. A crease over vertices {4, 5,
        // 6} yields the edges 4-5 and 5-6, and the chain is closed only if its first vertex is
        // repeated at the end. A crease of fewer than two vertices adds nothing.
        if (tag == "hole")
            out.holes.insert(out.holes.end(), ints, ints + count);
        else if (tag == "corner")
            for (int k = 0; k < count; ++k)
                out.corners.push_back({ints[k], sharpness(k)});
        else if (tag == "crease")
            for (int k = 0; k + 1 < count; ++k)
                out.creases.push_back({ints[k], ints[k + 1], sharpness(0)});
        else if (tag == "interpolateboundary") {
            // The tag without an integer means rule 1. Only 0 and 2 select the other two modes, so
            // any further value also ends up as edges and corners.
            const int rule = count > 0 ? ints[0] : 1;
            out.boundary = rule == 0   ? DlSubdivisionTags::NoBoundary
                           : rule == 2 ? DlSubdivisionTags::EdgesOnly
                                       : DlSubdivisionTags::EdgesAndCorners;
        }
        // This runs for unknown tags too. Skipping it there would make each later tag read the
        // arguments of an earlier one.
        nextInt += count;
        nextFloat += floats;
    }
    return out;
}

// Common body of both subdivision calls. It expects three counts per tag in nargs whichever call
// it serves, and it tells the two apart by stringargs: null means the plain form, anything else
// the hierarchical one.
void subdivisionMesh(const char* name, RtToken scheme, RtInt nfaces, RtInt nvertices[], RtInt vertices[], RtInt ntags,
                     RtToken tags[], RtInt nargs[], RtInt intargs[], RtFloat floatargs[], RtToken stringargs[], RtInt n,
                     RtToken tokens[], RtPointer values[])
{
    const int corners = sum(nvertices, nfaces);
    const int points = maxPlusOne(vertices, corners);
    const DlParamList pl = params(name, n, tokens, values, counts(nfaces, points, points, corners));
    // The argument arrays arrive without lengths, so these totals tell the request how much of
    // each to take.
    int nint = 0, nfloat = 0, nstring = 0;
    for (int i = 0; nargs && i < ntags; ++i) {
        nint += nargs[3 * i];
        nfloat += nargs[3 * i + 1];
        if (stringargs)
            nstring += nargs[3 * i + 2];
    }
    // The pointer alone decides which layout the request gets, even when no tag has a string.
    const bool hierarchical = stringargs != nullptr;
    DlContext* c = enter(name, DlContext::WorldScope, [&] {
        DlRequest r(name);
        r.s(scheme).ia(nvertices, nfaces).ia(vertices, corners).sa(tags, ntags);
        if (hierarchical)
            r.ia(nargs, 3 * ntags);
        else {
            // The plain form is written with two counts per tag, so the string count is dropped
            // again: {2, 1, 0, 3, 0, 0} goes out as {2, 1, 3, 0}.
            std::vector<int> pairs;
            for (int i = 0; nargs && i < ntags; ++i) {
                pairs.push_back(nargs[3 * i]);
                pairs.push_back(nargs[3 * i + 1]);
            }
            r.ia(pairs.data(), int(pairs.size()));
        }
        r.ia(intargs, nint).fa(floatargs, nfloat);
        if (hierarchical)
            r.sa(stringargs, nstring);
        return r.withParams(pl);
    });
    // The scheme check below uses c directly, so a call that enter did not accept has to stop
    // here.
    if (!c)
        return;
    const std::string s = str(scheme);
    // Another scheme is no reason to drop the surface: it is reported as a warning and the mesh is
    // still built. Without a renderer nothing is drawn, so there is nothing to warn about.
    if (s != "catmull-clark" && c->renderer())
        DlContext::report(RIE_UNIMPLEMENT, RIE_WARNING,
                          std::string("Ri") + name + ": scheme \"" + s + "\" rendered as catmull-clark");
    // A fixed number of steps leaves the outline of a large surface in facets: without a
    // flatness, it is refined until it strays from its limit surface by half a pixel.
    constexpr float kUnsetFlatness = 0.5f;
    addGeometry(name, c, [&](DlRenderer* r, std::string* error) {
        return r->diceToFlatness(
            [&](DlFlatness* flatness) {
                // The tags are decoded inside the builder, so a call that builds no mesh does not
                // spend time on them.
                return dlCreateSubdivisionMesh(vec(nvertices, nfaces), vec(vertices, corners),
                                               subdivisionTags(ntags, tags, nargs, intargs, floatargs), pl, 2, error, flatness);
            },
            kUnsetFlatness);
    });
}
} // namespace dlapi

RtVoid RiSubdivisionMeshV(RtToken scheme, RtInt nfaces, RtInt nvertices[], RtInt vertices[], RtInt ntags, RtToken tags[],
                          RtInt nargs[], RtInt intargs[], RtFloat floatargs[], RtInt n, RtToken tokens[], RtPointer values[])
{
    // The RIB form gives two counts per tag; widen them to the three of the hierarchical form.
    std::vector<int> wide;
    // Pairs become triples with a string count of zero: {2, 1, 3, 0} turns into {2, 1, 0, 3, 0,
    // 0}. A null nargs leaves the list empty.
    for (int i = 0; nargs && i < ntags; ++i) {
        wide.push_back(nargs[2 * i]);
        wide.push_back(nargs[2 * i + 1]);
        wide.push_back(0);
    }
    // The null in place of the string arguments marks the plain form, so the counts are narrowed
    // to pairs again when the request is built.
    subdivisionMesh("SubdivisionMesh", scheme, nfaces, nvertices, vertices, ntags, tags, wide.data(), intargs, floatargs, nullptr,
                    n, tokens, values);
}

RtVoid RiSubdivisionMesh(RtToken scheme, RtInt nfaces, RtInt nvertices[], RtInt vertices[], RtInt ntags, RtToken tags[],
                         RtInt nargs[], RtInt intargs[], RtFloat floatargs[], ...)
{
    DL_VARARGS(floatargs, RiSubdivisionMeshV(scheme, nfaces, nvertices, vertices, ntags, tags, nargs, intargs, floatargs, va.n(),
                                             va.t(), va.v()));
}

RtVoid RiHierarchicalSubdivisionMeshV(RtToken scheme, RtInt nfaces, RtInt nvertices[], RtInt vertices[], RtInt ntags,
                                      RtToken tags[], RtInt nargs[], RtInt intargs[], RtFloat floatargs[], RtToken stringargs[],
                                      RtInt n, RtToken tokens[], RtPointer values[])
{
    // Stands in for a null string array. Passing the null on would make subdivisionMesh take the
    // call for the plain form and write two counts per tag instead of three.
    static RtToken noStrings[1] = {nullptr};
    subdivisionMesh("HierarchicalSubdivisionMesh", scheme, nfaces, nvertices, vertices, ntags, tags, nargs, intargs, floatargs,
                    stringargs ? stringargs : noStrings, n, tokens, values);
}

// Defines the array form of one quadric. Name is pasted into the function name and also turned
// into the request's text. Signature has to declare n, tokens and values, since the body uses
// them. Request is a chain of member calls appended to the new DlRequest, and Factory is an
// expression evaluated inside the callback, where pl and flatness are visible. The callback leaves
// its error parameter unnamed, so Factory cannot fill in an error text.
#define DL_QUADRIC(Name, Signature, Request, Factory)                                                                            \
    RtVoid Ri##Name##V Signature                                                                                                 \
    {                                                                                                                            \
        const DlParamList pl = params(#Name, n, tokens, values, quadricCounts());                                                \
        DlContext* c = enter(#Name, DlContext::WorldScope, [&] { return DlRequest(#Name) Request.withParams(pl); });             \
        addGeometry(#Name, c, [&](DlRenderer* r, std::string*) {                                                                 \
            return r->diceToFlatness([&](DlFlatness* flatness) { return Factory; });                                             \
        });                                                                                                                      \
    }

// The parentheses around the signature keep its commas from splitting it into several macro
// arguments. The chain must list the values in the order of the call: for a sphere radius, zmin,
// zmax, thetamax, followed by the parameter list. The definitions below follow the same pattern.
DL_QUADRIC(Sphere, (RtFloat radius, RtFloat zmin, RtFloat zmax, RtFloat thetamax, RtInt n, RtToken tokens[], RtPointer values[]),
           .f(radius).f(zmin).f(zmax).f(thetamax), dlCreateSphere(radius, zmin, zmax, thetamax, pl, flatness))
DL_QUADRIC(Cone, (RtFloat height, RtFloat radius, RtFloat thetamax, RtInt n, RtToken tokens[], RtPointer values[]),
           .f(height).f(radius).f(thetamax), dlCreateCone(height, radius, thetamax, pl, flatness))
DL_QUADRIC(Cylinder,
           (RtFloat radius, RtFloat zmin, RtFloat zmax, RtFloat thetamax, RtInt n, RtToken tokens[], RtPointer values[]),
           .f(radius).f(zmin).f(zmax).f(thetamax), dlCreateCylinder(radius, zmin, zmax, thetamax, pl, flatness))
DL_QUADRIC(Hyperboloid, (RtPoint point1, RtPoint point2, RtFloat thetamax, RtInt n, RtToken tokens[], RtPointer values[]),
           .fa(point1, 3).fa(point2, 3).f(thetamax), dlCreateHyperboloid(point1, point2, thetamax, pl, flatness))
DL_QUADRIC(Paraboloid,
           (RtFloat rmax, RtFloat zmin, RtFloat zmax, RtFloat thetamax, RtInt n, RtToken tokens[], RtPointer values[]),
           .f(rmax).f(zmin).f(zmax).f(thetamax), dlCreateParaboloid(rmax, zmin, zmax, thetamax, pl, flatness))
DL_QUADRIC(Disk, (RtFloat height, RtFloat radius, RtFloat thetamax, RtInt n, RtToken tokens[], RtPointer values[]),
           .f(height).f(radius).f(thetamax), dlCreateDisk(height, radius, thetamax, pl, flatness))
DL_QUADRIC(Torus,
           (RtFloat majorrad, RtFloat minorrad, RtFloat phimin, RtFloat phimax, RtFloat thetamax, RtInt n, RtToken tokens[],
            RtPointer values[]),
           .f(majorrad).f(minorrad).f(phimin).f(phimax).f(thetamax),
           dlCreateTorus(majorrad, minorrad, phimin, phimax, thetamax, pl, flatness))

RtVoid RiSphere(RtFloat radius, RtFloat zmin, RtFloat zmax, RtFloat thetamax, ...)
{
    DL_VARARGS(thetamax, RiSphereV(radius, zmin, zmax, thetamax, va.n(), va.t(), va.v()));
}
RtVoid RiCone(RtFloat height, RtFloat radius, RtFloat thetamax, ...)
{
    DL_VARARGS(thetamax, RiConeV(height, radius, thetamax, va.n(), va.t(), va.v()));
}
RtVoid RiCylinder(RtFloat radius, RtFloat zmin, RtFloat zmax, RtFloat thetamax, ...)
{
    DL_VARARGS(thetamax, RiCylinderV(radius, zmin, zmax, thetamax, va.n(), va.t(), va.v()));
}
RtVoid RiHyperboloid(RtPoint point1, RtPoint point2, RtFloat thetamax, ...)
{
    // The two points are array parameters, so they travel as pointers to three floats each and are
    // not copied by this call.
    DL_VARARGS(thetamax, RiHyperboloidV(point1, point2, thetamax, va.n(), va.t(), va.v()));
}
RtVoid RiParaboloid(RtFloat rmax, RtFloat zmin, RtFloat zmax, RtFloat thetamax, ...)
{
    DL_VARARGS(thetamax, RiParaboloidV(rmax, zmin, zmax, thetamax, va.n(), va.t(), va.v()));
}
RtVoid RiDisk(RtFloat height, RtFloat radius, RtFloat thetamax, ...)
{
    DL_VARARGS(thetamax, RiDiskV(height, radius, thetamax, va.n(), va.t(), va.v()));
}
RtVoid RiTorus(RtFloat majorrad, RtFloat minorrad, RtFloat phimin, RtFloat phimax, RtFloat thetamax, ...)
{
    DL_VARARGS(thetamax, RiTorusV(majorrad, minorrad, phimin, phimax, thetamax, va.n(), va.t(), va.v()));
}

RtVoid RiPointsV(RtInt npoints, RtInt n, RtToken tokens[], RtPointer values[])
{
    // All points form one primitive: a uniform variable has a single value for the whole cloud,
    // and the other classes have one per point.
    const DlParamList pl = params("Points", n, tokens, values, counts(1, npoints, npoints, npoints));
    DlContext* c = enter("Points", DlContext::WorldScope, [&] { return DlRequest("Points").withParams(pl); });
    // Points are not diced to a flatness. The builder gets the eye position in object space
    // instead, so its result may depend on the camera and the current transform.
    addGeometry("Points", c, [&](DlRenderer* r, std::string*) { return dlCreatePoints(npoints, pl, r->eyeInObjectSpace()); });
}

RtVoid RiPoints(RtInt npoints, ...)
{
    DL_VARARGS(npoints, RiPointsV(npoints, va.n(), va.t(), va.v()));
}

RtVoid RiCurvesV(RtToken type, RtInt ncurves, RtInt nvertices[], RtToken wrap, RtInt n, RtToken tokens[], RtPointer values[])
{
    const bool cubic = str(type) == "cubic", periodic = str(wrap) == "periodic";
    DlContext* cur = DlContext::current();
    // As with patch meshes, the step has to be known before enter is called, so it comes from the
    // current context, with the Bezier step of 3 when no renderer is there. Curves use the v basis
    // only.
    const int vstep = cur && cur->renderer() ? cur->renderer()->attributes().vbasis.step : 3;
    int varying = 0;
    // Each curve is counted separately and the results are added, because the integer division
    // must be done per curve. Open cubic curves of 7 and 4 points at step 3 have 2 and 1 segments,
    // so 3 + 2 = 5 varying values for 11 points.
    for (int i = 0; nvertices && i < ncurves; ++i) {
        const int nv = nvertices[i];
        const int segments = cubic ? (periodic ? nv / vstep : (nv - 4) / vstep + 1) : (periodic ? nv : nv - 1);
        // An open curve has one more segment end than segments; on a periodic curve the last end
        // is the first again, so 5 linear points give 5 values.
        varying += periodic ? segments : segments + 1;
    }
    const int points = sum(nvertices, ncurves);
    const DlParamList pl = params("Curves", n, tokens, values, counts(ncurves, varying, points, varying));
    DlContext* c = enter("Curves", DlContext::WorldScope,
                         [&] { return DlRequest("Curves").s(type).ia(nvertices, ncurves).s(wrap).withParams(pl); });
    addGeometry("Curves", c, [&](DlRenderer* r, std::string* error) {
        return r->diceToFlatness([&](DlFlatness* flatness) {
            return dlCreateCurves(str(type), vec(nvertices, ncurves), str(wrap), pl, r->attributes().vbasis,
                                  r->eyeInObjectSpace(), error, flatness);
        });
    });
}

RtVoid RiCurves(RtToken type, RtInt ncurves, RtInt nvertices[], RtToken wrap, ...)
{
    DL_VARARGS(wrap, RiCurvesV(type, ncurves, nvertices, wrap, va.n(), va.t(), va.v()));
}

RtVoid RiNuCurvesV(RtInt ncurves, RtInt nvertices[], RtInt order[], RtFloat knot[], RtFloat min[], RtFloat max[], RtInt n,
                   RtToken tokens[], RtPointer values[])
{
    const int points = sum(nvertices, ncurves);
    int knots = 0, varying = 0;
    // A curve of n points needs n + order knots and has n - order + 1 segments, hence n - order +
    // 2 varying values: 6 points of order 4 give 10 knots and 4 values. If either array is null
    // both totals stay zero.
    for (int i = 0; nvertices && order && i < ncurves; ++i) {
        knots += nvertices[i] + order[i];
        varying += nvertices[i] - order[i] + 2;
    }
    const DlParamList pl = params("NuCurves", n, tokens, values, counts(ncurves, varying, points, varying));
    DlContext* c = enter("NuCurves", DlContext::WorldScope, [&] {
        return DlRequest("NuCurves")
            .ia(nvertices, ncurves)
            .ia(order, ncurves)
            .fa(knot, knots)
            .fa(min, ncurves)
            .fa(max, ncurves)
            .withParams(pl);
    });
    // The callback reads all five arrays, so a null one must be caught before it. Zero curves may
    // come with null arrays. The test follows enter, and a call that enter did not accept is not
    // reported a second time here.
    if (c && ncurves > 0 && (!nvertices || !order || !knot || !min || !max)) {
        reportBad("NuCurves", "missing vertex counts, orders, knots or ranges");
        return;
    }
    addGeometry("NuCurves", c, [&](DlRenderer* r, std::string* error) {
        return r->diceToFlatness([&](DlFlatness* flatness) {
            return dlCreateNuCurves(vec(nvertices, ncurves), vec(order, ncurves), knot, min, max, pl, r->eyeInObjectSpace(),
                                    error, flatness);
        });
    });
}

RtVoid RiBlobbyV(RtInt nleaf, RtInt ncode, RtInt code[], RtInt nflt, RtFloat flt[], RtInt nstr, RtToken str_[], RtInt n,
                 RtToken tokens[], RtPointer values[])
{
    // Values belong to the leaves of the blobby: one per leaf in each class except uniform, which
    // has one for the whole.
    const DlParamList pl = params("Blobby", n, tokens, values, counts(1, nleaf, nleaf, nleaf));
    DlContext* c = enter("Blobby", DlContext::WorldScope, [&] {
        return DlRequest("Blobby").i(nleaf).ia(code, ncode).fa(flt, nflt).sa(str_, nstr).withParams(pl);
    });
    // A null array is accepted as long as its count is zero. The string array is not tested
    // because the loop below checks it itself.
    if (c && ((ncode > 0 && !code) || (nflt > 0 && !flt) || ncode < 0 || nflt < 0)) {
        reportBad("Blobby", "missing code or floats");
        return;
    }
    addGeometry("Blobby", c, [&](DlRenderer* r, std::string* error) {
        std::vector<std::string> strings;
        for (int k = 0; k < nstr && str_; ++k)
            strings.push_back(str(str_[k]));
        // The compile step is not given the renderer, so the transform and search paths it may
        // need are collected here.
        DlBlobby::Surroundings surroundings;
        surroundings.objectToWorld = r->transform();
        surroundings.pluginPath = r->options().proceduralPath;
        surroundings.texturePath = r->options().texturePath;
        DlBlobby blobby;
        // The surface is polygonised only after its code has compiled. A failure yields an empty
        // mesh, and the reason travels through error.
        return blobby.compile(nleaf, code, ncode, flt, nflt, strings, surroundings, error) ? blobby.polygonise() : DlMesh();
    });
}

RtVoid RiBlobby(RtInt nleaf, RtInt ncode, RtInt code[], RtInt nflt, RtFloat flt[], RtInt nstr, RtToken str_[], ...)
{
    DL_VARARGS(str_, RiBlobbyV(nleaf, ncode, code, nflt, flt, nstr, str_, va.n(), va.t(), va.v()));
}

RtVoid RiGeometryV(RtToken type, RtInt n, RtToken tokens[], RtPointer values[])
{
    // No value counts are passed, since nothing here says how many points an arbitrary geometry
    // type would have.
    const DlParamList pl = params("Geometry", n, tokens, values);
    DlContext* c = enter("Geometry", DlContext::WorldScope, [&] { return DlRequest("Geometry").s(type).withParams(pl); });
    // The call goes through enter like any other, but adds nothing to the scene. The warning
    // appears only where a renderer would have been expected to draw it.
    if (renderer(c))
        DlContext::report(RIE_UNIMPLEMENT, RIE_WARNING, "RiGeometry: \"" + str(type) + "\" is not rendered");
}

RtVoid RiGeometry(RtToken type, ...)
{
    DL_VARARGS(type, RiGeometryV(type, va.n(), va.t(), va.v()));
}

// Transformations and coordinate systems.

#include "ri.h"

#include "dlapicall.h"
#include "dlcalllog.h"
#include "dlrenderer.h"

#include <cstdarg>
#include <numeric>

using namespace dlapi;

namespace dlapi {
// Changes the current transformation, names coordinate systems and converts points between them.
// Each changing request gives transformCall one function that builds the request for enter and one
// that acts on the renderer; the second is skipped when there is none. RiIdentity and RiTransform
// replace the current matrix, while the requests from RiConcatTransform to RiSkew combine with it,
// so their order matters. RiTransformPoints goes its own way because it returns a result and
// changes no state.
void transformCall(const char* name, const std::function<DlRequest()>& build, const std::function<void(DlRenderer*)>& apply)
{
    DlContext* c = enter(name, DlContext::AnyScope, build);
    if (DlRenderer* r = renderer(c))
        apply(r);
}
} // namespace dlapi

RtVoid RiIdentity(void)
{
    transformCall(
        "Identity", [] { return plain("Identity"); }, [](DlRenderer* r) { r->setTransform(DlMatrix()); });
}

// Drops whatever was set before. The address of the first element lets the 4 by 4 matrix be read
// as 16 floats in a row.
RtVoid RiTransform(RtMatrix transform)
{
    transformCall(
        "Transform", [&] { return DlRequest("Transform").fa(&transform[0][0], 16); },
        [&](DlRenderer* r) { r->setTransform(DlMatrix::fromArray(&transform[0][0])); });
}

RtVoid RiConcatTransform(RtMatrix transform)
{
    transformCall(
        "ConcatTransform", [&] { return DlRequest("ConcatTransform").fa(&transform[0][0], 16); },
        [&](DlRenderer* r) { r->concatTransform(DlMatrix::fromArray(&transform[0][0])); });
}

// Combined with the current matrix like any other transformation, so it does not discard earlier
// ones.
RtVoid RiPerspective(RtFloat fov)
{
    transformCall(
        "Perspective", [&] { return DlRequest("Perspective").f(fov); },
        [&](DlRenderer* r) { r->concatTransform(DlMatrix::perspective(fov)); });
}

RtVoid RiTranslate(RtFloat dx, RtFloat dy, RtFloat dz)
{
    transformCall(
        "Translate", [&] { return DlRequest("Translate").f(dx).f(dy).f(dz); },
        [&](DlRenderer* r) { r->concatTransform(DlMatrix::translate(dx, dy, dz)); });
}

RtVoid RiRotate(RtFloat angle, RtFloat dx, RtFloat dy, RtFloat dz)
{
    transformCall(
        "Rotate", [&] { return DlRequest("Rotate").f(angle).f(dx).f(dy).f(dz); },
        [&](DlRenderer* r) { r->concatTransform(DlMatrix::rotate(angle, dx, dy, dz)); });
}

RtVoid RiScale(RtFloat sx, RtFloat sy, RtFloat sz)
{
    transformCall(
        "Scale", [&] { return DlRequest("Scale").f(sx).f(sy).f(sz); },
        [&](DlRenderer* r) { r->concatTransform(DlMatrix::scale(sx, sy, sz)); });
}

RtVoid RiSkew(RtFloat angle, RtFloat dx1, RtFloat dy1, RtFloat dz1, RtFloat dx2, RtFloat dy2, RtFloat dz2)
{
    transformCall(
        "Skew", [&] { return DlRequest("Skew").f(angle).f(dx1).f(dy1).f(dz1).f(dx2).f(dy2).f(dz2); },
        [&](DlRenderer* r) { r->concatTransform(DlMatrix::skew(angle, DlVec3(dx1, dy1, dz1), DlVec3(dx2, dy2, dz2))); });
}

RtVoid RiCoordinateSystem(RtToken space)
{
    transformCall(
        "CoordinateSystem", [&] { return DlRequest("CoordinateSystem").s(space); },
        [&](DlRenderer* r) { r->coordinateSystem(str(space)); });
}

RtVoid RiCoordSysTransform(RtToken space)
{
    transformCall(
        "CoordSysTransform", [&] { return DlRequest("CoordSysTransform").s(space); },
        [&](DlRenderer* r) {
            // The name is looked up in the renderer, so an unknown space is reported only when
            // rendering; in a RIB file it is kept as given.
            if (!r->coordSysTransform(str(space)))
                DlContext::report(RIE_BADTOKEN, RIE_ERROR, "RiCoordSysTransform: unknown space \"" + str(space) + "\"");
        });
}

// Converts the points in place and returns the caller's own array, so nothing new has to be freed.
// Null means there was no renderer or no array, or that the conversion failed.
RtPoint* RiTransformPoints(RtToken fromspace, RtToken tospace, RtInt n, RtPoint points[])
{
    DlContext* c = DlContext::current();
    // This call does not pass through enter, so it records itself. Each point has three floats: 4
    // points give 12 numbers, logged before they are overwritten.
    if (DlCallLog::isEnabled())
        DlCallLog::record(DlRequest("TransformPoints").s(fromspace).s(tospace).fa(&points[0][0], 3 * n));
    if (!c || !c->renderer() || !points)
        return nullptr;
    return c->renderer()->transformPoints(str(fromspace), str(tospace), n, &points[0][0]) ? points : nullptr;
}

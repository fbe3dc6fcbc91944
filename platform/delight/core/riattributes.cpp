// Attributes: colours, shaders, lights and surface properties.

#include "ri.h"

#include "dlapicall.h"
#include "dlrenderer.h"
#include "dltrimloops.h"

#include <cstdarg>
#include <numeric>

using namespace dlapi;

RtVoid RiAttributeV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    namedCall(
        "Attribute", name, n, tokens, values, DlContext::AnyScope,
        [&](DlRenderer* r, const DlParamList& pl) { r->attribute(str(name), pl); }, name);
}

RtVoid RiAttribute(RtToken name, ...)
{
    DL_VARARGS(name, RiAttributeV(name, va.n(), va.t(), va.v()));
}

RtVoid RiColor(RtColor color)
{
    DlContext* c = enter("Color", DlContext::AnyScope, [&] { return DlRequest("Color").fa(color, 3); });
    if (DlRenderer* r = renderer(c)) {
        r->attributes().color = DlVec3(color[0], color[1], color[2]);
        r->attributes().colorInObject = true;
    }
}

RtVoid RiOpacity(RtColor color)
{
    DlContext* c = enter("Opacity", DlContext::AnyScope, [&] { return DlRequest("Opacity").fa(color, 3); });
    if (DlRenderer* r = renderer(c)) {
        r->attributes().opacity = DlVec3(color[0], color[1], color[2]);
        r->attributes().opacityInObject = true;
    }
}

RtVoid RiTextureCoordinates(RtFloat s1, RtFloat t1, RtFloat s2, RtFloat t2, RtFloat s3, RtFloat t3, RtFloat s4, RtFloat t4)
{
    const float st[8] = {s1, t1, s2, t2, s3, t3, s4, t4};
    DlContext* c = enter("TextureCoordinates", DlContext::AnyScope, [&] {
        DlRequest request("TextureCoordinates");
        for (float v : st)
            request.f(v);
        return request;
    });
    if (DlRenderer* r = renderer(c))
        std::copy(st, st + 8, r->attributes().textureCoordinates);
}

namespace dlapi {
RtLightHandle lightCall(const char* name, RtToken shader, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params(name, n, tokens, values);
    DlContext* cur = DlContext::current();
    const int id = cur ? cur->lightCount() + 1 : 0;
    // Lights may also be declared before the world, in the camera space of the call.
    DlContext* c = enter(name, DlContext::AnyScope, [&] { return DlRequest(name).s(shader).i(id).withParams(pl); });
    if (!c)
        return nullptr;
    c->nextLightId();
    if (DlRenderer* r = renderer(c))
        r->lightSource(id - 1, str(shader), pl, std::string(name) == "AreaLightSource");
    return reinterpret_cast<RtLightHandle>(intptr_t(id));
}
} // namespace dlapi

RtLightHandle RiLightSourceV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    return lightCall("LightSource", name, n, tokens, values);
}

RtLightHandle RiLightSource(RtToken name, ...)
{
    DL_VARARGS(name, RiLightSourceV(name, va.n(), va.t(), va.v()));
}

RtLightHandle RiAreaLightSourceV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    return lightCall("AreaLightSource", name, n, tokens, values);
}

RtLightHandle RiAreaLightSource(RtToken name, ...)
{
    DL_VARARGS(name, RiAreaLightSourceV(name, va.n(), va.t(), va.v()));
}

RtVoid RiIlluminate(RtLightHandle light, RtBoolean onoff)
{
    const int id = int(reinterpret_cast<intptr_t>(light));
    DlContext* c = enter(
        "Illuminate", DlContext::AnyScope, [&] { return DlRequest("Illuminate").i(id).i(onoff ? 1 : 0); },
        [&](DlContext* ctx) {
            if (id < 1 || id > ctx->lightCount()) {
                DlContext::report(RIE_BADHANDLE, RIE_ERROR, "RiIlluminate: unknown light handle");
                return false;
            }
            return true;
        });
    if (DlRenderer* r = renderer(c))
        r->illuminate(id - 1, onoff != 0);
}

RtVoid RiSurfaceV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    namedCall("Surface", name, n, tokens, values, DlContext::AnyScope,
              [&](DlRenderer* r, const DlParamList& pl) { r->surface(str(name), pl); });
}

RtVoid RiSurface(RtToken name, ...)
{
    DL_VARARGS(name, RiSurfaceV(name, va.n(), va.t(), va.v()));
}

RtVoid RiDisplacementV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    namedCall("Displacement", name, n, tokens, values, DlContext::AnyScope,
              [&](DlRenderer* r, const DlParamList& pl) { r->displacement(str(name), pl); });
}

RtVoid RiDisplacement(RtToken name, ...)
{
    DL_VARARGS(name, RiDisplacementV(name, va.n(), va.t(), va.v()));
}

RtVoid RiAtmosphereV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    namedCall("Atmosphere", name, n, tokens, values, DlContext::AnyScope,
              [&](DlRenderer* r, const DlParamList& pl) { r->atmosphere(str(name), pl); });
}

RtVoid RiAtmosphere(RtToken name, ...)
{
    DL_VARARGS(name, RiAtmosphereV(name, va.n(), va.t(), va.v()));
}

RtVoid RiInteriorV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    namedCall("Interior", name, n, tokens, values, DlContext::AnyScope,
              [&](DlRenderer* r, const DlParamList& pl) { r->interior(str(name), pl); });
}

RtVoid RiInterior(RtToken name, ...)
{
    DL_VARARGS(name, RiInteriorV(name, va.n(), va.t(), va.v()));
}

RtVoid RiExteriorV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    namedCall("Exterior", name, n, tokens, values, DlContext::AnyScope,
              [&](DlRenderer* r, const DlParamList& pl) { r->exterior(str(name), pl); });
}

RtVoid RiExterior(RtToken name, ...)
{
    DL_VARARGS(name, RiExteriorV(name, va.n(), va.t(), va.v()));
}

// Samples are taken per pixel; the shading rate sizes the micropolygons displaced surfaces are diced into.
RtVoid RiShadingRate(RtFloat size)
{
    DlContext* c = enter(
        "ShadingRate", DlContext::AnyScope, [&] { return DlRequest("ShadingRate").f(size); },
        [&](DlContext*) {
            if (!(size > 0)) {
                DlContext::report(RIE_RANGE, RIE_ERROR, "RiShadingRate: the shading rate must be positive");
                return false;
            }
            return true;
        });
    if (DlRenderer* r = renderer(c))
        r->attributes().shadingRate = size;
}

RtVoid RiShadingInterpolation(RtToken type)
{
    enter("ShadingInterpolation", DlContext::AnyScope, [&] { return DlRequest("ShadingInterpolation").s(type); });
}

RtVoid RiMatte(RtBoolean onoff)
{
    DlContext* c = enter("Matte", DlContext::AnyScope, [&] { return DlRequest("Matte").i(onoff ? 1 : 0); });
    if (DlRenderer* r = renderer(c))
        r->attributes().matte = onoff != 0;
}

RtVoid RiBound(RtBound bound)
{
    enter("Bound", DlContext::AnyScope, [&] { return DlRequest("Bound").fa(bound, 6); });
}

RtVoid RiDetail(RtBound bound)
{
    DlContext* c = enter(
        "Detail", DlContext::AnyScope, [&] { return DlRequest("Detail").fa(bound, 6); },
        [&](DlContext*) {
            if (bound[0] > bound[1] || bound[2] > bound[3] || bound[4] > bound[5]) {
                DlContext::report(RIE_RANGE, RIE_ERROR, "RiDetail: the bound's minimum exceeds its maximum");
                return false;
            }
            return true;
        });
    if (DlRenderer* r = renderer(c))
        r->detail(bound);
}

RtVoid RiDetailRange(RtFloat minvis, RtFloat lowtran, RtFloat uptran, RtFloat maxvis)
{
    DlContext* c = enter(
        "DetailRange", DlContext::AnyScope, [&] { return DlRequest("DetailRange").f(minvis).f(lowtran).f(uptran).f(maxvis); },
        [&](DlContext*) {
            if (!(minvis >= 0 && minvis <= lowtran && lowtran <= uptran && uptran <= maxvis)) {
                DlContext::report(RIE_RANGE, RIE_ERROR,
                                  "RiDetailRange: needs 0 <= minvisible <= lowertransition <= uppertransition <= maxvisible");
                return false;
            }
            return true;
        });
    if (DlRenderer* r = renderer(c))
        r->attributes().detailRange = DlDetailRange{minvis, lowtran, uptran, maxvis};
}

// "flatness" decides how finely curved surfaces are diced; "motionfactor" is kept in the stream only,
// as moving geometry is diced like still geometry.
RtVoid RiGeometricApproximation(RtToken type, RtFloat value)
{
    const std::string t = str(type);
    DlContext* c = enter(
        "GeometricApproximation", DlContext::AnyScope, [&] { return DlRequest("GeometricApproximation").s(type).f(value); },
        [&](DlContext*) {
            if (!(value >= 0)) {
                DlContext::report(RIE_RANGE, RIE_ERROR, "RiGeometricApproximation: the value must not be negative");
                return false;
            }
            if (t != "flatness" && t != "motionfactor")
                DlContext::report(RIE_BADTOKEN, RIE_WARNING, "RiGeometricApproximation: unknown type \"" + t + "\" is ignored");
            return true;
        });
    if (DlRenderer* r = renderer(c); r && t == "flatness")
        r->attributes().flatness = value;
}

RtVoid RiOrientation(RtToken orientation)
{
    const std::string o = str(orientation);
    DlContext* c = enter(
        "Orientation", DlContext::AnyScope, [&] { return DlRequest("Orientation").s(orientation); },
        [&](DlContext*) {
            if (o != "outside" && o != "inside" && o != "lh" && o != "rh") {
                DlContext::report(RIE_BADTOKEN, RIE_ERROR, "RiOrientation: unknown orientation \"" + o + "\"");
                return false;
            }
            return true;
        });
    if (DlRenderer* r = renderer(c))
        r->attributes().orientation = o;
}

RtVoid RiReverseOrientation(void)
{
    DlContext* c = enter("ReverseOrientation", DlContext::AnyScope, [] { return plain("ReverseOrientation"); });
    if (DlRenderer* r = renderer(c)) {
        std::string& o = r->attributes().orientation;
        o = o == "outside" ? "inside" : o == "inside" ? "outside" : o == "lh" ? "rh" : "lh";
    }
}

RtVoid RiSides(RtInt sides)
{
    DlContext* c = enter(
        "Sides", DlContext::AnyScope, [&] { return DlRequest("Sides").i(sides); },
        [&](DlContext*) {
            if (sides != 1 && sides != 2) {
                DlContext::report(RIE_RANGE, RIE_ERROR, "RiSides: sides must be 1 or 2");
                return false;
            }
            return true;
        });
    if (DlRenderer* r = renderer(c))
        r->attributes().sides = sides;
}

RtVoid RiBasis(RtBasis ubasis, RtInt ustep, RtBasis vbasis, RtInt vstep)
{
    DlContext* c = enter("Basis", DlContext::AnyScope,
                         [&] { return DlRequest("Basis").fa(&ubasis[0][0], 16).i(ustep).fa(&vbasis[0][0], 16).i(vstep); });
    if (!c)
        return;
    if (ustep < 1 || vstep < 1) {
        DlContext::report(RIE_RANGE, RIE_ERROR, "RiBasis: steps must be positive");
        return;
    }
    if (DlRenderer* r = renderer(c)) {
        DlAttributes& a = r->attributes();
        std::copy(&ubasis[0][0], &ubasis[0][0] + 16, &a.ubasis.m[0][0]);
        std::copy(&vbasis[0][0], &vbasis[0][0] + 16, &a.vbasis.m[0][0]);
        a.ubasis.step = ustep;
        a.vbasis.step = vstep;
    }
}

RtVoid RiTrimCurve(RtInt nloops, RtInt ncurves[], RtInt order[], RtFloat knot[], RtFloat min[], RtFloat max[], RtInt n[],
                   RtFloat u[], RtFloat v[], RtFloat w[])
{
    const bool complete = nloops == 0 || (nloops > 0 && ncurves && order && knot && min && max && n && u && v && w);
    DlContext* c = enter(
        "TrimCurve", DlContext::AnyScope,
        [&] {
            const int curves = complete ? sum(ncurves, nloops) : 0;
            const int points = complete ? sum(n, curves) : 0;
            int knots = 0;
            for (int i = 0; i < curves; ++i)
                knots += n[i] + order[i];
            return DlRequest("TrimCurve")
                .ia(ncurves, nloops)
                .ia(order, curves)
                .fa(knot, knots)
                .fa(min, curves)
                .fa(max, curves)
                .ia(n, curves)
                .fa(u, points)
                .fa(v, points)
                .fa(w, points);
        },
        [&](DlContext*) {
            if (!complete)
                reportBad("TrimCurve", "missing loop counts, orders, knots, ranges or points");
            return complete;
        });
    DlRenderer* r = renderer(c);
    if (!r)
        return;
    std::string error;
    auto loops = nloops > 0 ? DlTrimLoops::make(nloops, ncurves, order, knot, min, max, n, u, v, w, &error) : nullptr;
    if (!error.empty())
        reportBad("TrimCurve", error);
    r->attributes().trimLoops = std::move(loops);
}

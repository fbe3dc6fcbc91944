// The RenderMan calls: each one is logged, checked against the block it is
// made in, written to the RIB file or applied to the renderer.

#include "ri.h"

#include "dlcalllog.h"
#include "dlcontext.h"
#include "dlpolygonmesh.h"
#include "dlquadrics.h"
#include "dlrenderer.h"
#include "dlribreader.h"
#include "dlstandard.h"
#include "dlsubdivisionmesh.h"
#include "dlthinprimitives.h"

#include <cstdarg>
#include <functional>
#include <numeric>
#include <optional>

namespace dlapi {

using Check = std::function<bool(DlContext *)>;

// Logs the call, checks its place and writes it to the RIB file; returns
// the context when the call is to take effect, null when it is ignored.
template <typename Build>
DlContext *enter(const char *name, DlContext::Scope scope, const Build &build, const Check &check = Check())
{
    // The order of the steps below matters. Logging comes first, so a call that is then refused
    // still shows in the log; writing comes last, so a refused call stays out of the RIB file.
    DlContext *c = DlContext::current();
    const bool writing = c && c->isWritingRib();
    std::optional<DlRequest> request;
    // Building copies the arguments into a request, so it is put off until a log or a file wants
    // it. The build function must therefore have no side effect that the call relies on.
    if (DlCallLog::isEnabled() || writing)
        request = build();
    if (request && DlCallLog::isEnabled())
        DlCallLog::record(*request);
    // Tested after the log step, so that calls made before RiBegin are logged too. The name comes
    // without its prefix and is completed here: "Format" is reported as RiFormat.
    if (!c) {
        DlContext::report(RIE_NOTSTARTED, RIE_ERROR, std::string("Ri") + name + ": no active context (RiBegin missing)");
        return nullptr;
    }
    // The scope is tested first, and the check runs only if it passes. That order is essential for
    // the End calls, whose check takes the block off the stack: a call in the wrong place leaves
    // the stack alone.
    if (!c->allowed(name, scope) || (check && !check(c)))
        return nullptr;
    // Uses the state read on entry. Range tests that a caller makes after enter() returns come too
    // late to keep a request out of the file; what must not be written has to be refused in the
    // check.
    if (request && writing)
        c->writeRequest(*request);
    return c;
}

DlRequest plain(const char *name) { return DlRequest(name); }

// Turns the caller's bare arrays into a typed list. The arrays carry no lengths, so the counts say
// how many values a parameter of each class has, and they must fit the geometry. It runs before
// enter(), because the same list serves the request and the renderer.
DlParamList params(const char *name, RtInt n, RtToken tokens[], RtPointer values[],
                   const DlPrimCounts &counts = DlPrimCounts())
{
    // Outside a context the standard declarations still describe the values.
    static const DlDeclarations standard;
    // May be null: the call is then refused by enter(), but its parameters are still needed for
    // the log.
    DlContext *c = DlContext::current();
    return DlContext::parseParams(c ? c->declarations() : standard, name, n, tokens, values, counts);
}

// Accepts the null that enter() returns for a refused call, so callers need one test for "refused"
// and "nothing to render to". It asks rendererForCall(), while the block calls below ask
// renderer() directly.
DlRenderer *renderer(DlContext *c) { return c ? c->rendererForCall() : nullptr; }

void reportBad(const char *name, const std::string &why)
{
    DlContext::report(RIE_CONSISTENCY, RIE_ERROR, std::string("Ri") + name + ": " + why);
}

// Totals an array of counts. A null array or a count of zero or less gives 0.
int sum(const RtInt *values, int n)
{
    int s = 0;
    for (int i = 0; values && i < n; ++i)
        s += values[i];
    return s;
}

// Indexed meshes do not pass their number of points, so it is taken from the highest index: {0, 1,
// 2, 4} gives 5, even though point 3 is unused. No indices give 0, as m starts at -1.
int maxPlusOne(const RtInt *values, int n)
{
    int m = -1;
    for (int i = 0; values && i < n; ++i)
        m = std::max(m, values[i]);
    return m + 1;
}

// Copies the caller's array, with an empty vector for null or for a count of zero or less.
std::vector<int> vec(const RtInt *values, int n)
{
    return values && n > 0 ? std::vector<int>(values, values + n) : std::vector<int>();
}

// The order is uniform, varying, vertex, facevarying; the last number is used for facevertex as
// well.
DlPrimCounts counts(int uniform, int varying, int vertex, int faceVarying)
{
    DlPrimCounts c;
    c.uniform = uniform;
    c.varying = varying;
    c.vertex = vertex;
    c.faceVarying = faceVarying;
    c.faceVertex = faceVarying;
    return c;
}

// A quadric is one patch in its two parameters: one uniform value, and four of the other classes,
// one for each corner.
DlPrimCounts quadricCounts() { return counts(1, 4, 4, 4); }

// Constructing a std::string from null is undefined, and the interface lets null through, so it
// becomes the empty string.
std::string str(const char *s) { return s ? s : ""; }

// Collects a NULL-terminated (token, value) list.
struct Varargs {
    // Both vectors hold the caller's pointers and not the values behind them, so they are good
    // only while the varargs call is running.
    std::vector<RtToken> tokens;
    std::vector<RtPointer> values;
    explicit Varargs(va_list ap)
    {
        // The list has to end with a null token. Each token takes one more argument with it,
        // always a pointer, even where the parameter is a single float.
        while (RtToken token = va_arg(ap, RtToken)) {
            tokens.push_back(token);
            values.push_back(va_arg(ap, RtPointer));
        }
    }
    int n() const { return int(tokens.size()); }
    RtToken *t() { return tokens.data(); }
    RtPointer *v() { return values.data(); }
};

// The common path of the shader calls: parse the parameters, record the request, then let apply
// act on the renderer. The function apply does not run when the call is refused or there is no
// renderer.
void shaderCall(const char *name, RtToken shader, RtInt n, RtToken tokens[], RtPointer values[],
                DlContext::Scope scope, const std::function<void(DlRenderer *, const DlParamList &)> &apply)
{
    const DlParamList pl = params(name, n, tokens, values);
    DlContext *c = enter(name, scope, [&] { return DlRequest(name).s(shader).withParams(pl); });
    if (DlRenderer *r = renderer(c))
        apply(r, pl);
}

// Builds the mesh and hands it over. make runs only with a renderer, so writing a RIB file costs
// no tessellation; an accepted call without a renderer ends here.
void addGeometry(const char *name, DlContext *c, const std::function<DlMesh(DlRenderer *, std::string *)> &make)
{
    DlRenderer *r = renderer(c);
    if (!r)
        return;
    std::string error;
    DlMesh mesh = make(r, &error);
    // An empty error string is the sign of success. Makers that ignore the string, such as the
    // quadrics, therefore have their mesh added whatever it contains.
    if (!error.empty())
        reportBad(name, error);
    else
        r->addMesh(std::move(mesh));
}

} // namespace dlapi

using namespace dlapi;

// Body of a varargs call: collects the list after the parameter named last, then returns the V
// form's result. The call expression may use va, which lives until that result is returned.
// Returning a void expression is legal in C++, so the same macro serves calls with and without a
// result. It has to be the last statement of its function.
#define DL_VARARGS(last, call)                                                                                        \
    va_list ap;                                                                                                       \
    va_start(ap, last);                                                                                               \
    Varargs va(ap);                                                                                                   \
    va_end(ap);                                                                                                       \
    return call

// ---- contexts and blocks -------------------------------------------------------------------------

RtVoid RiBegin(RtToken name)
{
    // Logged directly, because enter() would refuse a call made without a context.
    if (DlCallLog::isEnabled())
        DlCallLog::record(DlRequest("Begin").s(name ? name : ""));
    // The context lives on the heap and is reached through the current pointer or a handle from
    // RiGetContext; RiEnd deletes it.
    DlContext::setCurrent(new DlContext(name));
}

RtVoid RiEnd(void)
{
    if (DlCallLog::isEnabled())
        DlCallLog::record(plain("End"));
    DlContext *c = DlContext::current();
    // Does not go through enter(), whose error for a missing context would be RIE_NOTSTARTED; here
    // it is a matter of nesting.
    if (!c) {
        DlContext::report(RIE_NESTING, RIE_ERROR, "RiEnd: no matching RiBegin");
        return;
    }
    // Only a warning: the context is closed in any case, and the open blocks go with it.
    if (c->depth() > 0)
        DlContext::report(RIE_NESTING, RIE_WARNING, "RiEnd: blocks left open");
    // Detached before it is deleted, so that current() does not return a context that is being
    // destroyed.
    DlContext::setCurrent(nullptr);
    delete c;
}

RtContextHandle RiGetContext(void) { return DlContext::current(); }

// The handle is cast back unchecked, so it must be one from RiGetContext whose context is still
// alive. Null leaves no context current.
RtVoid RiContext(RtContextHandle handle) { DlContext::setCurrent(static_cast<DlContext *>(handle)); }

RtVoid RiFrameBegin(RtInt frame)
{
    DlContext *c = enter("FrameBegin", DlContext::OptionScope, [&] { return DlRequest("FrameBegin").i(frame); },
                         [](DlContext *ctx) {
                             // Looks through the enclosing blocks, not just the innermost. Being
                             // part of the check, it keeps a nested frame out of the RIB file as
                             // well.
                             if (ctx->inBlock(DlContext::FrameBlock)) {
                                 DlContext::report(RIE_NESTING, RIE_ERROR, "RiFrameBegin: frames cannot nest");
                                 return false;
                             }
                             return true;
                         });
    if (!c)
        return;
    // The block goes on the stack after enter() has accepted the call, so the scope test sees the
    // state around the frame, not inside it.
    c->push(DlContext::FrameBlock);
    if (c->renderer())
        c->renderer()->frameBegin();
}

RtVoid RiFrameEnd(void)
{
    // Here the check does the work: pop() takes the block off and its result decides whether the
    // call counts. If the blocks do not match, neither the file nor the renderer sees the end of
    // the frame.
    DlContext *c = enter("FrameEnd", DlContext::OptionScope, [] { return plain("FrameEnd"); },
                         [](DlContext *ctx) { return ctx->pop(DlContext::FrameBlock, "FrameEnd"); });
    if (c && c->renderer())
        c->renderer()->frameEnd();
}

RtVoid RiWorldBegin(void)
{
    DlContext *c = enter("WorldBegin", DlContext::OptionScope, [] { return plain("WorldBegin"); });
    if (!c)
        return;
    // The context tracks the nesting and the renderer its own state. The block is pushed first, so
    // worldBegin() already runs inside it.
    c->push(DlContext::WorldBlock);
    if (c->renderer())
        c->renderer()->worldBegin();
}

RtVoid RiWorldEnd(void)
{
    DlContext *c = enter("WorldEnd", DlContext::AnyScope, [] { return plain("WorldEnd"); },
                         [](DlContext *ctx) { return ctx->pop(DlContext::WorldBlock, "WorldEnd"); });
    // By now the check has popped the block, so worldEnd() runs with the context outside the
    // world.
    if (c && c->renderer())
        c->renderer()->worldEnd();
}

RtVoid RiAttributeBegin(void)
{
    DlContext *c = enter("AttributeBegin", DlContext::AnyScope, [] { return plain("AttributeBegin"); });
    if (!c)
        return;
    // A push here has to be matched by exactly one pop in RiAttributeEnd, both on the context's
    // stack and in the renderer; the test for null skips both when the call was refused.
    c->push(DlContext::AttributeBlock);
    if (c->renderer())
        c->renderer()->pushAttributes();
}

RtVoid RiAttributeEnd(void)
{
    DlContext *c = enter("AttributeEnd", DlContext::AnyScope, [] { return plain("AttributeEnd"); },
                         [](DlContext *ctx) { return ctx->pop(DlContext::AttributeBlock, "AttributeEnd"); });
    // Reached with a context only if the pop succeeded, which keeps the renderer's attribute stack
    // from being popped more often than it was pushed.
    if (c && c->renderer())
        c->renderer()->popAttributes();
}

RtVoid RiTransformBegin(void)
{
    DlContext *c = enter("TransformBegin", DlContext::AnyScope, [] { return plain("TransformBegin"); });
    if (!c)
        return;
    // A block of its own kind: it saves the transform alone, while the renderer's other attributes
    // carry on past its end.
    c->push(DlContext::TransformBlock);
    if (c->renderer())
        c->renderer()->pushTransform();
}

RtVoid RiTransformEnd(void)
{
    DlContext *c = enter("TransformEnd", DlContext::AnyScope, [] { return plain("TransformEnd"); },
                         [](DlContext *ctx) { return ctx->pop(DlContext::TransformBlock, "TransformEnd"); });
    if (c && c->renderer())
        c->renderer()->popTransform();
}

RtVoid RiSolidBegin(RtToken operation)
{
    // Solids are tracked for nesting and recorded; the renderer is not told of the operation.
    DlContext *c = enter("SolidBegin", DlContext::WorldScope, [&] { return DlRequest("SolidBegin").s(operation); });
    if (c)
        c->push(DlContext::SolidBlock);
}

RtVoid RiSolidEnd(void)
{
    // The result is not needed: the pop in the check is the whole effect besides logging and
    // writing.
    enter("SolidEnd", DlContext::WorldScope, [] { return plain("SolidEnd"); },
          [](DlContext *ctx) { return ctx->pop(DlContext::SolidBlock, "SolidEnd"); });
}

RtVoid RiMotionBeginV(RtInt n, RtFloat times[])
{
    DlContext *c = enter("MotionBegin", DlContext::AnyScope, [&] { return DlRequest("MotionBegin").fa(times, n); },
                         [](DlContext *ctx) {
                             // Refused in the check, before the push, so one RiMotionEnd is enough
                             // to close the outer block after a nested attempt.
                             if (ctx->inBlock(DlContext::MotionBlock)) {
                                 DlContext::report(RIE_BADMOTION, RIE_ERROR, "RiMotionBegin: motion blocks cannot nest");
                                 return false;
                             }
                             return true;
                         });
    if (c)
        c->push(DlContext::MotionBlock);
}

RtVoid RiMotionBegin(RtInt n, ...)
{
    va_list ap;
    va_start(ap, n);
    std::vector<RtFloat> times;
    // A float passed through varargs arrives as a double, and reading it as a float would be
    // undefined. The loop trusts n: exactly that many times must have been passed.
    for (int i = 0; i < n; ++i)
        times.push_back(RtFloat(va_arg(ap, double)));
    va_end(ap);
    RiMotionBeginV(n, times.data());
}

RtVoid RiMotionEnd(void)
{
    enter("MotionEnd", DlContext::AnyScope, [] { return plain("MotionEnd"); },
          [](DlContext *ctx) { return ctx->pop(DlContext::MotionBlock, "MotionEnd"); });
}

RtObjectHandle RiObjectBegin(void)
{
    DlContext *cur = DlContext::current();
    // The request has to carry the number before the context hands it out, so it is worked out in
    // advance as the count plus one. The first object of a context gets 1; without a context the
    // log shows 0.
    const int id = cur ? cur->objectCount() + 1 : 0;
    DlContext *c = enter("ObjectBegin", DlContext::AnyScope, [&] { return DlRequest("ObjectBegin").i(id); });
    if (!c)
        return nullptr;
    // Taken only now, so a refused call uses up no number. This must advance the count to the id
    // predicted above, or file, renderer and handle would disagree.
    c->nextObjectId();
    c->push(DlContext::ObjectBlock);
    if (c->renderer())
        c->renderer()->objectBegin(id);
    // The handle is the number itself in a pointer's clothing. Numbers start at 1, so no valid
    // handle equals the null that means failure.
    return reinterpret_cast<RtObjectHandle>(intptr_t(id));
}

RtVoid RiObjectEnd(void)
{
    DlContext *c = enter("ObjectEnd", DlContext::AnyScope, [] { return plain("ObjectEnd"); },
                         [](DlContext *ctx) { return ctx->pop(DlContext::ObjectBlock, "ObjectEnd"); });
    if (c && c->renderer())
        c->renderer()->objectEnd();
}

RtVoid RiObjectInstance(RtObjectHandle handle)
{
    // Undoes the cast of RiObjectBegin; a null handle gives 0, which the check below refuses.
    const int id = int(reinterpret_cast<intptr_t>(handle));
    DlContext *c = enter("ObjectInstance", DlContext::WorldScope, [&] { return DlRequest("ObjectInstance").i(id); },
                         [&](DlContext *ctx) {
                             // The numbers are handed out without gaps, so a range test finds
                             // every handle that was not given out by this context. One from
                             // another context passes if its number is in range.
                             if (id < 1 || id > ctx->objectCount()) {
                                 DlContext::report(RIE_BADHANDLE, RIE_ERROR, "RiObjectInstance: unknown object handle");
                                 return false;
                             }
                             return true;
                         });
    if (DlRenderer *r = renderer(c))
        r->objectInstance(id);
}

RtVoid RiResourceBegin(void)
{
    DlContext *c = enter("ResourceBegin", DlContext::AnyScope, [] { return plain("ResourceBegin"); });
    // Pushed for the nesting alone: unlike RiAttributeBegin, this does not make the renderer save
    // its attributes.
    if (c)
        c->push(DlContext::AttributeBlock);
}

RtVoid RiResourceEnd(void)
{
    enter("ResourceEnd", DlContext::AnyScope, [] { return plain("ResourceEnd"); },
          [](DlContext *ctx) { return ctx->pop(DlContext::AttributeBlock, "ResourceEnd"); });
}

RtVoid RiResourceV(RtToken handle, RtToken type, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("Resource", n, tokens, values);
    // The context returned is ignored: a resource is logged and written, but does not reach the
    // renderer.
    enter("Resource", DlContext::AnyScope, [&] { return DlRequest("Resource").s(handle).s(type).withParams(pl); });
}

RtVoid RiResource(RtToken handle, RtToken type, ...) { DL_VARARGS(type, RiResourceV(handle, type, va.n(), va.t(), va.v())); }

RtToken RiDeclare(const char *name, const char *declaration)
{
    DlContext *c = enter("Declare", DlContext::AnyScope,
                         [&] { return DlRequest("Declare").s(name).s(declaration); });
    if (!c || !name)
        return nullptr;
    // A null declaration is tried as an empty one. The request has been logged and written by now,
    // so a declaration that fails here still stands in the RIB file.
    if (!c->declarations().declare(name, declaration ? declaration : "")) {
        DlContext::report(RIE_SYNTAX, RIE_ERROR,
                          std::string("RiDeclare: bad declaration \"") + (declaration ? declaration : "") + "\"");
        return nullptr;
    }
    // The caller gets its own pointer back, to be used as a token in later calls. The cast removes
    // const for the C signature; nothing is written through it here.
    return const_cast<RtToken>(name);
}

RtVoid RiErrorHandler(RtErrorHandler handler)
{
    if (DlCallLog::isEnabled()) {
        // First step of a two-part choice: this name covers the standard handlers, with null
        // counted as "print". The next statement puts "handler" in its place for a function of the
        // caller's own.
        const char *name = handler == RiErrorIgnore ? "ignore" : handler == RiErrorAbort ? "abort" : "print";
        DlCallLog::record(DlRequest("ErrorHandler").s(handler && handler != RiErrorIgnore && handler != RiErrorAbort &&
                                                              handler != RiErrorPrint
                                                          ? "handler"
                                                          : name));
    }
    // The handler is set through a static function, not on a context, so it can be installed
    // before RiBegin and catch the errors of that time.
    DlContext::setErrorHandler(handler);
}

RtVoid RiSynchronize(RtToken name)
{
    enter("Synchronize", DlContext::AnyScope, [&] { return DlRequest("Synchronize").s(name); });
}

// ---- options ----------------------------------------------------------------------------------------

RtVoid RiFormat(RtInt xres, RtInt yres, RtFloat aspect)
{
    DlContext *c = enter("Format", DlContext::OptionScope,
                         [&] { return DlRequest("Format").i(xres).i(yres).f(aspect); });
    if (!c)
        return;
    // Checked after enter(), so a bad resolution is still written to a RIB file, while the
    // renderer keeps the format it had.
    if (xres <= 0 || yres <= 0) {
        DlContext::report(RIE_RANGE, RIE_ERROR, "RiFormat: resolution must be positive");
        return;
    }
    if (DlRenderer *r = renderer(c)) {
        r->options().xres = xres;
        r->options().yres = yres;
        // A pixel aspect of zero or less stands for square pixels.
        r->options().pixelAspect = aspect > 0 ? aspect : 1.0f;
    }
}

RtVoid RiFrameAspectRatio(RtFloat aspect)
{
    DlContext *c = enter("FrameAspectRatio", DlContext::OptionScope,
                         [&] { return DlRequest("FrameAspectRatio").f(aspect); });
    if (DlRenderer *r = renderer(c))
        r->options().frameAspect = aspect;
}

RtVoid RiScreenWindow(RtFloat left, RtFloat right, RtFloat bottom, RtFloat top)
{
    DlContext *c = enter("ScreenWindow", DlContext::OptionScope,
                         [&] { return DlRequest("ScreenWindow").f(left).f(right).f(bottom).f(top); });
    if (DlRenderer *r = renderer(c)) {
        const float w[4] = {left, right, bottom, top};
        std::copy(w, w + 4, r->options().screenWindow);
        // The flag marks the window as given by the scene, which its four numbers alone would not
        // show.
        r->options().screenWindowSet = true;
    }
}

RtVoid RiCropWindow(RtFloat xmin, RtFloat xmax, RtFloat ymin, RtFloat ymax)
{
    DlContext *c = enter("CropWindow", DlContext::OptionScope,
                         [&] { return DlRequest("CropWindow").f(xmin).f(xmax).f(ymin).f(ymax); });
    if (!c)
        return;
    // Written as a negated list of what must hold, so that a NaN, which fails every comparison, is
    // refused too. Equal limits such as 0.5 and 0.5 pass.
    if (!(xmin >= 0 && xmin <= xmax && xmax <= 1 && ymin >= 0 && ymin <= ymax && ymax <= 1)) {
        DlContext::report(RIE_RANGE, RIE_ERROR, "RiCropWindow: window outside 0..1");
        return;
    }
    if (DlRenderer *r = renderer(c)) {
        const float w[4] = {xmin, xmax, ymin, ymax};
        std::copy(w, w + 4, r->options().crop);
    }
}

RtVoid RiProjectionV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("Projection", n, tokens, values);
    DlContext *c = enter("Projection", DlContext::OptionScope,
                         [&] { return DlRequest("Projection").s(name).withParams(pl); });
    if (DlRenderer *r = renderer(c)) {
        const std::string type = str(name);
        // Every name other than "perspective" switches to the parallel projection. An unknown name
        // does so too and draws a warning, but does not stop the render.
        r->options().perspective = type == "perspective";
        if (type == "perspective")
            r->options().fov = pl.getFloat("fov", 90.0f);
        else if (type != "orthographic")
            DlContext::report(RIE_BADTOKEN, RIE_WARNING, "RiProjection: unknown projection \"" + type + "\"");
    }
}

RtVoid RiProjection(RtToken name, ...) { DL_VARARGS(name, RiProjectionV(name, va.n(), va.t(), va.v())); }

RtVoid RiClipping(RtFloat nearplane, RtFloat farplane)
{
    DlContext *c = enter("Clipping", DlContext::OptionScope,
                         [&] { return DlRequest("Clipping").f(nearplane).f(farplane); });
    if (DlRenderer *r = renderer(c)) {
        // Taken over as given: the two planes are not checked for sign or order here.
        r->options().nearClip = nearplane;
        r->options().farClip = farplane;
    }
}

RtVoid RiDepthOfField(RtFloat fstop, RtFloat focallength, RtFloat focaldistance)
{
    // Recorded without setting anything in the renderer, like the shutter and the pixel variance
    // below.
    enter("DepthOfField", DlContext::OptionScope,
          [&] { return DlRequest("DepthOfField").f(fstop).f(focallength).f(focaldistance); });
}

RtVoid RiShutter(RtFloat opentime, RtFloat closetime)
{
    enter("Shutter", DlContext::OptionScope, [&] { return DlRequest("Shutter").f(opentime).f(closetime); });
}

RtVoid RiPixelVariance(RtFloat variance)
{
    enter("PixelVariance", DlContext::OptionScope, [&] { return DlRequest("PixelVariance").f(variance); });
}

RtVoid RiPixelSamples(RtFloat xsamples, RtFloat ysamples)
{
    DlContext *c = enter("PixelSamples", DlContext::OptionScope,
                         [&] { return DlRequest("PixelSamples").f(xsamples).f(ysamples); });
    if (DlRenderer *r = renderer(c)) {
        // Renders with at least one sample each way: 0.5 becomes 1, and 4 stays 4. The RIB file
        // keeps the value as it was given.
        r->options().xSamples = std::max(1.0f, xsamples);
        r->options().ySamples = std::max(1.0f, ysamples);
    }
}

RtVoid RiPixelFilter(RtFilterFunc filter, RtFloat xwidth, RtFloat ywidth)
{
    // A RIB file cannot hold a function pointer, so the filter goes in by name. The renderer gets
    // the pointer itself below and can use a filter that has no name.
    DlContext *c = enter("PixelFilter", DlContext::OptionScope,
                         [&] { return DlRequest("PixelFilter").s(dlFilterName(filter)).f(xwidth).f(ywidth); });
    if (!c)
        return;
    // Null filters and empty widths are turned away before the renderer's options change, so the
    // old filter and widths stay together.
    if (!filter || xwidth <= 0 || ywidth <= 0) {
        DlContext::report(RIE_RANGE, RIE_ERROR, "RiPixelFilter: needs a filter and positive widths");
        return;
    }
    if (DlRenderer *r = renderer(c)) {
        r->options().filter = filter;
        r->options().filterWidth[0] = xwidth;
        r->options().filterWidth[1] = ywidth;
    }
}

RtVoid RiExposure(RtFloat gain, RtFloat gamma)
{
    DlContext *c = enter("Exposure", DlContext::OptionScope, [&] { return DlRequest("Exposure").f(gain).f(gamma); });
    if (!c)
        return;
    // Exposure raises values to the power 1 / gamma, which has no meaning for a gamma of zero. The
    // gain is not restricted.
    if (gamma <= 0) {
        DlContext::report(RIE_RANGE, RIE_ERROR, "RiExposure: gamma must be positive");
        return;
    }
    if (DlRenderer *r = renderer(c)) {
        r->options().gain = gain;
        r->options().gamma = gamma;
    }
}

RtVoid RiImagerV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    shaderCall("Imager", name, n, tokens, values, DlContext::OptionScope,
               [&](DlRenderer *r, const DlParamList &pl) {
                   const std::string shader = str(name);
                   // Compares the last ten characters, so a prefixed name such as "mybackground"
                   // counts as well. The length is tested first, because size() - 10 would wrap
                   // around for a shorter name.
                   const bool background = shader.size() >= 10 && shader.compare(shader.size() - 10, 10, "background") == 0;
                   // The parameter is read straight into the options, and only for a background
                   // imager, as && stops early. Any other imager, or one without a usable
                   // "bgcolor", turns the background off again.
                   r->options().haveBackground = background && pl.getFloats("bgcolor", r->options().background, 3);
               });
}

RtVoid RiImager(RtToken name, ...) { DL_VARARGS(name, RiImagerV(name, va.n(), va.t(), va.v())); }

RtVoid RiQuantize(RtToken type, RtInt one, RtInt qmin, RtInt qmax, RtFloat ampl)
{
    enter("Quantize", DlContext::OptionScope,
          [&] { return DlRequest("Quantize").s(type).i(one).i(qmin).i(qmax).f(ampl); });
}

RtVoid RiDisplayV(RtToken name, RtToken type, RtToken mode, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("Display", n, tokens, values);
    DlContext *c = enter("Display", DlContext::OptionScope,
                         [&] { return DlRequest("Display").s(name).s(type).s(mode).withParams(pl); });
    DlRenderer *r = renderer(c);
    if (!r)
        return;
    // The request owns copies of the strings and parameters, since it is kept in the options after
    // the caller's arrays may be gone.
    DlDisplayRequest request{str(name), str(type), str(mode), pl};
    // A name without '+' replaces the displays declared so far.
    if (request.name.empty() || request.name[0] != '+')
        r->options().displays.clear();
    r->options().displays.push_back(std::move(request));
}

RtVoid RiDisplay(RtToken name, RtToken type, RtToken mode, ...)
{
    DL_VARARGS(mode, RiDisplayV(name, type, mode, va.n(), va.t(), va.v()));
}

RtVoid RiHiderV(RtToken type, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("Hider", n, tokens, values);
    enter("Hider", DlContext::OptionScope, [&] { return DlRequest("Hider").s(type).withParams(pl); });
}

RtVoid RiHider(RtToken type, ...) { DL_VARARGS(type, RiHiderV(type, va.n(), va.t(), va.v())); }

RtVoid RiColorSamples(RtInt n, RtFloat nRGB[], RtFloat RGBn[])
{
    // Both matrices, n by 3 and 3 by n, have 3 * n values: 12 each for n = 4.
    enter("ColorSamples", DlContext::OptionScope,
          [&] { return DlRequest("ColorSamples").fa(nRGB, 3 * n).fa(RGBn, 3 * n); });
}

RtVoid RiRelativeDetail(RtFloat relativedetail)
{
    enter("RelativeDetail", DlContext::OptionScope, [&] { return DlRequest("RelativeDetail").f(relativedetail); });
}

RtVoid RiOptionV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("Option", n, tokens, values);
    DlContext *c = enter("Option", DlContext::OptionScope, [&] { return DlRequest("Option").s(name).withParams(pl); });
    // Interpreting the name is left to the renderer. The RIB file has received the option by now,
    // known or not.
    if (DlRenderer *r = renderer(c))
        r->option(str(name), pl);
}

RtVoid RiOption(RtToken name, ...) { DL_VARARGS(name, RiOptionV(name, va.n(), va.t(), va.v())); }

// ---- attributes --------------------------------------------------------------------------------------

RtVoid RiAttributeV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("Attribute", n, tokens, values);
    DlContext *c = enter("Attribute", DlContext::AnyScope,
                         [&] { return DlRequest("Attribute").s(name).withParams(pl); });
    // Sent to the renderer as it comes, like options, but allowed in any scope because attributes
    // may change inside the world.
    if (DlRenderer *r = renderer(c))
        r->attribute(str(name), pl);
}

RtVoid RiAttribute(RtToken name, ...) { DL_VARARGS(name, RiAttributeV(name, va.n(), va.t(), va.v())); }

RtVoid RiColor(RtColor color)
{
    DlContext *c = enter("Color", DlContext::AnyScope, [&] { return DlRequest("Color").fa(color, 3); });
    // Changes the current attributes, so it holds for what follows until the enclosing attribute
    // block ends. Three components are read, whatever RiColorSamples was told.
    if (DlRenderer *r = renderer(c))
        r->attributes().color = DlVec3(color[0], color[1], color[2]);
}

RtVoid RiOpacity(RtColor color)
{
    DlContext *c = enter("Opacity", DlContext::AnyScope, [&] { return DlRequest("Opacity").fa(color, 3); });
    if (DlRenderer *r = renderer(c))
        r->attributes().opacity = DlVec3(color[0], color[1], color[2]);
}

RtVoid RiTextureCoordinates(RtFloat s1, RtFloat t1, RtFloat s2, RtFloat t2, RtFloat s3, RtFloat t3, RtFloat s4,
                            RtFloat t4)
{
    // Gathers the corner pairs in calling order, so that the request and the attributes are filled
    // from the same array.
    const float st[8] = {s1, t1, s2, t2, s3, t3, s4, t4};
    DlContext *c = enter("TextureCoordinates", DlContext::AnyScope, [&] {
        DlRequest request("TextureCoordinates");
        for (float v : st)
            request.f(v);
        return request;
    });
    if (DlRenderer *r = renderer(c))
        std::copy(st, st + 8, r->attributes().textureCoordinates);
}

namespace dlapi {
// Shared by ordinary and area lights, which differ here in the name of the request alone. The
// number given out goes into the file, the renderer and the handle, and RiIlluminate relies on the
// three agreeing.
RtLightHandle lightCall(const char *name, RtToken shader, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params(name, n, tokens, values);
    DlContext *cur = DlContext::current();
    // Worked out ahead, as the request must contain it: after two lights the next one is 3. It is
    // 0 without a context, and that value reaches nothing but the log.
    const int id = cur ? cur->lightCount() + 1 : 0;
    DlContext *c = enter(name, DlContext::WorldScope, [&] { return DlRequest(name).s(shader).i(id).withParams(pl); });
    if (!c)
        return nullptr;
    // Counts the light once the call is accepted, with or without a renderer. A light that is only
    // written to a file thus has a handle that passes the range check of RiIlluminate.
    c->nextLightId();
    // The renderer counts its lights from 0, the interface from 1: handle 3 is the renderer's
    // light 2.
    if (DlRenderer *r = renderer(c))
        r->lightSource(id - 1, str(shader), pl);
    return reinterpret_cast<RtLightHandle>(intptr_t(id));
}
} // namespace dlapi

RtLightHandle RiLightSourceV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    return lightCall("LightSource", name, n, tokens, values);
}

RtLightHandle RiLightSource(RtToken name, ...) { DL_VARARGS(name, RiLightSourceV(name, va.n(), va.t(), va.v())); }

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
    DlContext *c = enter("Illuminate", DlContext::WorldScope,
                         [&] { return DlRequest("Illuminate").i(id).i(onoff ? 1 : 0); },
                         [&](DlContext *ctx) {
                             // Also refuses a null handle, which reads as 0, such as the one left
                             // by a light call that failed.
                             if (id < 1 || id > ctx->lightCount()) {
                                 DlContext::report(RIE_BADHANDLE, RIE_ERROR, "RiIlluminate: unknown light handle");
                                 return false;
                             }
                             return true;
                         });
    // Shifted by one in the same way as when the light was made; the two places have to change
    // together.
    if (DlRenderer *r = renderer(c))
        r->illuminate(id - 1, onoff != 0);
}

RtVoid RiSurfaceV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    // The shader's name is captured from the call, since shaderCall passes on just the renderer
    // and the parameters. The name may be null and goes through str().
    shaderCall("Surface", name, n, tokens, values, DlContext::AnyScope,
               [&](DlRenderer *r, const DlParamList &pl) { r->surface(str(name), pl); });
}

RtVoid RiSurface(RtToken name, ...) { DL_VARARGS(name, RiSurfaceV(name, va.n(), va.t(), va.v())); }

// Defines both forms of a shader call whose effect ends with the log and the file: the apply
// function is empty. The name is pasted into the function names and also used as the request's
// name, so it must match the declaration in the header.
#define DL_PLAIN_SHADER(Name)                                                                                         \
    RtVoid Ri##Name##V(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])                                  \
    {                                                                                                                 \
        shaderCall(#Name, name, n, tokens, values, DlContext::AnyScope, [](DlRenderer *, const DlParamList &) {});    \
    }                                                                                                                 \
    RtVoid Ri##Name(RtToken name, ...) { DL_VARARGS(name, Ri##Name##V(name, va.n(), va.t(), va.v())); }

// Displacement and volume shaders are kept in the stream but do not change the picture.
DL_PLAIN_SHADER(Displacement)
DL_PLAIN_SHADER(Atmosphere)
DL_PLAIN_SHADER(Interior)
DL_PLAIN_SHADER(Exterior)

RtVoid RiShadingRate(RtFloat size)
{
    DlContext *c = enter("ShadingRate", DlContext::AnyScope, [&] { return DlRequest("ShadingRate").f(size); });
    // Taken over without a range test, and current for the geometry that follows.
    if (DlRenderer *r = renderer(c))
        r->attributes().shadingRate = size;
}

RtVoid RiShadingInterpolation(RtToken type)
{
    enter("ShadingInterpolation", DlContext::AnyScope, [&] { return DlRequest("ShadingInterpolation").s(type); });
}

RtVoid RiMatte(RtBoolean onoff)
{
    DlContext *c = enter("Matte", DlContext::AnyScope, [&] { return DlRequest("Matte").i(onoff ? 1 : 0); });
    if (DlRenderer *r = renderer(c))
        r->attributes().matte = onoff != 0;
}

RtVoid RiBound(RtBound bound)
{
    enter("Bound", DlContext::AnyScope, [&] { return DlRequest("Bound").fa(bound, 6); });
}

RtVoid RiDetail(RtBound bound)
{
    enter("Detail", DlContext::AnyScope, [&] { return DlRequest("Detail").fa(bound, 6); });
}

RtVoid RiDetailRange(RtFloat minvis, RtFloat lowtran, RtFloat uptran, RtFloat maxvis)
{
    enter("DetailRange", DlContext::AnyScope,
          [&] { return DlRequest("DetailRange").f(minvis).f(lowtran).f(uptran).f(maxvis); });
}

RtVoid RiGeometricApproximation(RtToken type, RtFloat value)
{
    enter("GeometricApproximation", DlContext::AnyScope,
          [&] { return DlRequest("GeometricApproximation").s(type).f(value); });
}

RtVoid RiOrientation(RtToken orientation)
{
    // Converted once, outside the lambdas: the check compares it and the attribute stores it. Null
    // becomes the empty string, which the check refuses.
    const std::string o = str(orientation);
    DlContext *c = enter("Orientation", DlContext::AnyScope, [&] { return DlRequest("Orientation").s(orientation); },
                         [&](DlContext *) {
                             // Limits the attribute to four words, which RiReverseOrientation
                             // depends on when it swaps them in pairs.
                             if (o != "outside" && o != "inside" && o != "lh" && o != "rh") {
                                 DlContext::report(RIE_BADTOKEN, RIE_ERROR, "RiOrientation: unknown orientation \"" + o + "\"");
                                 return false;
                             }
                             return true;
                         });
    if (DlRenderer *r = renderer(c))
        r->attributes().orientation = o;
}

RtVoid RiReverseOrientation(void)
{
    DlContext *c = enter("ReverseOrientation", DlContext::AnyScope, [] { return plain("ReverseOrientation"); });
    if (DlRenderer *r = renderer(c)) {
        // Swaps within a pair, "outside" with "inside" and "lh" with "rh", so that two calls
        // restore the start. The last case takes whatever is left, normally "rh", to "lh".
        std::string &o = r->attributes().orientation;
        o = o == "outside" ? "inside" : o == "inside" ? "outside" : o == "lh" ? "rh" : "lh";
    }
}

RtVoid RiSides(RtInt sides)
{
    DlContext *c = enter("Sides", DlContext::AnyScope, [&] { return DlRequest("Sides").i(sides); },
                         [&](DlContext *) {
                             // Done in the check, so a wrong count is kept out of the RIB file as
                             // well as out of the attributes.
                             if (sides != 1 && sides != 2) {
                                 DlContext::report(RIE_RANGE, RIE_ERROR, "RiSides: sides must be 1 or 2");
                                 return false;
                             }
                             return true;
                         });
    if (DlRenderer *r = renderer(c))
        r->attributes().sides = sides;
}

RtVoid RiBasis(RtBasis ubasis, RtInt ustep, RtBasis vbasis, RtInt vstep)
{
    DlContext *c = enter("Basis", DlContext::AnyScope, [&] {
        // A basis is a 4 by 4 array without gaps, so its first element starts a run of 16 floats.
        return DlRequest("Basis").fa(&ubasis[0][0], 16).i(ustep).fa(&vbasis[0][0], 16).i(vstep);
    });
    if (!c)
        return;
    // The steps divide when segments are counted for patch meshes and curves, so a zero must not
    // get into the attributes.
    if (ustep < 1 || vstep < 1) {
        DlContext::report(RIE_RANGE, RIE_ERROR, "RiBasis: steps must be positive");
        return;
    }
    if (DlRenderer *r = renderer(c)) {
        DlAttributes &a = r->attributes();
        // Matrix and step are set together for each direction. The counting of varying values for
        // later patches and curves uses these steps, so the basis has to be set before those
        // calls.
        std::copy(&ubasis[0][0], &ubasis[0][0] + 16, &a.ubasis.m[0][0]);
        std::copy(&vbasis[0][0], &vbasis[0][0] + 16, &a.vbasis.m[0][0]);
        a.ubasis.step = ustep;
        a.vbasis.step = vstep;
    }
}

RtVoid RiTrimCurve(RtInt nloops, RtInt ncurves[], RtInt order[], RtFloat knot[], RtFloat min[], RtFloat max[],
                   RtInt n[], RtFloat u[], RtFloat v[], RtFloat w[])
{
    enter("TrimCurve", DlContext::AnyScope, [&] {
        // The lengths form a chain: ncurves sums to the number of curves, and n over those curves
        // to the number of points. The work sits inside the lambda, so it is done only when a
        // request is wanted.
        const int curves = sum(ncurves, nloops);
        const int points = sum(n, curves);
        int knots = 0;
        // Each curve has as many knots as points plus order. For loops of 1 and 2 curves with 3, 4
        // and 4 points of order 3, that is 3 curves, 11 points and 6 + 7 + 7 = 20 knots.
        for (int i = 0; i < curves; ++i)
            knots += n[i] + order[i];
        return DlRequest("TrimCurve").ia(ncurves, nloops).ia(order, curves).fa(knot, knots).fa(min, curves)
            .fa(max, curves).ia(n, curves).fa(u, points).fa(v, points).fa(w, points);
    });
}

// ---- transformations --------------------------------------------------------------------------------

namespace dlapi {
// The common path of the transform calls. The caller supplies one function to describe the call
// and one to carry it out; the second is skipped when there is no renderer or the call was
// refused.
void transformCall(const char *name, const std::function<DlRequest()> &build,
                   const std::function<void(DlRenderer *)> &apply)
{
    DlContext *c = enter(name, DlContext::AnyScope, build);
    if (DlRenderer *r = renderer(c))
        apply(r);
}
} // namespace dlapi

RtVoid RiIdentity(void)
{
    // Identity and Transform use setTransform() and discard what was there; the calls after them
    // go through concatTransform() and build on it.
    transformCall("Identity", [] { return plain("Identity"); }, [](DlRenderer *r) { r->setTransform(DlMatrix()); });
}

RtVoid RiTransform(RtMatrix transform)
{
    // The matrix is passed on as 16 floats in row order, both to the request and to the renderer.
    transformCall("Transform", [&] { return DlRequest("Transform").fa(&transform[0][0], 16); },
                  [&](DlRenderer *r) { r->setTransform(DlMatrix::fromArray(&transform[0][0])); });
}

RtVoid RiConcatTransform(RtMatrix transform)
{
    transformCall("ConcatTransform", [&] { return DlRequest("ConcatTransform").fa(&transform[0][0], 16); },
                  [&](DlRenderer *r) { r->concatTransform(DlMatrix::fromArray(&transform[0][0])); });
}

RtVoid RiPerspective(RtFloat fov)
{
    transformCall("Perspective", [&] { return DlRequest("Perspective").f(fov); },
                  [&](DlRenderer *r) { r->concatTransform(DlMatrix::perspective(fov)); });
}

RtVoid RiTranslate(RtFloat dx, RtFloat dy, RtFloat dz)
{
    transformCall("Translate", [&] { return DlRequest("Translate").f(dx).f(dy).f(dz); },
                  [&](DlRenderer *r) { r->concatTransform(DlMatrix::translate(dx, dy, dz)); });
}

RtVoid RiRotate(RtFloat angle, RtFloat dx, RtFloat dy, RtFloat dz)
{
    transformCall("Rotate", [&] { return DlRequest("Rotate").f(angle).f(dx).f(dy).f(dz); },
                  [&](DlRenderer *r) { r->concatTransform(DlMatrix::rotate(angle, dx, dy, dz)); });
}

RtVoid RiScale(RtFloat sx, RtFloat sy, RtFloat sz)
{
    transformCall("Scale", [&] { return DlRequest("Scale").f(sx).f(sy).f(sz); },
                  [&](DlRenderer *r) { r->concatTransform(DlMatrix::scale(sx, sy, sz)); });
}

RtVoid RiSkew(RtFloat angle, RtFloat dx1, RtFloat dy1, RtFloat dz1, RtFloat dx2, RtFloat dy2, RtFloat dz2)
{
    transformCall("Skew",
                  [&] { return DlRequest("Skew").f(angle).f(dx1).f(dy1).f(dz1).f(dx2).f(dy2).f(dz2); },
                  [&](DlRenderer *r) {
                      r->concatTransform(DlMatrix::skew(angle, DlVec3(dx1, dy1, dz1), DlVec3(dx2, dy2, dz2)));
                  });
}

RtVoid RiCoordinateSystem(RtToken space)
{
    transformCall("CoordinateSystem", [&] { return DlRequest("CoordinateSystem").s(space); },
                  [&](DlRenderer *r) { r->coordinateSystem(str(space)); });
}

RtVoid RiCoordSysTransform(RtToken space)
{
    transformCall("CoordSysTransform", [&] { return DlRequest("CoordSysTransform").s(space); },
                  [&](DlRenderer *r) {
                      // Whether the space exists is known only to the renderer, so an unknown name
                      // is reported when rendering and goes unremarked into a RIB file.
                      if (!r->coordSysTransform(str(space)))
                          DlContext::report(RIE_BADTOKEN, RIE_ERROR,
                                            "RiCoordSysTransform: unknown space \"" + str(space) + "\"");
                  });
}

RtPoint *RiTransformPoints(RtToken fromspace, RtToken tospace, RtInt n, RtPoint points[])
{
    // Does not use enter(): this is a query with a result, so it is neither tied to a scope nor
    // written to the RIB file, though it is logged.
    DlContext *c = DlContext::current();
    if (DlCallLog::isEnabled())
        DlCallLog::record(DlRequest("TransformPoints").s(fromspace).s(tospace).fa(&points[0][0], 3 * n));
    if (!c || !c->renderer() || !points)
        return nullptr;
    // Hands the caller's own array to the renderer and returns it when the conversion succeeds, so
    // there is no second buffer to free.
    return c->renderer()->transformPoints(str(fromspace), str(tospace), n, &points[0][0]) ? points : nullptr;
}

// ---- geometry ----------------------------------------------------------------------------------------

RtVoid RiPolygonV(RtInt nvertices, RtInt n, RtToken tokens[], RtPointer values[])
{
    // One face, so one uniform value; a value for each vertex in the other classes, as no corner
    // is shared.
    const DlParamList pl = params("Polygon", n, tokens, values, counts(1, nvertices, nvertices, nvertices));
    DlContext *c = enter("Polygon", DlContext::WorldScope, [&] { return DlRequest("Polygon").withParams(pl); });
    addGeometry("Polygon", c, [&](DlRenderer *, std::string *error) {
        // The points come in corner order, so the index list is just 0, 1, 2 and so on: a quad
        // gets 0 to 3. A negative count becomes an empty list here, as a vector cannot have a
        // negative size.
        std::vector<int> verts(std::max(0, nvertices));
        std::iota(verts.begin(), verts.end(), 0);
        return dlCreatePolygonMesh({}, {nvertices}, verts, pl, error);
    });
}

RtVoid RiPolygon(RtInt nvertices, ...) { DL_VARARGS(nvertices, RiPolygonV(nvertices, va.n(), va.t(), va.v())); }

RtVoid RiGeneralPolygonV(RtInt nloops, RtInt nverts[], RtInt n, RtToken tokens[], RtPointer values[])
{
    // The loops share one run of points. An outline of 4 and a hole of 3 make 7 points, numbered
    // straight through.
    const int total = sum(nverts, nloops);
    const DlParamList pl = params("GeneralPolygon", n, tokens, values, counts(1, total, total, total));
    DlContext *c = enter("GeneralPolygon", DlContext::WorldScope,
                         [&] { return DlRequest("GeneralPolygon").ia(nverts, nloops).withParams(pl); });
    addGeometry("GeneralPolygon", c, [&](DlRenderer *, std::string *error) {
        std::vector<int> verts(total);
        std::iota(verts.begin(), verts.end(), 0);
        // The first argument gives the loops of each polygon. This is a single polygon with all of
        // them, where RiPolygonV passes an empty list and one vertex count.
        return dlCreatePolygonMesh({nloops}, vec(nverts, nloops), verts, pl, error);
    });
}

RtVoid RiGeneralPolygon(RtInt nloops, RtInt nverts[], ...)
{
    DL_VARARGS(nverts, RiGeneralPolygonV(nloops, nverts, va.n(), va.t(), va.v()));
}

RtVoid RiPointsPolygonsV(RtInt npolys, RtInt nverts[], RtInt verts[], RtInt n, RtToken tokens[], RtPointer values[])
{
    // A quad and a triangle, nverts {4, 3}, have 7 corners; this is the length of verts, and it is
    // needed before verts can be read.
    const int corners = sum(nverts, npolys);
    const int points = maxPlusOne(verts, corners);
    // Shared points separate the classes: varying and vertex values come per point, facevarying
    // per corner. Two triangles over points 0 to 3 take 2 uniform, 4 varying and 6 facevarying
    // values.
    const DlParamList pl = params("PointsPolygons", n, tokens, values, counts(npolys, points, points, corners));
    DlContext *c = enter("PointsPolygons", DlContext::WorldScope, [&] {
        return DlRequest("PointsPolygons").ia(nverts, npolys).ia(verts, corners).withParams(pl);
    });
    addGeometry("PointsPolygons", c, [&](DlRenderer *, std::string *error) {
        return dlCreatePolygonMesh({}, vec(nverts, npolys), vec(verts, corners), pl, error);
    });
}

RtVoid RiPointsPolygons(RtInt npolys, RtInt nverts[], RtInt verts[], ...)
{
    DL_VARARGS(verts, RiPointsPolygonsV(npolys, nverts, verts, va.n(), va.t(), va.v()));
}

RtVoid RiPointsGeneralPolygonsV(RtInt npolys, RtInt nloops[], RtInt nverts[], RtInt verts[], RtInt n,
                                RtToken tokens[], RtPointer values[])
{
    // Three levels are resolved from the top: polygons to loops, loops to corners, corners to
    // points. One polygon with a hole, nloops {2} and nverts {4, 4}, gives 2 loops and 8 corners.
    const int loops = sum(nloops, npolys);
    const int corners = sum(nverts, loops);
    const int points = maxPlusOne(verts, corners);
    const DlParamList pl =
        params("PointsGeneralPolygons", n, tokens, values, counts(npolys, points, points, corners));
    DlContext *c = enter("PointsGeneralPolygons", DlContext::WorldScope, [&] {
        return DlRequest("PointsGeneralPolygons").ia(nloops, npolys).ia(nverts, loops).ia(verts, corners).withParams(pl);
    });
    addGeometry("PointsGeneralPolygons", c, [&](DlRenderer *, std::string *error) {
        return dlCreatePolygonMesh(vec(nloops, npolys), vec(nverts, loops), vec(verts, corners), pl, error);
    });
}

RtVoid RiPointsGeneralPolygons(RtInt npolys, RtInt nloops[], RtInt nverts[], RtInt verts[], ...)
{
    DL_VARARGS(verts, RiPointsGeneralPolygonsV(npolys, nloops, nverts, verts, va.n(), va.t(), va.v()));
}

namespace dlapi {
// Builds single patches and patch meshes alike. The bases are read from the attributes when the
// mesh is made, and only then, so c may be null or without a renderer.
void patchMesh(const char *name, const std::string &type, int nu, const std::string &uwrap, int nv,
               const std::string &vwrap, const DlParamList &pl, DlContext *c)
{
    addGeometry(name, c, [&](DlRenderer *r, std::string *error) {
        return dlCreatePatchMesh(type, nu, uwrap, nv, vwrap, pl, r->attributes().ubasis, r->attributes().vbasis, error);
    });
}

// Works out how many values of each class a patch mesh takes, which depends on the type, the
// wrapping and, for bicubic meshes, the basis steps. The number of patches gives the uniform
// count, their corners the varying count, and the control points the vertex count.
DlPrimCounts patchCounts(DlContext *c, const std::string &type, int nu, bool uper, int nv, bool vper)
{
    const bool cubic = type == "bicubic";
    // Steps of 3 hold when there is no renderer to ask for the current basis.
    int ustep = 3, vstep = 3;
    if (c && c->renderer()) {
        ustep = c->renderer()->attributes().ubasis.step;
        vstep = c->renderer()->attributes().vbasis.step;
    }
    // Patches along u. An open cubic mesh needs 4 points for the first patch and one step for each
    // further one: 7 points at step 3 give 2. A periodic one wraps round, so 6 points at step 3
    // also give 2.
    const int pu = cubic ? (uper ? nu / ustep : (nu - 4) / ustep + 1) : (uper ? nu : nu - 1);
    const int pv = cubic ? (vper ? nv / vstep : (nv - 4) / vstep + 1) : (vper ? nv : nv - 1);
    // Patch corners: an open direction has one more than it has patches, a closed one reuses the
    // first. An open 7 by 4 mesh at step 3 has 2 by 1 patches and so 3 * 2 = 6 varying values
    // against 28 control points. In a bilinear mesh each point is a corner.
    const int varying = cubic ? (pu + (uper ? 0 : 1)) * (pv + (vper ? 0 : 1)) : nu * nv;
    // At least one uniform value is counted, even for a mesh too small to hold a patch.
    return counts(std::max(1, pu * pv), varying, nu * nv, varying);
}
} // namespace dlapi

RtVoid RiPatchV(RtToken type, RtInt n, RtToken tokens[], RtPointer values[])
{
    const std::string t = str(type);
    // A single patch has 4 by 4 control points if bicubic and 2 by 2 otherwise, so 16 or 4 vertex
    // values, with 4 varying ones at the corners either way.
    const int side = t == "bicubic" ? 4 : 2;
    const DlParamList pl = params("Patch", n, tokens, values, counts(1, 4, side * side, 4));
    DlContext *c = enter("Patch", DlContext::WorldScope, [&] { return DlRequest("Patch").s(type).withParams(pl); });
    patchMesh("Patch", t, side, "nonperiodic", side, "nonperiodic", pl, c);
}

RtVoid RiPatch(RtToken type, ...) { DL_VARARGS(type, RiPatchV(type, va.n(), va.t(), va.v())); }

RtVoid RiPatchMeshV(RtToken type, RtInt nu, RtToken uwrap, RtInt nv, RtToken vwrap, RtInt n, RtToken tokens[],
                    RtPointer values[])
{
    // Uses the current context directly, because the parameters have to be parsed before enter()
    // returns one.
    const DlPrimCounts pc = patchCounts(DlContext::current(), str(type), nu, str(uwrap) == "periodic", nv,
                                        str(vwrap) == "periodic");
    const DlParamList pl = params("PatchMesh", n, tokens, values, pc);
    DlContext *c = enter("PatchMesh", DlContext::WorldScope, [&] {
        return DlRequest("PatchMesh").s(type).i(nu).s(uwrap).i(nv).s(vwrap).withParams(pl);
    });
    patchMesh("PatchMesh", str(type), nu, str(uwrap), nv, str(vwrap), pl, c);
}

RtVoid RiPatchMesh(RtToken type, RtInt nu, RtToken uwrap, RtInt nv, RtToken vwrap, ...)
{
    DL_VARARGS(vwrap, RiPatchMeshV(type, nu, uwrap, nv, vwrap, va.n(), va.t(), va.v()));
}

RtVoid RiNuPatchV(RtInt nu, RtInt uorder, RtFloat uknot[], RtFloat umin, RtFloat umax, RtInt nv, RtInt vorder,
                  RtFloat vknot[], RtFloat vmin, RtFloat vmax, RtInt n, RtToken tokens[], RtPointer values[])
{
    // A direction has 1 + nu - uorder segments and one more boundary than that. With nu = 5, nv =
    // 4 and both orders 4 there are 2 by 1 segments, so 2 uniform, 3 * 2 = 6 varying and 20 vertex
    // values.
    const int varying = (2 + nu - uorder) * (2 + nv - vorder);
    const DlParamList pl = params("NuPatch", n, tokens, values,
                                  counts((1 + nu - uorder) * (1 + nv - vorder), varying, nu * nv, varying));
    DlContext *c = enter("NuPatch", DlContext::WorldScope, [&] {
        // Each knot vector is as long as its points plus its order: 5 points of order 4 have 9
        // knots.
        return DlRequest("NuPatch").i(nu).i(uorder).fa(uknot, nu + uorder).f(umin).f(umax).i(nv).i(vorder)
            .fa(vknot, nv + vorder).f(vmin).f(vmax).withParams(pl);
    });
    // The patch is logged and written in full; the warning is raised just when there is a renderer
    // that will leave it out.
    if (renderer(c))
        DlContext::report(RIE_UNIMPLEMENT, RIE_WARNING, "RiNuPatch: NURBS patches are not rendered");
}

RtVoid RiNuPatch(RtInt nu, RtInt uorder, RtFloat uknot[], RtFloat umin, RtFloat umax, RtInt nv, RtInt vorder,
                 RtFloat vknot[], RtFloat vmin, RtFloat vmax, ...)
{
    DL_VARARGS(vmax, RiNuPatchV(nu, uorder, uknot, umin, umax, nv, vorder, vknot, vmin, vmax, va.n(), va.t(), va.v()));
}

namespace dlapi {
// Serves both forms of subdivision mesh and expects nargs with three counts per tag. A non-null
// stringargs marks the hierarchical form and decides how the counts and strings are written.
void subdivisionMesh(const char *name, RtToken scheme, RtInt nfaces, RtInt nvertices[], RtInt vertices[], RtInt ntags,
                     RtToken tags[], RtInt nargs[], RtInt intargs[], RtFloat floatargs[], RtToken stringargs[],
                     RtInt n, RtToken tokens[], RtPointer values[])
{
    const int corners = sum(nvertices, nfaces);
    const int points = maxPlusOne(vertices, corners);
    const DlParamList pl = params(name, n, tokens, values, counts(nfaces, points, points, corners));
    int nint = 0, nfloat = 0, nstring = 0;
    // The argument arrays come without lengths, so these are added up from the counts of all tags.
    // Strings are counted for the hierarchical form alone.
    for (int i = 0; nargs && i < ntags; ++i) {
        nint += nargs[3 * i];
        nfloat += nargs[3 * i + 1];
        if (stringargs)
            nstring += nargs[3 * i + 2];
    }
    const bool hierarchical = stringargs != nullptr;
    DlContext *c = enter(name, DlContext::WorldScope, [&] {
        DlRequest r(name);
        r.s(scheme).ia(nvertices, nfaces).ia(vertices, corners).sa(tags, ntags);
        if (hierarchical)
            r.ia(nargs, 3 * ntags);
        else {
            // The plain form has two counts per tag in RIB, so the third, put in by
            // RiSubdivisionMeshV, is dropped again: {0, 1, 0, 2, 1, 0} is written as {0, 1, 2, 1}.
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
    if (!c)
        return;
    const std::string s = str(scheme);
    // Other schemes draw a warning and go on. The RIB file keeps the scheme that was asked for.
    if (s != "catmull-clark" && c->renderer())
        DlContext::report(RIE_UNIMPLEMENT, RIE_WARNING,
                          std::string("Ri") + name + ": scheme \"" + s + "\" rendered as catmull-clark");
    addGeometry(name, c, [&](DlRenderer *, std::string *error) {
        // The mesh is built from faces, points and parameters; the tags and their arguments end
        // with the request.
        return dlCreateSubdivisionMesh(vec(nvertices, nfaces), vec(vertices, corners), pl, 2, error);
    });
}
} // namespace dlapi

RtVoid RiSubdivisionMeshV(RtToken scheme, RtInt nfaces, RtInt nvertices[], RtInt vertices[], RtInt ntags,
                          RtToken tags[], RtInt nargs[], RtInt intargs[], RtFloat floatargs[], RtInt n,
                          RtToken tokens[], RtPointer values[])
{
    // The RIB form gives two counts per tag; widen them to the three of the hierarchical form.
    std::vector<int> wide;
    // Two tags with counts {0, 1, 2, 1} become {0, 1, 0, 2, 1, 0}. If nargs is null the list stays
    // empty.
    for (int i = 0; nargs && i < ntags; ++i) {
        wide.push_back(nargs[2 * i]);
        wide.push_back(nargs[2 * i + 1]);
        wide.push_back(0);
    }
    subdivisionMesh("SubdivisionMesh", scheme, nfaces, nvertices, vertices, ntags, tags, wide.data(), intargs,
                    floatargs, nullptr, n, tokens, values);
}

RtVoid RiSubdivisionMesh(RtToken scheme, RtInt nfaces, RtInt nvertices[], RtInt vertices[], RtInt ntags,
                         RtToken tags[], RtInt nargs[], RtInt intargs[], RtFloat floatargs[], ...)
{
    DL_VARARGS(floatargs, RiSubdivisionMeshV(scheme, nfaces, nvertices, vertices, ntags, tags, nargs, intargs,
                                             floatargs, va.n(), va.t(), va.v()));
}

RtVoid RiHierarchicalSubdivisionMeshV(RtToken scheme, RtInt nfaces, RtInt nvertices[], RtInt vertices[],
                                      RtInt ntags, RtToken tags[], RtInt nargs[], RtInt intargs[],
                                      RtFloat floatargs[], RtToken stringargs[], RtInt n, RtToken tokens[],
                                      RtPointer values[])
{
    // A null stringargs would make subdivisionMesh() take this for the plain form, so an array
    // holding one null entry stands in and keeps the request hierarchical.
    static RtToken noStrings[1] = {nullptr};
    subdivisionMesh("HierarchicalSubdivisionMesh", scheme, nfaces, nvertices, vertices, ntags, tags, nargs, intargs,
                    floatargs, stringargs ? stringargs : noStrings, n, tokens, values);
}

// Defines the V form of a quadric. Signature must name its last three parameters n, tokens and
// values, as the body uses them. Request is a chain of calls pasted behind the DlRequest, writing
// the dimensions in RIB order, and Factory is the expression that builds the mesh. Factory stands
// inside a lambda, so it is evaluated only when there is a renderer.
#define DL_QUADRIC(Name, Signature, Request, Factory)                                                              \
    RtVoid Ri##Name##V Signature                                                                                   \
    {                                                                                                              \
        const DlParamList pl = params(#Name, n, tokens, values, quadricCounts());                                  \
        DlContext *c = enter(#Name, DlContext::WorldScope, [&] { return DlRequest(#Name) Request.withParams(pl); }); \
        addGeometry(#Name, c, [&](DlRenderer *, std::string *) { return Factory; });                               \
    }

// The dimensions appear three times in each use: as parameters, in the request and in the factory
// call. All three have to keep the same order, because most are floats and the compiler would not
// notice a swap.
DL_QUADRIC(Sphere, (RtFloat radius, RtFloat zmin, RtFloat zmax, RtFloat thetamax, RtInt n, RtToken tokens[], RtPointer values[]),
           .f(radius).f(zmin).f(zmax).f(thetamax), dlCreateSphere(radius, zmin, zmax, thetamax, pl))
DL_QUADRIC(Cone, (RtFloat height, RtFloat radius, RtFloat thetamax, RtInt n, RtToken tokens[], RtPointer values[]),
           .f(height).f(radius).f(thetamax), dlCreateCone(height, radius, thetamax, pl))
DL_QUADRIC(Cylinder, (RtFloat radius, RtFloat zmin, RtFloat zmax, RtFloat thetamax, RtInt n, RtToken tokens[], RtPointer values[]),
           .f(radius).f(zmin).f(zmax).f(thetamax), dlCreateCylinder(radius, zmin, zmax, thetamax, pl))
DL_QUADRIC(Hyperboloid, (RtPoint point1, RtPoint point2, RtFloat thetamax, RtInt n, RtToken tokens[], RtPointer values[]),
           .fa(point1, 3).fa(point2, 3).f(thetamax), dlCreateHyperboloid(point1, point2, thetamax, pl))
DL_QUADRIC(Paraboloid, (RtFloat rmax, RtFloat zmin, RtFloat zmax, RtFloat thetamax, RtInt n, RtToken tokens[], RtPointer values[]),
           .f(rmax).f(zmin).f(zmax).f(thetamax), dlCreateParaboloid(rmax, zmin, zmax, thetamax, pl))
DL_QUADRIC(Disk, (RtFloat height, RtFloat radius, RtFloat thetamax, RtInt n, RtToken tokens[], RtPointer values[]),
           .f(height).f(radius).f(thetamax), dlCreateDisk(height, radius, thetamax, pl))
DL_QUADRIC(Torus, (RtFloat majorrad, RtFloat minorrad, RtFloat phimin, RtFloat phimax, RtFloat thetamax, RtInt n, RtToken tokens[], RtPointer values[]),
           .f(majorrad).f(minorrad).f(phimin).f(phimax).f(thetamax),
           dlCreateTorus(majorrad, minorrad, phimin, phimax, thetamax, pl))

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
    // Each point has its own value in the varying, vertex and facevarying classes; one uniform
    // value covers the whole cloud.
    const DlParamList pl = params("Points", n, tokens, values, counts(1, npoints, npoints, npoints));
    DlContext *c = enter("Points", DlContext::WorldScope, [&] { return DlRequest("Points").withParams(pl); });
    addGeometry("Points", c, [&](DlRenderer *r, std::string *) {
        // Points are drawn facing the viewer, so the mesh depends on where the eye is in the space
        // of the object at the time of the call.
        return dlCreatePoints(npoints, pl, r->eyeInObjectSpace());
    });
}

RtVoid RiPoints(RtInt npoints, ...) { DL_VARARGS(npoints, RiPointsV(npoints, va.n(), va.t(), va.v())); }

RtVoid RiCurvesV(RtToken type, RtInt ncurves, RtInt nvertices[], RtToken wrap, RtInt n, RtToken tokens[],
                 RtPointer values[])
{
    const bool cubic = str(type) == "cubic", periodic = str(wrap) == "periodic";
    DlContext *cur = DlContext::current();
    // Curves use the v basis. Its step is needed for the counts before enter() runs, hence the
    // look at the current context; 3 is taken when there is no renderer.
    const int vstep = cur && cur->renderer() ? cur->renderer()->attributes().vbasis.step : 3;
    int varying = 0;
    for (int i = 0; nvertices && i < ncurves; ++i) {
        const int nv = nvertices[i];
        // The same rule as for patch meshes, for each curve by itself: an open cubic curve of 7
        // points at step 3 has 2 segments, a linear one of 7 points has 6.
        const int segments = cubic ? (periodic ? nv / vstep : (nv - 4) / vstep + 1) : (periodic ? nv : nv - 1);
        // Varying values sit at the segment ends, and a closed curve has no separate last one.
        // Open cubic curves of 7 and 4 points at step 3 take 3 + 2 = 5 values in all.
        varying += periodic ? segments : segments + 1;
    }
    const int points = sum(nvertices, ncurves);
    const DlParamList pl = params("Curves", n, tokens, values, counts(ncurves, varying, points, varying));
    DlContext *c = enter("Curves", DlContext::WorldScope, [&] {
        return DlRequest("Curves").s(type).ia(nvertices, ncurves).s(wrap).withParams(pl);
    });
    addGeometry("Curves", c, [&](DlRenderer *r, std::string *error) {
        // Like points, curves turn towards the eye, so its position in object space goes into the
        // mesh along with the basis.
        return dlCreateCurves(str(type), vec(nvertices, ncurves), str(wrap), pl, r->attributes().vbasis,
                              r->eyeInObjectSpace(), error);
    });
}

RtVoid RiCurves(RtToken type, RtInt ncurves, RtInt nvertices[], RtToken wrap, ...)
{
    DL_VARARGS(wrap, RiCurvesV(type, ncurves, nvertices, wrap, va.n(), va.t(), va.v()));
}

RtVoid RiNuCurvesV(RtInt ncurves, RtInt nvertices[], RtInt order[], RtFloat knot[], RtFloat min[], RtFloat max[],
                   RtInt n, RtToken tokens[], RtPointer values[])
{
    const int points = sum(nvertices, ncurves);
    int knots = 0, varying = 0;
    // For each curve: vertices plus order knots, and one varying value more than its vertices -
    // order + 1 segments. Five vertices of order 4 give 9 knots and 3 varying values.
    for (int i = 0; nvertices && order && i < ncurves; ++i) {
        knots += nvertices[i] + order[i];
        varying += nvertices[i] - order[i] + 2;
    }
    const DlParamList pl = params("NuCurves", n, tokens, values, counts(ncurves, varying, points, varying));
    DlContext *c = enter("NuCurves", DlContext::WorldScope, [&] {
        return DlRequest("NuCurves").ia(nvertices, ncurves).ia(order, ncurves).fa(knot, knots).fa(min, ncurves)
            .fa(max, ncurves).withParams(pl);
    });
    if (renderer(c))
        DlContext::report(RIE_UNIMPLEMENT, RIE_WARNING, "RiNuCurves: NURBS curves are not rendered");
}

RtVoid RiBlobbyV(RtInt nleaf, RtInt ncode, RtInt code[], RtInt nflt, RtFloat flt[], RtInt nstr, RtToken str_[],
                 RtInt n, RtToken tokens[], RtPointer values[])
{
    // Parameters are counted by leaf, the primitive blobs, and not by the entries of the code
    // array.
    const DlParamList pl = params("Blobby", n, tokens, values, counts(1, nleaf, nleaf, nleaf));
    DlContext *c = enter("Blobby", DlContext::WorldScope, [&] {
        return DlRequest("Blobby").i(nleaf).ia(code, ncode).fa(flt, nflt).sa(str_, nstr).withParams(pl);
    });
    if (renderer(c))
        DlContext::report(RIE_UNIMPLEMENT, RIE_WARNING, "RiBlobby: blobbies are not rendered");
}

RtVoid RiBlobby(RtInt nleaf, RtInt ncode, RtInt code[], RtInt nflt, RtFloat flt[], RtInt nstr, RtToken str_[], ...)
{
    DL_VARARGS(str_, RiBlobbyV(nleaf, ncode, code, nflt, flt, nstr, str_, va.n(), va.t(), va.v()));
}

RtVoid RiGeometryV(RtToken type, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("Geometry", n, tokens, values);
    DlContext *c = enter("Geometry", DlContext::WorldScope, [&] { return DlRequest("Geometry").s(type).withParams(pl); });
    // The type is accepted unchecked, and this warning names it so that the gap in the picture can
    // be traced.
    if (renderer(c))
        DlContext::report(RIE_UNIMPLEMENT, RIE_WARNING, "RiGeometry: \"" + str(type) + "\" is not rendered");
}

RtVoid RiGeometry(RtToken type, ...) { DL_VARARGS(type, RiGeometryV(type, va.n(), va.t(), va.v())); }

// ---- procedurals ----------------------------------------------------------------------------------------

RtVoid RiProcedural(RtPointer data, RtBound bound, RtProcSubdivFunc subdivfunc, RtProcFreeFunc freefunc)
{
    // The built-ins are recognised by address. Null marks a function of the caller's own, which
    // has no name that a RIB file could use.
    const char *kind = subdivfunc == RiProcDelayedReadArchive ? "DelayedReadArchive"
                       : subdivfunc == RiProcRunProgram      ? "RunProgram"
                       : subdivfunc == RiProcDynamicLoad     ? "DynamicLoad"
                                                             : nullptr;
    DlContext *cur = DlContext::current();
    if (!kind && cur && cur->isWritingRib()) {
        // A procedural of the caller's own cannot be named in a file: write what it makes.
        if (DlCallLog::isEnabled())
            DlCallLog::record(DlRequest("Procedural").s("function").fa(bound, 6));
        // Runs the function on the spot, and the Ri calls it makes write themselves to the file
        // one by one. This path does not pass through enter(), so the file gets the contents and
        // no Procedural request.
        if (subdivfunc)
            subdivfunc(data, RI_INFINITY);
    } else {
        DlContext *c = enter("Procedural", DlContext::WorldScope, [&] {
            // The built-in procedurals take strings: one for an archive, two otherwise.
            const int nstrings = subdivfunc == RiProcDelayedReadArchive ? 1 : 2;
            // For a built-in, data is an array of strings and is written as such. For other
            // functions its layout is unknown, so no string is read from it.
            return DlRequest("Procedural").s(kind ? kind : "function")
                .sa(static_cast<char **>(data), data && kind ? nstrings : 0).fa(bound, 6);
        });
        // A ray tracer needs the whole scene before it renders, so expand at once.
        if (c && c->renderer() && subdivfunc)
            subdivfunc(data, RI_INFINITY);
    }
    // Outside both branches: data is released exactly once, whether it was expanded, written or
    // refused, so the caller must not use it afterwards if freefunc frees it.
    if (freefunc)
        freefunc(data);
}

RtVoid RiProcDelayedReadArchive(RtPointer data, RtFloat)
{
    // The data is an array of strings with the archive's name first, the same layout that
    // RiProcedural writes to a file.
    char **args = static_cast<char **>(data);
    if (!args || !args[0]) {
        DlContext::report(RIE_MISSINGDATA, RIE_ERROR, "DelayedReadArchive: no archive name");
        return;
    }
    DlContext *c = DlContext::current();
    // Reading goes straight to the RIB reader, so no ReadArchive request is recorded for it.
    // Without a renderer nothing is read.
    if (c && c->renderer())
        DlRibReader::readFile(args[0], c->renderer()->options().archivePath);
}

RtVoid RiProcRunProgram(RtPointer, RtFloat)
{
    // Running a program named in a scene would let scene files start processes.
    DlContext::report(RIE_UNIMPLEMENT, RIE_ERROR, "RunProgram procedurals are not supported");
}

RtVoid RiProcDynamicLoad(RtPointer, RtFloat)
{
    // Reported when the procedural is expanded; recording it in a RIB file does not come through
    // here.
    DlContext::report(RIE_UNIMPLEMENT, RIE_ERROR, "DynamicLoad procedurals are not supported");
}

RtVoid RiProcFree(RtPointer) {}

// ---- textures and archives -------------------------------------------------------------------------------

RtVoid RiMakeTextureV(RtString picture, RtString texture, RtToken swrap, RtToken twrap, RtFilterFunc filter,
                      RtFloat swidth, RtFloat twidth, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("MakeTexture", n, tokens, values);
    // Goes into the log and the file and no further, as do the other RiMake calls. The filter is
    // recorded by name, as in RiPixelFilter.
    enter("MakeTexture", DlContext::AnyScope, [&] {
        return DlRequest("MakeTexture").s(picture).s(texture).s(swrap).s(twrap).s(dlFilterName(filter)).f(swidth)
            .f(twidth).withParams(pl);
    });
}

RtVoid RiMakeBumpV(RtString picture, RtString texture, RtToken swrap, RtToken twrap, RtFilterFunc filter,
                   RtFloat swidth, RtFloat twidth, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("MakeBump", n, tokens, values);
    enter("MakeBump", DlContext::AnyScope, [&] {
        return DlRequest("MakeBump").s(picture).s(texture).s(swrap).s(twrap).s(dlFilterName(filter)).f(swidth)
            .f(twidth).withParams(pl);
    });
}

RtVoid RiMakeLatLongEnvironmentV(RtString picture, RtString texture, RtFilterFunc filter, RtFloat swidth,
                                 RtFloat twidth, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("MakeLatLongEnvironment", n, tokens, values);
    enter("MakeLatLongEnvironment", DlContext::AnyScope, [&] {
        return DlRequest("MakeLatLongEnvironment").s(picture).s(texture).s(dlFilterName(filter)).f(swidth).f(twidth)
            .withParams(pl);
    });
}

RtVoid RiMakeCubeFaceEnvironmentV(RtString px, RtString nx, RtString py, RtString ny, RtString pz, RtString nz,
                                  RtString texture, RtFloat fov, RtFilterFunc filter, RtFloat swidth, RtFloat twidth,
                                  RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("MakeCubeFaceEnvironment", n, tokens, values);
    enter("MakeCubeFaceEnvironment", DlContext::AnyScope, [&] {
        return DlRequest("MakeCubeFaceEnvironment").s(px).s(nx).s(py).s(ny).s(pz).s(nz).s(texture).f(fov)
            .s(dlFilterName(filter)).f(swidth).f(twidth).withParams(pl);
    });
}

RtVoid RiMakeShadowV(RtString picture, RtString texture, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("MakeShadow", n, tokens, values);
    enter("MakeShadow", DlContext::AnyScope,
          [&] { return DlRequest("MakeShadow").s(picture).s(texture).withParams(pl); });
}

RtVoid RiMakeBrickMapV(RtInt nptc, RtString *ptcnames, RtString bkmname, RtInt n, RtToken tokens[],
                       RtPointer values[])
{
    const DlParamList pl = params("MakeBrickMap", n, tokens, values);
    // The number of source files is not written by itself; it is the length of the string array.
    enter("MakeBrickMap", DlContext::AnyScope,
          [&] { return DlRequest("MakeBrickMap").sa(ptcnames, nptc).s(bkmname).withParams(pl); });
}

RtVoid RiReadArchiveV(RtToken name, RtArchiveCallback, RtInt n, RtToken tokens[], RtPointer values[])
{
    // Parsed with default counts, as an archive has no faces or vertices to count values by.
    const DlParamList pl = params("ReadArchive", n, tokens, values);
    DlContext *c = enter("ReadArchive", DlContext::AnyScope,
                         [&] { return DlRequest("ReadArchive").s(name).withParams(pl); });
    // In a RIB file the request stays a reference; a render reads the archive.
    if (c && c->renderer())
        DlRibReader::readFile(str(name), c->renderer()->options().archivePath);
}

RtVoid RiReadArchive(RtToken name, RtArchiveCallback callback, ...)
{
    DL_VARARGS(callback, RiReadArchiveV(name, callback, va.n(), va.t(), va.v()));
}

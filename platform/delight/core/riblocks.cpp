// Contexts, blocks, declarations and the error handler.

#include "ri.h"

#include "dlapicall.h"
#include "dlcalllog.h"
#include "dlrenderer.h"

#include <cstdarg>
#include <mutex>
#include <numeric>
#include <set>

using namespace dlapi;

namespace {

// A block request without arguments: opens the block, then tells the
// renderer (when there is one to tell).
void beginBlock(const char* name, DlContext::Scope scope, DlContext::Block block, void (DlRenderer::*begun)())
{
    DlContext* c = enter(name, scope, [name] { return plain(name); });
    if (!c)
        return;
    c->push(block);
    if (begun && c->renderer())
        (c->renderer()->*begun)();
}

// Closes the block when it is the innermost one, then tells the renderer.
void endBlock(const char* name, DlContext::Scope scope, DlContext::Block block, void (DlRenderer::*ended)())
{
    DlContext* c = enter(
        name, scope, [name] { return plain(name); }, [name, block](DlContext* ctx) { return ctx->pop(block, name); });
    if (ended && c && c->renderer())
        (c->renderer()->*ended)();
}

} // namespace

RtVoid RiBegin(RtToken name)
{
    if (DlCallLog::isEnabled())
        DlCallLog::record(DlRequest("Begin").s(name ? name : ""));
    DlContext::setCurrent(new DlContext(name));
}

RtVoid RiEnd(void)
{
    if (DlCallLog::isEnabled())
        DlCallLog::record(plain("End"));
    DlContext* c = DlContext::current();
    if (!c) {
        DlContext::report(RIE_NESTING, RIE_ERROR, "RiEnd: no matching RiBegin");
        return;
    }
    if (c->depth() > 0)
        DlContext::report(RIE_NESTING, RIE_WARNING, "RiEnd: blocks left open");
    DlContext::setCurrent(nullptr);
    delete c;
}

RtContextHandle RiGetContext(void)
{
    return DlContext::current();
}

RtVoid RiContext(RtContextHandle handle)
{
    DlContext::setCurrent(static_cast<DlContext*>(handle));
}

RtVoid RiFrameBegin(RtInt frame)
{
    DlContext* c = enter(
        "FrameBegin", DlContext::OptionScope, [&] { return DlRequest("FrameBegin").i(frame); },
        [](DlContext* ctx) {
            if (ctx->inBlock(DlContext::FrameBlock)) {
                DlContext::report(RIE_NESTING, RIE_ERROR, "RiFrameBegin: frames cannot nest");
                return false;
            }
            return true;
        });
    if (!c)
        return;
    c->push(DlContext::FrameBlock);
    if (c->renderer())
        c->renderer()->frameBegin();
}

RtVoid RiFrameEnd(void)
{
    endBlock("FrameEnd", DlContext::OptionScope, DlContext::FrameBlock, &DlRenderer::frameEnd);
}

RtVoid RiWorldBegin(void)
{
    beginBlock("WorldBegin", DlContext::OptionScope, DlContext::WorldBlock, &DlRenderer::worldBegin);
}

RtVoid RiWorldEnd(void)
{
    endBlock("WorldEnd", DlContext::AnyScope, DlContext::WorldBlock, &DlRenderer::worldEnd);
}

RtVoid RiAttributeBegin(void)
{
    beginBlock("AttributeBegin", DlContext::AnyScope, DlContext::AttributeBlock, &DlRenderer::pushAttributes);
}

RtVoid RiAttributeEnd(void)
{
    endBlock("AttributeEnd", DlContext::AnyScope, DlContext::AttributeBlock, &DlRenderer::popAttributes);
}

RtVoid RiTransformBegin(void)
{
    beginBlock("TransformBegin", DlContext::AnyScope, DlContext::TransformBlock, &DlRenderer::pushTransform);
}

RtVoid RiTransformEnd(void)
{
    endBlock("TransformEnd", DlContext::AnyScope, DlContext::TransformBlock, &DlRenderer::popTransform);
}

RtVoid RiSolidBegin(RtToken operation)
{
    DlSolidTree::Operation op = DlSolidTree::Primitive;
    DlContext* c = enter(
        "SolidBegin", DlContext::WorldScope, [&] { return DlRequest("SolidBegin").s(operation); },
        [&](DlContext*) {
            if (!DlSolidTree::parse(str(operation), &op)) {
                DlContext::report(RIE_BADSOLID, RIE_ERROR, "RiSolidBegin: unknown operation \"" + str(operation) + "\"");
                return false;
            }
            return true;
        });
    if (!c)
        return;
    c->push(DlContext::SolidBlock);
    if (c->renderer())
        c->renderer()->solidBegin(op);
}

RtVoid RiSolidEnd(void)
{
    endBlock("SolidEnd", DlContext::WorldScope, DlContext::SolidBlock, &DlRenderer::solidEnd);
}

RtVoid RiMotionBeginV(RtInt n, RtFloat times[])
{
    DlContext* c = enter(
        "MotionBegin", DlContext::AnyScope, [&] { return DlRequest("MotionBegin").fa(times, n); },
        [&](DlContext* ctx) {
            if (ctx->inBlock(DlContext::MotionBlock)) {
                DlContext::report(RIE_BADMOTION, RIE_ERROR, "RiMotionBegin: motion blocks cannot nest");
                return false;
            }
            if (n < 1 || !times) {
                DlContext::report(RIE_MISSINGDATA, RIE_ERROR, "RiMotionBegin: needs at least one time");
                return false;
            }
            for (int i = 1; i < n; ++i)
                if (!(times[i] > times[i - 1])) {
                    DlContext::report(RIE_BADMOTION, RIE_ERROR, "RiMotionBegin: the times must increase");
                    return false;
                }
            return true;
        });
    if (!c)
        return;
    c->push(DlContext::MotionBlock);
    if (c->renderer())
        c->renderer()->motionBegin(std::vector<float>(times, times + n));
}

RtVoid RiMotionBegin(RtInt n, ...)
{
    va_list ap;
    va_start(ap, n);
    std::vector<RtFloat> times;
    for (int i = 0; i < n; ++i)
        times.push_back(RtFloat(va_arg(ap, double)));
    va_end(ap);
    RiMotionBeginV(n, times.data());
}

RtVoid RiMotionEnd(void)
{
    DlContext* c = enter(
        "MotionEnd", DlContext::AnyScope, [] { return plain("MotionEnd"); },
        [](DlContext* ctx) { return ctx->pop(DlContext::MotionBlock, "MotionEnd"); });
    std::string error;
    if (c && c->renderer() && !c->renderer()->motionEnd(&error))
        DlContext::report(RIE_BADMOTION, RIE_ERROR, "RiMotionEnd: " + error + "; drawn without motion");
}

RtObjectHandle RiObjectBegin(void)
{
    DlContext* cur = DlContext::current();
    const int id = cur ? cur->objectCount() + 1 : 0;
    DlContext* c = enter("ObjectBegin", DlContext::AnyScope, [&] { return DlRequest("ObjectBegin").i(id); });
    if (!c)
        return nullptr;
    c->nextObjectId();
    c->push(DlContext::ObjectBlock);
    if (c->renderer())
        c->renderer()->objectBegin(id);
    return reinterpret_cast<RtObjectHandle>(intptr_t(id));
}

RtVoid RiObjectEnd(void)
{
    endBlock("ObjectEnd", DlContext::AnyScope, DlContext::ObjectBlock, &DlRenderer::objectEnd);
}

RtVoid RiObjectInstance(RtObjectHandle handle)
{
    const int id = int(reinterpret_cast<intptr_t>(handle));
    DlContext* c = enter(
        "ObjectInstance", DlContext::WorldScope, [&] { return DlRequest("ObjectInstance").i(id); },
        [&](DlContext* ctx) {
            if (id < 1 || id > ctx->objectCount()) {
                DlContext::report(RIE_BADHANDLE, RIE_ERROR, "RiObjectInstance: unknown object handle");
                return false;
            }
            return true;
        });
    if (DlRenderer* r = renderer(c))
        r->objectInstance(id);
}

// Resource blocks are only checked for nesting; the renderer is not told of them.
RtVoid RiResourceBegin(void)
{
    beginBlock("ResourceBegin", DlContext::AnyScope, DlContext::AttributeBlock, nullptr);
}

RtVoid RiResourceEnd(void)
{
    endBlock("ResourceEnd", DlContext::AnyScope, DlContext::AttributeBlock, nullptr);
}

RtVoid RiResourceV(RtToken handle, RtToken type, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("Resource", n, tokens, values);
    enter("Resource", DlContext::AnyScope, [&] { return DlRequest("Resource").s(handle).s(type).withParams(pl); });
}

RtVoid RiResource(RtToken handle, RtToken type, ...)
{
    DL_VARARGS(type, RiResourceV(handle, type, va.n(), va.t(), va.v()));
}

RtToken RiDeclare(const char* name, const char* declaration)
{
    DlContext* c = enter("Declare", DlContext::AnyScope, [&] { return DlRequest("Declare").s(name).s(declaration); });
    if (!c || !name)
        return nullptr;
    if (!c->declarations().declare(name, declaration ? declaration : "")) {
        DlContext::report(RIE_SYNTAX, RIE_ERROR,
                          std::string("RiDeclare: bad declaration \"") + (declaration ? declaration : "") + "\"");
        return nullptr;
    }
    // The token outlives the caller's string: declared names are kept for the process.
    static std::mutex tokensMutex;
    static std::set<std::string> tokens;
    std::lock_guard<std::mutex> lock(tokensMutex);
    return const_cast<RtToken>(tokens.insert(name).first->c_str());
}

RtVoid RiErrorHandler(RtErrorHandler handler)
{
    if (DlCallLog::isEnabled()) {
        const char* name = handler == RiErrorIgnore ? "ignore" : handler == RiErrorAbort ? "abort" : "print";
        DlCallLog::record(
            DlRequest("ErrorHandler")
                .s(handler && handler != RiErrorIgnore && handler != RiErrorAbort && handler != RiErrorPrint ? "handler" : name));
    }
    DlContext::setErrorHandler(handler);
}

RtVoid RiSynchronize(RtToken name)
{
    enter("Synchronize", DlContext::AnyScope, [&] { return DlRequest("Synchronize").s(name); });
}

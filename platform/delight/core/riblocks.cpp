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
    DlContext* c = enter(
        "FrameEnd", DlContext::OptionScope, [] { return plain("FrameEnd"); },
        [](DlContext* ctx) { return ctx->pop(DlContext::FrameBlock, "FrameEnd"); });
    if (c && c->renderer())
        c->renderer()->frameEnd();
}

RtVoid RiWorldBegin(void)
{
    DlContext* c = enter("WorldBegin", DlContext::OptionScope, [] { return plain("WorldBegin"); });
    if (!c)
        return;
    c->push(DlContext::WorldBlock);
    if (c->renderer())
        c->renderer()->worldBegin();
}

RtVoid RiWorldEnd(void)
{
    DlContext* c = enter(
        "WorldEnd", DlContext::AnyScope, [] { return plain("WorldEnd"); },
        [](DlContext* ctx) { return ctx->pop(DlContext::WorldBlock, "WorldEnd"); });
    if (c && c->renderer())
        c->renderer()->worldEnd();
}

RtVoid RiAttributeBegin(void)
{
    DlContext* c = enter("AttributeBegin", DlContext::AnyScope, [] { return plain("AttributeBegin"); });
    if (!c)
        return;
    c->push(DlContext::AttributeBlock);
    if (c->renderer())
        c->renderer()->pushAttributes();
}

RtVoid RiAttributeEnd(void)
{
    DlContext* c = enter(
        "AttributeEnd", DlContext::AnyScope, [] { return plain("AttributeEnd"); },
        [](DlContext* ctx) { return ctx->pop(DlContext::AttributeBlock, "AttributeEnd"); });
    if (c && c->renderer())
        c->renderer()->popAttributes();
}

RtVoid RiTransformBegin(void)
{
    DlContext* c = enter("TransformBegin", DlContext::AnyScope, [] { return plain("TransformBegin"); });
    if (!c)
        return;
    c->push(DlContext::TransformBlock);
    if (c->renderer())
        c->renderer()->pushTransform();
}

RtVoid RiTransformEnd(void)
{
    DlContext* c = enter(
        "TransformEnd", DlContext::AnyScope, [] { return plain("TransformEnd"); },
        [](DlContext* ctx) { return ctx->pop(DlContext::TransformBlock, "TransformEnd"); });
    if (c && c->renderer())
        c->renderer()->popTransform();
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
    DlContext* c = enter(
        "SolidEnd", DlContext::WorldScope, [] { return plain("SolidEnd"); },
        [](DlContext* ctx) { return ctx->pop(DlContext::SolidBlock, "SolidEnd"); });
    if (c && c->renderer())
        c->renderer()->solidEnd();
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
    DlContext* c = enter(
        "ObjectEnd", DlContext::AnyScope, [] { return plain("ObjectEnd"); },
        [](DlContext* ctx) { return ctx->pop(DlContext::ObjectBlock, "ObjectEnd"); });
    if (c && c->renderer())
        c->renderer()->objectEnd();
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

RtVoid RiResourceBegin(void)
{
    DlContext* c = enter("ResourceBegin", DlContext::AnyScope, [] { return plain("ResourceBegin"); });
    if (c)
        c->push(DlContext::AttributeBlock);
}

RtVoid RiResourceEnd(void)
{
    enter(
        "ResourceEnd", DlContext::AnyScope, [] { return plain("ResourceEnd"); },
        [](DlContext* ctx) { return ctx->pop(DlContext::AttributeBlock, "ResourceEnd"); });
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

#pragma once

// What every RenderMan call does first: log itself, check the block it is
// made in, write itself to the RIB file; and the helpers the calls share.

#include "ri.h"

#include "dlcalllog.h"
#include "dlcontext.h"
#include "dlrenderer.h"
#include "dlribreader.h"

#include <cstdarg>
#include <functional>
#include <optional>

namespace dlapi {

using Check = std::function<bool(DlContext*)>;

// Logs the call, checks its place and writes it to the RIB file; returns
// the context when the call is to take effect, null when it is ignored.
template <typename Build>
inline DlContext* enter(const char* name, DlContext::Scope scope, const Build& build, const Check& check = Check())
{
    DlContext* c = DlContext::current();
    const bool writing = c && c->isWritingRib();
    std::optional<DlRequest> request;
    if (DlCallLog::isEnabled() || writing)
        request = build();
    if (request && DlCallLog::isEnabled())
        DlCallLog::record(*request);
    if (!c) {
        DlContext::report(RIE_NOTSTARTED, RIE_ERROR, std::string("Ri") + name + ": no active context (RiBegin missing)");
        return nullptr;
    }
    if (!c->allowed(name, scope) || (check && !check(c)))
        return nullptr;
    if (request && writing)
        c->writeRequest(*request);
    return c;
}

inline DlRequest plain(const char* name)
{
    return DlRequest(name);
}

inline DlParamList params(const char* name, RtInt n, RtToken tokens[], RtPointer values[],
                          const DlPrimCounts& counts = DlPrimCounts(), const char* scope = nullptr)
{
    // Outside a context the standard declarations still describe the values.
    static const DlDeclarations standard;
    DlContext* c = DlContext::current();
    return DlContext::parseParams(c ? c->declarations() : standard, name, n, tokens, values, counts,
                                  scope ? scope : std::string());
}

inline DlRenderer* renderer(DlContext* c)
{
    return c ? c->renderer() : nullptr;
}

inline void reportBad(const char* name, const std::string& why)
{
    DlContext::report(RIE_CONSISTENCY, RIE_ERROR, std::string("Ri") + name + ": " + why);
}

inline int sum(const RtInt* values, int n)
{
    int s = 0;
    for (int i = 0; values && i < n; ++i)
        s += values[i];
    return s;
}

inline int maxPlusOne(const RtInt* values, int n)
{
    int m = -1;
    for (int i = 0; values && i < n; ++i)
        m = std::max(m, values[i]);
    return m + 1;
}

inline std::vector<int> vec(const RtInt* values, int n)
{
    return values && n > 0 ? std::vector<int>(values, values + n) : std::vector<int>();
}

inline DlPrimCounts counts(int uniform, int varying, int vertex, int faceVarying)
{
    DlPrimCounts c;
    c.uniform = uniform;
    c.varying = varying;
    c.vertex = vertex;
    c.faceVarying = faceVarying;
    c.faceVertex = faceVarying;
    return c;
}

inline DlPrimCounts quadricCounts()
{
    return counts(1, 4, 4, 4);
}

inline std::string str(const char* s)
{
    return s ? s : "";
}

// Collects a NULL-terminated (token, value) list.
struct Varargs {
    std::vector<RtToken> tokens;
    std::vector<RtPointer> values;
    explicit Varargs(va_list ap)
    {
        while (RtToken token = va_arg(ap, RtToken)) {
            tokens.push_back(token);
            values.push_back(va_arg(ap, RtPointer));
        }
    }
    int n() const { return int(tokens.size()); }
    RtToken* t() { return tokens.data(); }
    RtPointer* v() { return values.data(); }
};

// A request naming a shader, or an option or attribute set whose name scopes the declarations of its parameters.
inline void namedCall(const char* name, RtToken named, RtInt n, RtToken tokens[], RtPointer values[], DlContext::Scope scope,
                      const std::function<void(DlRenderer*, const DlParamList&)>& apply, const char* declarationScope = nullptr)
{
    const DlParamList pl = params(name, n, tokens, values, DlPrimCounts(), declarationScope);
    DlContext* c = enter(name, scope, [&] { return DlRequest(name).s(named).withParams(pl); });
    if (DlRenderer* r = renderer(c))
        apply(r, pl);
}

inline void addGeometry(const char* name, DlContext* c, const std::function<DlMesh(DlRenderer*, std::string*)>& make)
{
    DlRenderer* r = renderer(c);
    if (!r)
        return;
    std::string error;
    DlMesh mesh;
    r->runOnRenderThreads([&] { mesh = make(r, &error); });
    if (!error.empty()) {
        reportBad(name, error);
        return;
    }
    r->addMesh(std::move(mesh), name, DlRibReader::location());
}

} // namespace dlapi

#define DL_VARARGS(last, call)                                                                                                   \
    va_list ap;                                                                                                                  \
    va_start(ap, last);                                                                                                          \
    Varargs va(ap);                                                                                                              \
    va_end(ap);                                                                                                                  \
    return call

// Procedurals, texture making and archives.

#include "ri.h"

#include "dlapicall.h"
#include "dlcalllog.h"
#include "dlrenderer.h"
#include "dlribreader.h"
#include "dlstandard.h"

#include <cstdarg>
#include <numeric>

using namespace dlapi;

RtVoid RiProcedural(RtPointer data, RtBound bound, RtProcSubdivFunc subdivfunc, RtProcFreeFunc freefunc)
{
    const char* kind = subdivfunc == RiProcDelayedReadArchive ? "DelayedReadArchive"
                       : subdivfunc == RiProcRunProgram       ? "RunProgram"
                       : subdivfunc == RiProcDynamicLoad      ? "DynamicLoad"
                                                              : nullptr;
    DlContext* cur = DlContext::current();
    if (!kind && cur && cur->isWritingRib()) {
        // A procedural of the caller's own cannot be named in a file: write what it makes.
        if (DlCallLog::isEnabled())
            DlCallLog::record(DlRequest("Procedural").s("function").fa(bound, 6));
        if (subdivfunc)
            subdivfunc(data, RI_INFINITY);
    } else {
        DlContext* c = enter("Procedural", DlContext::WorldScope, [&] {
            // The built-in procedurals take strings: one for an archive, two otherwise.
            const int nstrings = subdivfunc == RiProcDelayedReadArchive ? 1 : 2;
            return DlRequest("Procedural")
                .s(kind ? kind : "function")
                .sa(static_cast<char**>(data), data && kind ? nstrings : 0)
                .fa(bound, 6);
        });
        // A ray tracer needs the whole scene before it renders, so expand at once.
        if (c && c->renderer() && subdivfunc)
            subdivfunc(data, RI_INFINITY);
    }
    if (freefunc)
        freefunc(data);
}

RtVoid RiProcDelayedReadArchive(RtPointer data, RtFloat)
{
    char** args = static_cast<char**>(data);
    if (!args || !args[0]) {
        DlContext::report(RIE_MISSINGDATA, RIE_ERROR, "DelayedReadArchive: no archive name");
        return;
    }
    DlContext* c = DlContext::current();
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
    DlContext::report(RIE_UNIMPLEMENT, RIE_ERROR, "DynamicLoad procedurals are not supported");
}

RtVoid RiProcFree(RtPointer) {}

RtVoid RiMakeTextureV(RtString picture, RtString texture, RtToken swrap, RtToken twrap, RtFilterFunc filter, RtFloat swidth,
                      RtFloat twidth, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("MakeTexture", n, tokens, values);
    enter("MakeTexture", DlContext::AnyScope, [&] {
        return DlRequest("MakeTexture")
            .s(picture)
            .s(texture)
            .s(swrap)
            .s(twrap)
            .s(dlFilterName(filter))
            .f(swidth)
            .f(twidth)
            .withParams(pl);
    });
}

RtVoid RiMakeBumpV(RtString picture, RtString texture, RtToken swrap, RtToken twrap, RtFilterFunc filter, RtFloat swidth,
                   RtFloat twidth, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("MakeBump", n, tokens, values);
    enter("MakeBump", DlContext::AnyScope, [&] {
        return DlRequest("MakeBump")
            .s(picture)
            .s(texture)
            .s(swrap)
            .s(twrap)
            .s(dlFilterName(filter))
            .f(swidth)
            .f(twidth)
            .withParams(pl);
    });
}

RtVoid RiMakeLatLongEnvironmentV(RtString picture, RtString texture, RtFilterFunc filter, RtFloat swidth, RtFloat twidth, RtInt n,
                                 RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("MakeLatLongEnvironment", n, tokens, values);
    enter("MakeLatLongEnvironment", DlContext::AnyScope, [&] {
        return DlRequest("MakeLatLongEnvironment")
            .s(picture)
            .s(texture)
            .s(dlFilterName(filter))
            .f(swidth)
            .f(twidth)
            .withParams(pl);
    });
}

RtVoid RiMakeCubeFaceEnvironmentV(RtString px, RtString nx, RtString py, RtString ny, RtString pz, RtString nz, RtString texture,
                                  RtFloat fov, RtFilterFunc filter, RtFloat swidth, RtFloat twidth, RtInt n, RtToken tokens[],
                                  RtPointer values[])
{
    const DlParamList pl = params("MakeCubeFaceEnvironment", n, tokens, values);
    enter("MakeCubeFaceEnvironment", DlContext::AnyScope, [&] {
        return DlRequest("MakeCubeFaceEnvironment")
            .s(px)
            .s(nx)
            .s(py)
            .s(ny)
            .s(pz)
            .s(nz)
            .s(texture)
            .f(fov)
            .s(dlFilterName(filter))
            .f(swidth)
            .f(twidth)
            .withParams(pl);
    });
}

RtVoid RiMakeShadowV(RtString picture, RtString texture, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("MakeShadow", n, tokens, values);
    enter("MakeShadow", DlContext::AnyScope, [&] { return DlRequest("MakeShadow").s(picture).s(texture).withParams(pl); });
}

RtVoid RiMakeBrickMapV(RtInt nptc, RtString* ptcnames, RtString bkmname, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("MakeBrickMap", n, tokens, values);
    enter("MakeBrickMap", DlContext::AnyScope,
          [&] { return DlRequest("MakeBrickMap").sa(ptcnames, nptc).s(bkmname).withParams(pl); });
}

RtVoid RiReadArchiveV(RtToken name, RtArchiveCallback, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("ReadArchive", n, tokens, values);
    DlContext* c = enter("ReadArchive", DlContext::AnyScope, [&] { return DlRequest("ReadArchive").s(name).withParams(pl); });
    // In a RIB file the request stays a reference; a render reads the archive.
    if (c && c->renderer())
        DlRibReader::readFile(str(name), c->renderer()->options().archivePath);
}

RtVoid RiReadArchive(RtToken name, RtArchiveCallback callback, ...)
{
    DL_VARARGS(callback, RiReadArchiveV(name, callback, va.n(), va.t(), va.v()));
}

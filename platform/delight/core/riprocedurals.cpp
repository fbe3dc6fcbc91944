// Procedurals, texture making and archives.

#include "ri.h"

#include "cubefaceenvironment.h"
#include "dlapicall.h"
#include "dlcalllog.h"
#include "dlrenderer.h"
#include "dlribreader.h"
#include "dlshadowmap.h"
#include "dlstandard.h"
#include "texturemaker.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <numeric>

using namespace dlapi;

// Turns procedural, texture-making and archive requests into work for the current context. Most
// requests go through enter, which gets a function that builds the request and, for the texture
// makers, a second one that checks the arguments. Files are read or made only when the context has
// a renderer; a context writing RIB just keeps the request. Procedurals are expanded at once, and
// a caller's own function is run even while RIB is being written, since its output is what belongs
// in the file. The free function runs last on both paths, after data has been used.
RtVoid RiProcedural(RtPointer data, RtBound bound, RtProcSubdivFunc subdivfunc, RtProcFreeFunc freefunc)
{
    // Null marks a function of the caller's own, and also a null subdivfunc. The choice of branch
    // and the strings put in the request both depend on it.
    const char* kind = subdivfunc == RiProcDelayedReadArchive ? "DelayedReadArchive"
                       : subdivfunc == RiProcRunProgram       ? "RunProgram"
                       : subdivfunc == RiProcDynamicLoad      ? "DynamicLoad"
                                                              : nullptr;
    // Read before enter is called, because a caller's own function must not reach enter while RIB
    // is being written.
    DlContext* cur = DlContext::current();
    if (!kind && cur && cur->isWritingRib()) {
        // A procedural of the caller's own cannot be named in a file: write what it makes.
        if (DlCallLog::isEnabled())
            DlCallLog::record(DlRequest("Procedural").s("function").fa(bound, 6));
        // The requests this function makes go into the RIB file in place of the procedural.
        // Infinite detail asks for the finest version, as no later call will refine it.
        if (subdivfunc)
            subdivfunc(data, RI_INFINITY);
    } else {
        DlContext* c = enter("Procedural", DlContext::WorldScope, [&] {
            // The built-in procedurals take strings: one for an archive, two otherwise.
            const int nstrings = subdivfunc == RiProcDelayedReadArchive ? 1 : 2;
            // For a caller's own function data has an unknown layout, so no strings are read from
            // it and the placeholder name is used. For a built-in, data must point to as many
            // strings as counted above.
            return DlRequest("Procedural")
                .s(kind ? kind : "function")
                .sa(static_cast<char**>(data), data && kind ? nstrings : 0)
                .fa(bound, 6);
        });
        // A ray tracer needs the whole scene before it renders, so expand at once.
        if (c && c->renderer() && subdivfunc)
            subdivfunc(data, RI_INFINITY);
    }
    // Runs even when enter returned null, so data is released once whatever happened before. With
    // a null freefunc it stays with the caller.
    if (freefunc)
        freefunc(data);
}

// Takes data as an array of strings whose first entry names the archive. The detail argument is
// ignored, so the whole archive is read whatever the size on screen.
RtVoid RiProcDelayedReadArchive(RtPointer data, RtFloat)
{
    char** args = static_cast<char**>(data);
    if (!args || !args[0]) {
        DlContext::report(RIE_MISSINGDATA, RIE_ERROR, "DelayedReadArchive: no archive name");
        return;
    }
    // Without a renderer nothing is read. With one, the archive's requests are played into the
    // scene at the point where the procedural was called, using the renderer's own search path.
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
    // Raised only when the function is run, which RiProcedural does for a renderer; while RIB is
    // written the request keeps its two strings and no error is reported.
    DlContext::report(RIE_UNIMPLEMENT, RIE_ERROR, "DynamicLoad procedurals are not supported");
}

RtVoid RiProcFree(RtPointer) {}

namespace dlapi {

// The checks every texture-making request shares: two file names, a known
// wrap mode (empty when the request has none) and positive filter widths.
bool textureArgumentsFit(const char* name, RtString picture, RtString texture, const std::string& wrap, RtFloat swidth,
                         RtFloat twidth)
{
    // Prefix for the messages below: the name "MakeBump" gives "RiMakeBump: ". Each check returns
    // at its first failure, so one call reports one error at most.
    const std::string request = std::string("Ri") + name + ": ";
    if (str(picture).empty() || str(texture).empty()) {
        DlContext::report(RIE_MISSINGDATA, RIE_ERROR, request + "needs the names of the picture and of the file to make");
        return false;
    }
    if (!wrap.empty() && !TextureMaker::isMode(wrap)) {
        DlContext::report(RIE_BADTOKEN, RIE_ERROR, request + "unknown wrap mode \"" + wrap + "\"");
        return false;
    }
    // Written as a negated test so that NaN fails too: NaN > 0 is false, whereas a test for swidth
    // <= 0 would let it through.
    if (!(swidth > 0 && twidth > 0)) {
        DlContext::report(RIE_RANGE, RIE_ERROR, request + "the filter widths must be positive");
        return false;
    }
    return true;
}

// Makes the file when rendering; a RIB file being written only records the request.
void makeTexture(const char* name, DlContext* c, RtString picture, RtString texture, const TextureMaker::Options& options)
{
    // Keeps the picture from being opened and the texture from being written unless there is a
    // renderer.
    if (!renderer(c))
        return;
    std::string error, warning;
    // A failure reports error and drops any warning; a warning is reported only when the texture
    // was made. Both use the same code and differ in severity.
    if (!TextureMaker::make(str(picture), str(texture), options, error, warning))
        DlContext::report(RIE_NOFILE, RIE_ERROR, std::string("Ri") + name + ": " + error);
    else if (!warning.empty())
        DlContext::report(RIE_NOFILE, RIE_WARNING, std::string("Ri") + name + ": " + warning);
}

// The wrap mode of a texture wrapped alike in s and t; the s mode, with a warning, otherwise.
std::string wrapMode(const char* name, RtToken swrap, RtToken twrap)
{
    // A mismatch does not stop the request: "periodic" in s with "clamp" in t makes a texture
    // periodic both ways and reports a warning.
    if (str(swrap) != str(twrap))
        DlContext::report(RIE_INCAPABLE, RIE_WARNING,
                          std::string("Ri") + name + ": textures wrap alike in s and t; using \"" + str(swrap) + "\"");
    return str(swrap);
}

// MakeTexture and MakeBump: a picture made into a filtered, mip-mapped texture.
void makeWrappedTexture(const char* name, RtString picture, RtString texture, RtToken swrap, RtToken twrap, RtFilterFunc filter,
                        RtFloat swidth, RtFloat twidth, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params(name, n, tokens, values);
    DlContext* c = enter(
        name, DlContext::AnyScope,
        [&] {
            return DlRequest(name)
                .s(picture)
                .s(texture)
                .s(swrap)
                .s(twrap)
                .s(dlFilterName(filter))
                .f(swidth)
                .f(twidth)
                .withParams(pl);
        },
        [&](DlContext*) {
            // Run once for each wrap mode, as the shared check takes only one. The && stops after
            // a first failure, so a missing file name is not reported twice.
            return textureArgumentsFit(name, picture, texture, str(swrap), swidth, twidth) &&
                   textureArgumentsFit(name, picture, texture, str(twrap), swidth, twidth);
        });
    // Leaves before wrapMode, so a refused request does not also give the warning about unequal
    // modes. That warning does appear while RIB is being written.
    if (!c)
        return;
    TextureMaker::Options options;
    options.mode = wrapMode(name, swrap, twrap);
    makeTexture(name, c, picture, texture, options);
}

} // namespace dlapi

RtVoid RiMakeTextureV(RtString picture, RtString texture, RtToken swrap, RtToken twrap, RtFilterFunc filter, RtFloat swidth,
                      RtFloat twidth, RtInt n, RtToken tokens[], RtPointer values[])
{
    // The name serves as the request name and, with "Ri" in front, as the start of the messages,
    // so it must be given without the prefix.
    makeWrappedTexture("MakeTexture", picture, texture, swrap, twrap, filter, swidth, twidth, n, tokens, values);
}

// A bump map is a texture of heights; the shading calls read it as one.
RtVoid RiMakeBumpV(RtString picture, RtString texture, RtToken swrap, RtToken twrap, RtFilterFunc filter, RtFloat swidth,
                   RtFloat twidth, RtInt n, RtToken tokens[], RtPointer values[])
{
    makeWrappedTexture("MakeBump", picture, texture, swrap, twrap, filter, swidth, twidth, n, tokens, values);
}

RtVoid RiMakeLatLongEnvironmentV(RtString picture, RtString texture, RtFilterFunc filter, RtFloat swidth, RtFloat twidth, RtInt n,
                                 RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("MakeLatLongEnvironment", n, tokens, values);
    DlContext* c = enter(
        "MakeLatLongEnvironment", DlContext::AnyScope,
        [&] {
            return DlRequest("MakeLatLongEnvironment")
                .s(picture)
                .s(texture)
                .s(dlFilterName(filter))
                .f(swidth)
                .f(twidth)
                .withParams(pl);
        },
        [&](DlContext*) { return textureArgumentsFit("MakeLatLongEnvironment", picture, texture, "", swidth, twidth); });
    // The request has no wrap arguments, which is why the check above gets an empty mode and the
    // mode is fixed here.
    TextureMaker::Options options;
    options.mode = "periodic"; // longitude wraps around
    options.latLong = true;
    makeTexture("MakeLatLongEnvironment", c, picture, texture, options);
}

RtVoid RiMakeCubeFaceEnvironmentV(RtString px, RtString nx, RtString py, RtString ny, RtString pz, RtString nz, RtString texture,
                                  RtFloat fov, RtFilterFunc filter, RtFloat swidth, RtFloat twidth, RtInt n, RtToken tokens[],
                                  RtPointer values[])
{
    const DlParamList pl = params("MakeCubeFaceEnvironment", n, tokens, values);
    // The order is positive then negative for x, y and z. makeCubeFace receives the array in this
    // order, so the two must be changed together.
    const std::array<std::string, 6> faces = {str(px), str(nx), str(py), str(ny), str(pz), str(nz)};
    DlContext* c = enter(
        "MakeCubeFaceEnvironment", DlContext::AnyScope,
        [&] {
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
        },
        [&](DlContext*) {
            if (std::any_of(faces.begin(), faces.end(), [](const std::string& face) { return face.empty(); })) {
                DlContext::report(RIE_MISSINGDATA, RIE_ERROR, "RiMakeCubeFaceEnvironment: needs the names of all six faces");
                return false;
            }
            // Six views of 90 degrees just meet at the cube's edges: half of 90 is 45, whose
            // tangent is 1, the edge of the face. A narrower view leaves gaps, and at 180 the
            // tangent has no finite value.
            if (!CubeFaceEnvironment::coversSphere(fov)) {
                DlContext::report(RIE_RANGE, RIE_ERROR,
                                  "RiMakeCubeFaceEnvironment: the field of view must be at least 90 and under 180 degrees");
                return false;
            }
            // All six face names are known to be filled by now, so px stands for them; what this
            // still tests is the texture name and the filter widths.
            return textureArgumentsFit("MakeCubeFaceEnvironment", px, texture, "", swidth, twidth);
        });
    if (!renderer(c))
        return;
    TextureMaker::Options options;
    options.mode = "periodic"; // longitude wraps around
    std::string error;
    if (!TextureMaker::makeCubeFace(faces, str(texture), fov, options, error))
        DlContext::report(RIE_NOFILE, RIE_ERROR, "RiMakeCubeFaceEnvironment: " + error);
}

RtVoid RiMakeShadowV(RtString picture, RtString texture, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("MakeShadow", n, tokens, values);
    // The request has no filter, so widths of 1 are passed just to satisfy the shared check.
    DlContext* c = enter(
        "MakeShadow", DlContext::AnyScope, [&] { return DlRequest("MakeShadow").s(picture).s(texture).withParams(pl); },
        [&](DlContext*) { return textureArgumentsFit("MakeShadow", picture, texture, "", 1, 1); });
    if (!renderer(c))
        return;
    // A depth file already holds the depths and the camera that saw them, as a shadow map does.
    std::string error;
    // Reading and writing share one error string. The write is tried only when a map was read, so
    // the message belongs to the step that failed.
    const auto map = DlShadowMap::read(str(picture), &error);
    if (!map || !map->write(str(texture), &error))
        DlContext::report(RIE_NOFILE, RIE_ERROR, "RiMakeShadow: " + error);
}

RtVoid RiMakeBrickMapV(RtInt nptc, RtString* ptcnames, RtString bkmname, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("MakeBrickMap", n, tokens, values);
    enter("MakeBrickMap", DlContext::AnyScope,
          [&] { return DlRequest("MakeBrickMap").sa(ptcnames, nptc).s(bkmname).withParams(pl); });
}

// The callback has no name because it is not used; archives are read without calling it.
RtVoid RiReadArchiveV(RtToken name, RtArchiveCallback, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("ReadArchive", n, tokens, values);
    DlContext* c = enter("ReadArchive", DlContext::AnyScope, [&] { return DlRequest("ReadArchive").s(name).withParams(pl); });
    // In a RIB file the request stays a reference; a render reads the archive.
    if (c && c->renderer())
        DlRibReader::readFile(str(name), c->renderer()->options().archivePath);
}

// Collects the token and value pairs that follow callback, the last named parameter, and passes
// them to the vector form, which does the work.
RtVoid RiReadArchive(RtToken name, RtArchiveCallback callback, ...)
{
    DL_VARARGS(callback, RiReadArchiveV(name, callback, va.n(), va.t(), va.v()));
}

// Frame options: image, camera, sampling, displays and renderer options.

#include "ri.h"

#include "dlapicall.h"
#include "dlrenderer.h"
#include "dlstandard.h"

#include <cstdarg>
#include <numeric>

using namespace dlapi;

RtVoid RiFormat(RtInt xres, RtInt yres, RtFloat aspect)
{
    DlContext* c = enter("Format", DlContext::OptionScope, [&] { return DlRequest("Format").i(xres).i(yres).f(aspect); });
    if (!c)
        return;
    // The upper bound keeps a mistyped resolution from asking for tens of gigabytes.
    constexpr int kMaxResolution = 32768;
    // Both sides are checked before anything is stored, so a refused call leaves the earlier
    // resolution and pixel aspect in place. Sizes from 1 to 32768 pass, both ends included.
    if (xres <= 0 || yres <= 0 || xres > kMaxResolution || yres > kMaxResolution) {
        DlContext::report(RIE_RANGE, RIE_ERROR, "RiFormat: resolution must be between 1 and 32768");
        return;
    }
    // The renderer may be absent even when the context is valid, so the options are touched only
    // inside this test. The other option calls follow the same pattern.
    if (DlRenderer* r = renderer(c)) {
        r->options().xres = xres;
        r->options().yres = yres;
        // An aspect of zero or below falls back to square pixels instead of failing the whole
        // call.
        r->options().pixelAspect = aspect > 0 ? aspect : 1.0f;
    }
}

RtVoid RiFrameAspectRatio(RtFloat aspect)
{
    DlContext* c = enter("FrameAspectRatio", DlContext::OptionScope, [&] { return DlRequest("FrameAspectRatio").f(aspect); });
    if (DlRenderer* r = renderer(c))
        r->options().frameAspect = aspect;
}

RtVoid RiScreenWindow(RtFloat left, RtFloat right, RtFloat bottom, RtFloat top)
{
    DlContext* c = enter("ScreenWindow", DlContext::OptionScope,
                         [&] { return DlRequest("ScreenWindow").f(left).f(right).f(bottom).f(top); });
    if (DlRenderer* r = renderer(c)) {
        // The array order is left, right, bottom, top, the same as that of the arguments.
        const float w[4] = {left, right, bottom, top};
        std::copy(w, w + 4, r->options().screenWindow);
        // Records that the window was set explicitly, which its four numbers alone could not show.
        r->options().screenWindowSet = true;
    }
}

RtVoid RiCropWindow(RtFloat xmin, RtFloat xmax, RtFloat ymin, RtFloat ymax)
{
    DlContext* c =
        enter("CropWindow", DlContext::OptionScope, [&] { return DlRequest("CropWindow").f(xmin).f(xmax).f(ymin).f(ymax); });
    if (!c)
        return;
    // The condition is written as a negated whole so that a NaN, for which every comparison is
    // false, is refused as well. A window of 0.25 to 0.75 passes, one of 0.6 to 0.4 does not, and
    // equal bounds are accepted.
    if (!(xmin >= 0 && xmin <= xmax && xmax <= 1 && ymin >= 0 && ymin <= ymax && ymax <= 1)) {
        DlContext::report(RIE_RANGE, RIE_ERROR, "RiCropWindow: window outside 0..1");
        return;
    }
    if (DlRenderer* r = renderer(c)) {
        const float w[4] = {xmin, xmax, ymin, ymax};
        std::copy(w, w + 4, r->options().crop);
    }
}

RtVoid RiProjectionV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("Projection", n, tokens, values);
    DlContext* c = enter("Projection", DlContext::OptionScope, [&] { return DlRequest("Projection").s(name).withParams(pl); });
    if (DlRenderer* r = renderer(c)) {
        const std::string type = str(name);
        // Set before the name is checked, so an unknown projection turns perspective off and is
        // handled like an orthographic one, with a warning.
        r->options().perspective = type == "perspective";
        // A perspective call without "fov" sets 90 degrees; it does not keep the angle of an
        // earlier call.
        if (type == "perspective")
            r->options().fov = pl.getFloat("fov", 90.0f);
        else if (type != "orthographic")
            DlContext::report(RIE_BADTOKEN, RIE_WARNING, "RiProjection: unknown projection \"" + type + "\"");
    }
}

RtVoid RiProjection(RtToken name, ...)
{
    DL_VARARGS(name, RiProjectionV(name, va.n(), va.t(), va.v()));
}

RtVoid RiClipping(RtFloat nearplane, RtFloat farplane)
{
    DlContext* c = enter("Clipping", DlContext::OptionScope, [&] { return DlRequest("Clipping").f(nearplane).f(farplane); });
    if (DlRenderer* r = renderer(c)) {
        r->options().nearClip = nearplane;
        r->options().farClip = farplane;
    }
}

RtVoid RiDepthOfField(RtFloat fstop, RtFloat focallength, RtFloat focaldistance)
{
    // The last argument of enter is a check that can refuse the call by returning false. It has to
    // report the reason itself, as the code after enter says nothing more.
    DlContext* c = enter(
        "DepthOfField", DlContext::OptionScope,
        [&] { return DlRequest("DepthOfField").f(fstop).f(focallength).f(focaldistance); },
        [&](DlContext*) {
            // An f-stop of RI_INFINITY means a pinhole camera, for which the other two values do
            // not matter and are not tested. An f-stop of 2.8 with a focal length of 0 is refused,
            // while RI_INFINITY with the same 0 is accepted.
            if (fstop < RI_INFINITY && !(fstop > 0 && focallength > 0 && focaldistance > 0)) {
                DlContext::report(RIE_RANGE, RIE_ERROR,
                                  "RiDepthOfField: f-stop, focal length and focal distance must be positive");
                return false;
            }
            return true;
        });
    if (DlRenderer* r = renderer(c)) {
        r->options().fStop = fstop;
        r->options().focalLength = focallength;
        r->options().focalDistance = focaldistance;
    }
}

RtVoid RiShutter(RtFloat opentime, RtFloat closetime)
{
    DlContext* c = enter(
        "Shutter", DlContext::OptionScope, [&] { return DlRequest("Shutter").f(opentime).f(closetime); },
        [&](DlContext*) {
            // Equal times are valid and describe an instant without motion blur. The negated
            // comparison also refuses NaN.
            if (!(closetime >= opentime)) {
                DlContext::report(RIE_RANGE, RIE_ERROR, "RiShutter: the shutter cannot close before it opens");
                return false;
            }
            return true;
        });
    if (DlRenderer* r = renderer(c)) {
        r->options().shutterOpen = opentime;
        r->options().shutterClose = closetime;
    }
}

RtVoid RiPixelVariance(RtFloat variance)
{
    // The value is only passed on with the request; no renderer option depends on it here.
    enter("PixelVariance", DlContext::OptionScope, [&] { return DlRequest("PixelVariance").f(variance); });
}

RtVoid RiPixelSamples(RtFloat xsamples, RtFloat ysamples)
{
    DlContext* c =
        enter("PixelSamples", DlContext::OptionScope, [&] { return DlRequest("PixelSamples").f(xsamples).f(ysamples); });
    if (DlRenderer* r = renderer(c)) {
        // Each direction keeps at least one sample, so 0.5 or a negative number becomes 1. The
        // values are adjusted without a message.
        r->options().xSamples = std::max(1.0f, xsamples);
        r->options().ySamples = std::max(1.0f, ysamples);
    }
}

RtVoid RiPixelFilter(RtFilterFunc filter, RtFloat xwidth, RtFloat ywidth)
{
    // The request needs text, so the filter function is written by its name, while the renderer
    // options below keep the function pointer itself.
    DlContext* c = enter("PixelFilter", DlContext::OptionScope,
                         [&] { return DlRequest("PixelFilter").s(dlFilterName(filter)).f(xwidth).f(ywidth); });
    if (!c)
        return;
    // A refused call leaves the earlier filter and both of its widths unchanged.
    if (!filter || xwidth <= 0 || ywidth <= 0) {
        DlContext::report(RIE_RANGE, RIE_ERROR, "RiPixelFilter: needs a filter and positive widths");
        return;
    }
    if (DlRenderer* r = renderer(c)) {
        r->options().filter = filter;
        r->options().filterWidth[0] = xwidth;
        r->options().filterWidth[1] = ywidth;
    }
}

RtVoid RiExposure(RtFloat gain, RtFloat gamma)
{
    DlContext* c = enter("Exposure", DlContext::OptionScope, [&] { return DlRequest("Exposure").f(gain).f(gamma); });
    if (!c)
        return;
    // Exposure raises the scaled colour to the power 1 / gamma, so zero has no meaning. The gain
    // is not limited.
    if (gamma <= 0) {
        DlContext::report(RIE_RANGE, RIE_ERROR, "RiExposure: gamma must be positive");
        return;
    }
    if (DlRenderer* r = renderer(c)) {
        r->options().gain = gain;
        r->options().gamma = gamma;
    }
}

RtVoid RiImagerV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    namedCall("Imager", name, n, tokens, values, DlContext::OptionScope, [&](DlRenderer* r, const DlParamList& pl) {
        const std::string shader = str(name);
        // This has to come first: the test for the background below reads o.imager, which tells
        // whether a compiled imager is there after this call.
        r->imager(shader, pl);
        // The built-in background stands in where no compiled imager runs.
        DlOptions& o = r->options();
        // Only the end of the name is compared, so a path such as "shaders/background" matches as
        // well. The length test comes before compare because the subtraction would wrap around for
        // a name shorter than 10 characters.
        const bool background = !o.imager && shader.size() >= 10 && shader.compare(shader.size() - 10, 10, "background") == 0;
        // Reads the colour straight into the options and also tells whether one was given, which
        // is needed two lines further down.
        const bool haveColor = pl.getFloats("bgcolor", o.background, 3);
        o.backgroundTexture = background ? pl.getString("texturename") : std::string();
        // Without a colour or a texture there is nothing to show, so the background stays off.
        // Every imager call sets this anew, so a different imager switches off an earlier
        // background.
        o.haveBackground = background && (haveColor || !o.backgroundTexture.empty());
    });
}

RtVoid RiImager(RtToken name, ...)
{
    DL_VARARGS(name, RiImagerV(name, va.n(), va.t(), va.v()));
}

RtVoid RiQuantize(RtToken type, RtInt one, RtInt qmin, RtInt qmax, RtFloat ampl)
{
    // The quantisation values go out with the request and change no renderer option.
    enter("Quantize", DlContext::OptionScope, [&] { return DlRequest("Quantize").s(type).i(one).i(qmin).i(qmax).f(ampl); });
}

RtVoid RiDisplayV(RtToken name, RtToken type, RtToken mode, RtInt n, RtToken tokens[], RtPointer values[])
{
    const DlParamList pl = params("Display", n, tokens, values);
    DlContext* c =
        enter("Display", DlContext::OptionScope, [&] { return DlRequest("Display").s(name).s(type).s(mode).withParams(pl); });
    DlRenderer* r = renderer(c);
    if (!r)
        return;
    // The '+' stays part of the stored name. Displays "a" and "+b" give a list of two, and a later
    // "c" leaves only itself. The test of the name must come before the request is moved into the
    // list.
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
    DlContext* c = enter("Hider", DlContext::OptionScope, [&] { return DlRequest("Hider").s(type).withParams(pl); });
    DlRenderer* r = renderer(c);
    // Only the "depthfilter" parameter matters to the renderer here. The hider type is not
    // examined, and a call without that parameter changes nothing.
    if (!r || !pl.find("depthfilter"))
        return;
    const std::string filter = pl.getString("depthfilter");
    // A known name is written straight into the options, and true ends the call.
    if (DlOptions::depthFilterNamed(filter, r->options().depthFilter))
        return;
    DlContext::report(RIE_BADTOKEN, RIE_WARNING,
                      "RiHider: unknown \"depthfilter\" \"" + filter + "\" (min, max, average or midpoint), keeping \"min\"");
    // An unknown name ends in Min whatever an earlier call had chosen.
    r->options().depthFilter = DlOptions::DepthFilter::Min;
}

RtVoid RiHider(RtToken type, ...)
{
    DL_VARARGS(type, RiHiderV(type, va.n(), va.t(), va.v()));
}

RtVoid RiColorSamples(RtInt n, RtFloat nRGB[], RtFloat RGBn[])
{
    // The two matrices convert between n colour samples and RGB, so each has 3 * n entries: 4
    // samples need 12 floats in both arrays.
    enter("ColorSamples", DlContext::OptionScope, [&] { return DlRequest("ColorSamples").fa(nRGB, 3 * n).fa(RGBn, 3 * n); });
}

RtVoid RiRelativeDetail(RtFloat relativedetail)
{
    DlContext* c = enter(
        "RelativeDetail", DlContext::OptionScope, [&] { return DlRequest("RelativeDetail").f(relativedetail); },
        [&](DlContext*) {
            // Zero is allowed; a negative scale or a NaN is refused before it can reach the
            // options.
            if (!(relativedetail >= 0)) {
                DlContext::report(RIE_RANGE, RIE_ERROR, "RiRelativeDetail: the scale cannot be negative");
                return false;
            }
            return true;
        });
    if (DlRenderer* r = renderer(c))
        r->options().relativeDetail = relativedetail;
}

RtVoid RiOptionV(RtToken name, RtInt n, RtToken tokens[], RtPointer values[])
{
    // Options are not interpreted here: the name and the parsed parameters go to the renderer,
    // which sorts them.
    namedCall(
        "Option", name, n, tokens, values, DlContext::OptionScope,
        [&](DlRenderer* r, const DlParamList& pl) { r->option(str(name), pl); }, name);
}

RtVoid RiOption(RtToken name, ...)
{
    DL_VARARGS(name, RiOptionV(name, va.n(), va.t(), va.v()));
}

// The standard tokens, basis matrices, pixel filters and error handlers.

#include "ri.h"

#include "dlstandard.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

// Provides the constants and small functions that scenes refer to by token, name or address. The
// filters weigh a sample by its offset from the pixel centre and multiply a term for x by one for
// y, except the Bessel filter, which works on the distance. The lookups at the end translate
// filters to names and back, and basis names to matrices and steps, so a name found in a scene
// leads to the same function or matrix a direct caller would pass.
RtToken RI_FRAMEBUFFER = (RtToken) "framebuffer", RI_FILE = (RtToken) "file", RI_RGB = (RtToken) "rgb",
        RI_RGBA = (RtToken) "rgba", RI_RGBZ = (RtToken) "rgbz", RI_RGBAZ = (RtToken) "rgbaz", RI_A = (RtToken) "a",
        RI_Z = (RtToken) "z", RI_AZ = (RtToken) "az", RI_PERSPECTIVE = (RtToken) "perspective",
        RI_ORTHOGRAPHIC = (RtToken) "orthographic", RI_HIDDEN = (RtToken) "hidden", RI_PAINT = (RtToken) "paint",
        RI_CONSTANT = (RtToken) "constant", RI_SMOOTH = (RtToken) "smooth", RI_FLATNESS = (RtToken) "flatness",
        RI_FOV = (RtToken) "fov", RI_AMBIENTLIGHT = (RtToken) "ambientlight", RI_POINTLIGHT = (RtToken) "pointlight",
        RI_DISTANTLIGHT = (RtToken) "distantlight", RI_SPOTLIGHT = (RtToken) "spotlight", RI_INTENSITY = (RtToken) "intensity",
        RI_LIGHTCOLOR = (RtToken) "lightcolor", RI_FROM = (RtToken) "from", RI_TO = (RtToken) "to",
        RI_CONEANGLE = (RtToken) "coneangle", RI_CONEDELTAANGLE = (RtToken) "conedeltaangle",
        RI_BEAMDISTRIBUTION = (RtToken) "beamdistribution", RI_MATTE = (RtToken) "matte", RI_METAL = (RtToken) "metal",
        RI_SHINYMETAL = (RtToken) "shinymetal", RI_PLASTIC = (RtToken) "plastic", RI_PAINTEDPLASTIC = (RtToken) "paintedplastic",
        RI_KA = (RtToken) "Ka", RI_KD = (RtToken) "Kd", RI_KS = (RtToken) "Ks", RI_ROUGHNESS = (RtToken) "roughness",
        RI_KR = (RtToken) "Kr", RI_TEXTURENAME = (RtToken) "texturename", RI_SPECULARCOLOR = (RtToken) "specularcolor",
        RI_DEPTHCUE = (RtToken) "depthcue", RI_FOG = (RtToken) "fog", RI_BUMPY = (RtToken) "bumpy",
        RI_MINDISTANCE = (RtToken) "mindistance", RI_MAXDISTANCE = (RtToken) "maxdistance",
        RI_BACKGROUND = (RtToken) "background", RI_DISTANCE = (RtToken) "distance", RI_AMPLITUDE = (RtToken) "amplitude",
        RI_INSIDE = (RtToken) "inside", RI_OUTSIDE = (RtToken) "outside", RI_LH = (RtToken) "lh", RI_RH = (RtToken) "rh",
        RI_P = (RtToken) "P", RI_PZ = (RtToken) "Pz", RI_PW = (RtToken) "Pw", RI_N = (RtToken) "N", RI_NP = (RtToken) "Np",
        RI_CS = (RtToken) "Cs", RI_OS = (RtToken) "Os", RI_S = (RtToken) "s", RI_T = (RtToken) "t", RI_ST = (RtToken) "st",
        RI_BILINEAR = (RtToken) "bilinear", RI_BICUBIC = (RtToken) "bicubic", RI_LINEAR = (RtToken) "linear",
        RI_CUBIC = (RtToken) "cubic", RI_PRIMITIVE = (RtToken) "primitive", RI_INTERSECTION = (RtToken) "intersection",
        RI_UNION = (RtToken) "union", RI_DIFFERENCE = (RtToken) "difference", RI_PERIODIC = (RtToken) "periodic",
        RI_NONPERIODIC = (RtToken) "nonperiodic", RI_CLAMP = (RtToken) "clamp", RI_BLACK = (RtToken) "black",
        RI_IGNORE = (RtToken) "ignore", RI_PRINT = (RtToken) "print", RI_ABORT = (RtToken) "abort",
        RI_HANDLER = (RtToken) "handler", RI_ORIGIN = (RtToken) "origin", RI_IDENTIFIER = (RtToken) "identifier",
        RI_NAME = (RtToken) "name", RI_WIDTH = (RtToken) "width", RI_CONSTANTWIDTH = (RtToken) "constantwidth",
        RI_CATMULLCLARK = (RtToken) "catmull-clark", RI_SHADOWNAME = (RtToken) "shadowname", RI_WORLD = (RtToken) "world",
        RI_CAMERA = (RtToken) "camera", RI_OBJECT = (RtToken) "object", RI_SHADER = (RtToken) "shader",
        RI_SCREEN = (RtToken) "screen", RI_RASTER = (RtToken) "raster", RI_NDC = (RtToken) "NDC";

// In these matrices the rows stand for t cubed, t squared, t and 1, and the columns for the four
// control values. At t = 0 only the last row counts, here 1 0 0 0, so the curve starts at the
// first point; at t = 1 the columns sum to 0 0 0 1, the last point.
RtBasis RiBezierBasis = {{-1, 3, -3, 1}, {3, -6, 3, 0}, {-3, 3, 0, 0}, {1, 0, 0, 0}};
// The float literals matter, since 1 / 6 in integers is 0. At t = 0 the weights are 1/6, 4/6, 1/6
// and 0, so the curve passes near its points and not through them.
RtBasis RiBSplineBasis = {{-1.0f / 6, 3.0f / 6, -3.0f / 6, 1.0f / 6},
                          {3.0f / 6, -6.0f / 6, 3.0f / 6, 0},
                          {-3.0f / 6, 0, 3.0f / 6, 0},
                          {1.0f / 6, 4.0f / 6, 1.0f / 6, 0}};
// Runs from the second point at t = 0 to the third at t = 1; the outer two only shape the slope.
RtBasis RiCatmullRomBasis = {{-0.5f, 1.5f, -1.5f, 0.5f}, {1, -2.5f, 2, -0.5f}, {-0.5f, 0, 0.5f, 0}, {0, 1, 0, 0}};
// The control values alternate: point, tangent, point, tangent.
RtBasis RiHermiteBasis = {{2, 1, -2, 1}, {-3, -2, 3, -1}, {0, 1, 0, 0}, {1, 0, 0, 0}};
RtBasis RiPowerBasis = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

// The edges count as inside: with a width of 2, an offset of 1 gives 1 and 1.01 gives 0.
RtFloat RiBoxFilter(RtFloat x, RtFloat y, RtFloat xwidth, RtFloat ywidth)
{
    return std::fabs(x) <= xwidth * 0.5f && std::fabs(y) <= ywidth * 0.5f ? 1.0f : 0.0f;
}

// Falls in a straight line from 1 at the centre to 0 at half the width: with a width of 2, an
// offset of 0.5 gives 0.5. The widths are divisors and must not be zero.
RtFloat RiTriangleFilter(RtFloat x, RtFloat y, RtFloat xwidth, RtFloat ywidth)
{
    const float hx = xwidth * 0.5f, hy = ywidth * 0.5f;
    return std::max(0.0f, (hx - std::fabs(x)) / hx) * std::max(0.0f, (hy - std::fabs(y)) / hy);
}

namespace {
// Two cubic pieces that are both 0 at 1, so they join without a step. The outer one is negative,
// -0.0625 at 1.5, which sharpens the picture.
float catmullRom1(float x)
{
    x = std::fabs(x);
    if (x < 1)
        return 1.5f * x * x * x - 2.5f * x * x + 1;
    if (x < 2)
        return -0.5f * x * x * x + 2.5f * x * x - 4 * x + 2;
    return 0;
}

// With both parameters at 1/3 the centre weighs 8/9, not 1. The two pieces meet at 1/18 for x = 1,
// and the outer one reaches 0 at x = 2.
float mitchell1(float x)
{
    const float B = 1.0f / 3, C = 1.0f / 3;
    x = std::fabs(x);
    if (x < 1)
        return ((12 - 9 * B - 6 * C) * x * x * x + (-18 + 12 * B + 6 * C) * x * x + (6 - 2 * B)) / 6;
    if (x < 2)
        return ((-B - 6 * C) * x * x * x + (6 * B + 30 * C) * x * x + (-12 * B - 48 * C) * x + (8 * B + 24 * C)) / 6;
    return 0;
}

float sinc1(float x)
{
    x = std::fabs(x) * float(M_PI);
    // Near zero the quotient would be 0 / 0, so its limit of 1 is returned.
    return x < 1e-6f ? 1.0f : std::sin(x) / x;
}
} // namespace

// The widths are ignored: the curve always reaches two units each way, so a width of 4 covers it
// exactly.
RtFloat RiCatmullRomFilter(RtFloat x, RtFloat y, RtFloat, RtFloat)
{
    return catmullRom1(x) * catmullRom1(y);
}

RtFloat RiBesselFilter(RtFloat x, RtFloat y, RtFloat xwidth, RtFloat ywidth)
{
    // Jinc: 2 J1(pi r) / (pi r), windowed to the filter's ellipse.
    const float nx = x / (xwidth * 0.5f), ny = y / (ywidth * 0.5f);
    const float r2 = nx * nx + ny * ny;
    // Cuts the corners off the filter's rectangle: with widths of 4, the offset 1.5, 1.5 gives
    // 1.125 and so 0.
    if (r2 > 1)
        return 0;
    // Uses the plain distance, while the window uses the scaled one. The width thus moves the end
    // of the filter but not the spacing of its rings.
    const float r = std::sqrt(x * x + y * y) * float(M_PI);
    const float jinc = r < 1e-6f ? 1.0f : 2.0f * float(j1(r)) / r;
    return jinc * std::cos(std::sqrt(r2) * float(M_PI) * 0.5f);
}

RtFloat RiGaussianFilter(RtFloat x, RtFloat y, RtFloat xwidth, RtFloat ywidth)
{
    const float nx = 2 * x / xwidth, ny = 2 * y / ywidth;
    // Not cut off at the width: at the middle of an edge the weight is still exp(-2), about 0.135.
    return std::exp(-2.0f * (nx * nx + ny * ny));
}

RtFloat RiSincFilter(RtFloat x, RtFloat y, RtFloat xwidth, RtFloat ywidth)
{
    // Lanczos-windowed so that the filter ends at its width.
    const float hx = xwidth * 0.5f, hy = ywidth * 0.5f;
    // Needed because the product does not stay at 0 beyond the window's end, where further lobes
    // would begin.
    if (std::fabs(x) > hx || std::fabs(y) > hy)
        return 0;
    return sinc1(x) * sinc1(x / hx) * sinc1(y) * sinc1(y / hy);
}

RtFloat RiMitchellFilter(RtFloat x, RtFloat y, RtFloat xwidth, RtFloat ywidth)
{
    // Maps half the width to 2, where mitchell1 ends: with a width of 8, an offset of 4 becomes 2
    // and gives 0.
    return mitchell1(4 * x / xwidth) * mitchell1(4 * y / ywidth);
}

RtVoid RiErrorIgnore(RtInt, RtInt, char*) {}

RtVoid RiErrorPrint(RtInt code, RtInt severity, char* message)
{
    std::fprintf(stderr, "renderer message #%d (severity %d): %s\n", code, severity, message ? message : "");
}

// Prints before exiting so the reason is seen. Anything below RIE_ERROR, such as a warning,
// returns to the caller.
RtVoid RiErrorAbort(RtInt code, RtInt severity, char* message)
{
    RiErrorPrint(code, severity, message);
    if (severity >= RIE_ERROR)
        std::exit(1);
}

namespace {
struct FilterName {
    const char* name;
    RtFilterFunc filter;
};
const FilterName kFilterNames[] = {
    {"box", RiBoxFilter},          {"triangle", RiTriangleFilter}, {"catmull-rom", RiCatmullRomFilter},
    {"bessel", RiBesselFilter},    {"gaussian", RiGaussianFilter}, {"sinc", RiSincFilter},
    {"mitchell", RiMitchellFilter}};
} // namespace

// A function not in the table, null included, becomes "unknown", which dlFilterByName turns into
// null. A caller's own filter is therefore lost on the way through a name.
const char* dlFilterName(RtFilterFunc filter)
{
    for (const auto& f : kFilterNames)
        if (f.filter == filter)
            return f.name;
    return "unknown";
}

RtFilterFunc dlFilterByName(const std::string& name)
{
    for (const auto& f : kFilterNames)
        if (name == f.name)
            return f.filter;
    return nullptr;
}

// Writes step only when the name is found, so callers must test the result before using it. The
// match is exact, including case.
const RtBasis* dlBasisByName(const std::string& name, int* step)
{
    struct BasisName {
        const char* name;
        RtBasis* basis;
        int step;
    };
    static const BasisName names[] = {{"bezier", &RiBezierBasis, RI_BEZIERSTEP},
                                      {"b-spline", &RiBSplineBasis, RI_BSPLINESTEP},
                                      {"catmull-rom", &RiCatmullRomBasis, RI_CATMULLROMSTEP},
                                      {"hermite", &RiHermiteBasis, RI_HERMITESTEP},
                                      {"power", &RiPowerBasis, RI_POWERSTEP}};
    for (const auto& b : names)
        if (name == b.name) {
            *step = b.step;
            return b.basis;
        }
    return nullptr;
}

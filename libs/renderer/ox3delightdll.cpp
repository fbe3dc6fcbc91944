/*
 * Drives the 3Delight renderer by passing Di calls to the RenderMan interface and DSlo calls to
 * its shader query library. Scene state lives in the renderer's current context, so the order of
 * calls matters: DiBegin opens a context before other scene calls, and begin and end calls must
 * nest. Methods ending in V take n tokens with n matching value pointers. Work done here is
 * limited to choosing pixel filters, preparing shader names, turning a crop window into fractions
 * and translating shader types into this program's own values and texts.
 */
#include "ox3delightdll.h"

#include "oxrenderhandler.h"
#include "ri.h"
#include "slo.h"

#include <algorithm>

// These hold the renderer's own filter functions, so a value taken from here can go straight into
// DiPixelFilter or the texture calls.
OxDiFilterFunc DiBoxFilter = RiBoxFilter;
OxDiFilterFunc DiTriangleFilter = RiTriangleFilter;
OxDiFilterFunc DiCatmullRomFilter = RiCatmullRomFilter;
OxDiFilterFunc DiBesselFilter = RiBesselFilter;
OxDiFilterFunc DiGaussianFilter = RiGaussianFilter;
OxDiFilterFunc DiSincFilter = RiSincFilter;
OxDiFilterFunc DiMitchellFilter = RiMitchellFilter;
OxDiFilterFunc DiBlackmanHarrisFilter = RiSincFilter;

Ox3DelightDll::Ox3DelightDll() = default;
Ox3DelightDll::~Ox3DelightDll() = default;

OxDiFilterFunc Ox3DelightDll::getPixelFilterFunction(int index) const
{
    // An index outside 0 to 3, negative ones included, falls back to sinc. The Bessel, Mitchell
    // and Blackman-Harris pointers have no index here.
    switch (index) {
    case 0:
        return DiBoxFilter;
    case 1:
        return DiTriangleFilter;
    case 2:
        return DiCatmullRomFilter;
    case 3:
        return DiGaussianFilter;
    default:
        return DiSincFilter;
    }
}

QByteArray Ox3DelightDll::shaderName(const char* name, const char* emptyName) const
{
    // A null name is treated as empty. The fallback replaces it only where the caller gives one,
    // and it passes through processShaderName like a given name.
    QString text = QString::fromLocal8Bit(name ? name : "");
    if (text.isEmpty() && emptyName)
        text = QString::fromLatin1(emptyName);
    return processShaderName(text).toLocal8Bit();
}

void Ox3DelightDll::DiWorldBegin()
{
    // Options such as format, display and projection must be set before this call; the world block
    // then holds lights and geometry.
    RiWorldBegin();
}

void Ox3DelightDll::DiWorldEnd()
{
    RiWorldEnd();
}

void* Ox3DelightDll::DiGetContext()
{
    // The handle can be kept and given to DiContext later, to switch between several open renders.
    return RiGetContext();
}

void Ox3DelightDll::DiContext(void* context)
{
    RiContext(context);
}

void Ox3DelightDll::DiAttributeBegin()
{
    RiAttributeBegin();
}

void Ox3DelightDll::DiAttributeEnd()
{
    RiAttributeEnd();
}

void Ox3DelightDll::DiTransformBegin()
{
    // This pair saves and restores the transform alone, while the attribute pair above covers the
    // attributes and the transform.
    RiTransformBegin();
}

void Ox3DelightDll::DiTransformEnd()
{
    RiTransformEnd();
}

void Ox3DelightDll::DiSolidBegin(char* operation)
{
    RiSolidBegin(operation);
}

void Ox3DelightDll::DiSolidEnd()
{
    RiSolidEnd();
}

void Ox3DelightDll::DiMotionBeginV(int n, float times[])
{
    // The block must then hold one call of the same kind for each time: times 0 and 1 need two
    // DiTranslate calls, for example.
    RiMotionBeginV(n, times);
}

void Ox3DelightDll::DiMotionEnd()
{
    RiMotionEnd();
}

char* Ox3DelightDll::DiDeclare(char* name, char* declaration)
{
    // Gives a token its type for later parameter lists, so it must come before the token's first
    // use.
    return RiDeclare(name, declaration);
}

void Ox3DelightDll::DiImagerV(char* name, int n, char* tokens[], void* params[])
{
    RiImagerV(name, n, tokens, params);
}

void Ox3DelightDll::DiScreenWindow(float left, float right, float bottom, float top)
{
    RiScreenWindow(left, right, bottom, top);
}

void Ox3DelightDll::DiAttributeV(char* name, int n, char* tokens[], void* params[])
{
    RiAttributeV(name, n, tokens, params);
}

void Ox3DelightDll::DiBound(float bound[6])
{
    // The six numbers are the minimum and maximum in x, then in y, then in z.
    RiBound(bound);
}

void Ox3DelightDll::DiColor(float* color)
{
    // Reads three floats, unless DiColorSamples has set another number of samples.
    RiColor(color);
}

void Ox3DelightDll::DiDetail(float bound[6])
{
    RiDetail(bound);
}

void Ox3DelightDll::DiDetailRange(float minVisible, float lowerTransition, float upperTransition, float maxVisible)
{
    // Detail is the size on screen of the box given to DiDetail. With an upper transition of 100
    // and a maximum of 200, the object fades out between them and is half present at 150.
    RiDetailRange(minVisible, lowerTransition, upperTransition, maxVisible);
}

void Ox3DelightDll::DiGeometricApproximation(char* type, float value)
{
    RiGeometricApproximation(type, value);
}

void Ox3DelightDll::DiIlluminate(void* light, short on)
{
    // The light must be a handle returned by DiLightSourceV or DiAreaLightSourceV.
    RiIlluminate(light, on);
}

void Ox3DelightDll::DiMatte(short on)
{
    RiMatte(on);
}

void Ox3DelightDll::DiOpacity(float* opacity)
{
    RiOpacity(opacity);
}

void Ox3DelightDll::DiOrientation(char* orientation)
{
    RiOrientation(orientation);
}

void Ox3DelightDll::DiReverseOrientation()
{
    RiReverseOrientation();
}

void Ox3DelightDll::DiShadingInterpolation(char* type)
{
    RiShadingInterpolation(type);
}

void Ox3DelightDll::DiShadingRate(float size)
{
    // The size is an area in pixels: 4 shades about once per four pixels, 0.25 about four times
    // per pixel, so smaller values cost more time.
    RiShadingRate(size);
}

void Ox3DelightDll::DiSides(int sides)
{
    RiSides(sides);
}

void Ox3DelightDll::DiTextureCoordinates(float s1, float t1, float s2, float t2, float s3, float t3, float s4, float t4)
{
    RiTextureCoordinates(s1, t1, s2, t2, s3, t3, s4, t4);
}

void* Ox3DelightDll::DiAreaLightSourceV(char* name, int n, char* tokens[], void* params[])
{
    // The bytes are kept in a local because the pointer passed on refers to them and must stay
    // valid through the call. The cast is needed since the interface takes a non-const name. With
    // no fallback, an empty name reaches processShaderName empty.
    const QByteArray shader = shaderName(name, nullptr);
    return RiAreaLightSourceV(const_cast<char*>(shader.constData()), n, tokens, params);
}

void Ox3DelightDll::DiAtmosphereV(char* name, int n, char* tokens[], void* params[])
{
    const QByteArray shader = shaderName(name, nullptr);
    RiAtmosphereV(const_cast<char*>(shader.constData()), n, tokens, params);
}

void Ox3DelightDll::DiDisplacementV(char* name, int n, char* tokens[], void* params[])
{
    const QByteArray shader = shaderName(name, nullptr);
    RiDisplacementV(const_cast<char*>(shader.constData()), n, tokens, params);
}

void Ox3DelightDll::DiExteriorV(char* name, int n, char* tokens[], void* params[])
{
    const QByteArray shader = shaderName(name, nullptr);
    RiExteriorV(const_cast<char*>(shader.constData()), n, tokens, params);
}

void Ox3DelightDll::DiInteriorV(char* name, int n, char* tokens[], void* params[])
{
    const QByteArray shader = shaderName(name, nullptr);
    RiInteriorV(const_cast<char*>(shader.constData()), n, tokens, params);
}

void* Ox3DelightDll::DiLightSourceV(char* name, int n, char* tokens[], void* params[])
{
    // A light without a name becomes the standard distant light.
    const QByteArray shader = shaderName(name, "distantlight");
    return RiLightSourceV(const_cast<char*>(shader.constData()), n, tokens, params);
}

void Ox3DelightDll::DiSurfaceV(char* name, int n, char* tokens[], void* params[])
{
    // An empty surface name gets a default, unlike an empty atmosphere, displacement or volume
    // name.
    const QByteArray shader = shaderName(name, "oxdefault");
    RiSurfaceV(const_cast<char*>(shader.constData()), n, tokens, params);
}

void Ox3DelightDll::DiConcatTransform(float transform[4][4])
{
    // Adds to the current transform, so the order of transform calls matters; DiTransform replaces
    // it instead.
    RiConcatTransform(transform);
}

void Ox3DelightDll::DiCoordinateSystem(char* space)
{
    RiCoordinateSystem(space);
}

void Ox3DelightDll::DiCoordSysTransform(char* space)
{
    RiCoordSysTransform(space);
}

void Ox3DelightDll::DiIdentity()
{
    RiIdentity();
}

void Ox3DelightDll::DiPerspective(float fov)
{
    RiPerspective(fov);
}

void Ox3DelightDll::DiRotate(float angle, float dx, float dy, float dz)
{
    // The angle is in degrees, about the axis (dx, dy, dz).
    RiRotate(angle, dx, dy, dz);
}

void Ox3DelightDll::DiScale(float sx, float sy, float sz)
{
    RiScale(sx, sy, sz);
}

void Ox3DelightDll::DiSkew(float angle, float dx1, float dy1, float dz1, float dx2, float dy2, float dz2)
{
    RiSkew(angle, dx1, dy1, dz1, dx2, dy2, dz2);
}

void Ox3DelightDll::DiTransform(float transform[4][4])
{
    RiTransform(transform);
}

OxDiPoint* Ox3DelightDll::DiTransformPoints(char* fromSpace, char* toSpace, int n, OxDiPoint points[])
{
    // Returns the array given, or null when the points could not be transformed, as with an
    // unknown space name.
    return RiTransformPoints(fromSpace, toSpace, n, points);
}

void Ox3DelightDll::DiTranslate(float dx, float dy, float dz)
{
    RiTranslate(dx, dy, dz);
}

void Ox3DelightDll::DiClipping(float hither, float yon)
{
    RiClipping(hither, yon);
}

void Ox3DelightDll::DiBasis(float uBasis[4][4], int uStep, float vBasis[4][4], int vStep)
{
    // The steps tell how many control points to move on per patch or curve segment. A Bezier basis
    // uses 3, so 7 points make two segments; a B-spline uses 1, so the same 7 make four.
    RiBasis(uBasis, uStep, vBasis, vStep);
}

void Ox3DelightDll::DiBlobbyV(int nLeaf, int nCode, int code[], int nFloats, float floats[], int nStrings, char* strings[], int n,
                              char* tokens[], void* params[])
{
    // The code array is a stream of instructions whose operands index the float and string arrays,
    // so the three must be built together.
    RiBlobbyV(nLeaf, nCode, code, nFloats, floats, nStrings, strings, n, tokens, params);
}

void Ox3DelightDll::DiConeV(float height, float radius, float thetaMax, int n, char* tokens[], void* params[])
{
    RiConeV(height, radius, thetaMax, n, tokens, params);
}

void Ox3DelightDll::DiCurvesV(char* type, int nCurves, int nVertices[], char* wrap, int n, char* tokens[], void* params[])
{
    // There is one vertex count per curve: two curves with 4 and 7 vertices need 11 positions
    // among the parameters.
    RiCurvesV(type, nCurves, nVertices, wrap, n, tokens, params);
}

void Ox3DelightDll::DiCylinderV(float radius, float zMin, float zMax, float thetaMax, int n, char* tokens[], void* params[])
{
    RiCylinderV(radius, zMin, zMax, thetaMax, n, tokens, params);
}

void Ox3DelightDll::DiDiskV(float height, float radius, float thetaMax, int n, char* tokens[], void* params[])
{
    RiDiskV(height, radius, thetaMax, n, tokens, params);
}

void Ox3DelightDll::DiGeneralPolygonV(int nLoops, int nVertices[], int n, char* tokens[], void* params[])
{
    // The first loop is the outline and later ones are holes: counts of 4 and 3 give a quad with a
    // triangular hole from 7 points.
    RiGeneralPolygonV(nLoops, nVertices, n, tokens, params);
}

void Ox3DelightDll::DiGeometryV(char* type, int n, char* tokens[], void* params[])
{
    RiGeometryV(type, n, tokens, params);
}

void Ox3DelightDll::DiHyperboloidV(float point1[3], float point2[3], float thetaMax, int n, char* tokens[], void* params[])
{
    RiHyperboloidV(point1, point2, thetaMax, n, tokens, params);
}

void Ox3DelightDll::DiNuPatchV(int nu, int uOrder, float uKnot[], float uMin, float uMax, int nv, int vOrder, float vKnot[],
                               float vMin, float vMax, int n, char* tokens[], void* params[])
{
    // Each knot array holds the number of control points plus the order: 4 points of order 4 need
    // 8 knots. The patch takes nu times nv control points.
    RiNuPatchV(nu, uOrder, uKnot, uMin, uMax, nv, vOrder, vKnot, vMin, vMax, n, tokens, params);
}

void Ox3DelightDll::DiParaboloidV(float rMax, float zMin, float zMax, float thetaMax, int n, char* tokens[], void* params[])
{
    RiParaboloidV(rMax, zMin, zMax, thetaMax, n, tokens, params);
}

void Ox3DelightDll::DiPatchV(char* type, int n, char* tokens[], void* params[])
{
    RiPatchV(type, n, tokens, params);
}

void Ox3DelightDll::DiPatchMeshV(char* type, int nu, char* uWrap, int nv, char* vWrap, int n, char* tokens[], void* params[])
{
    // Needs nu times nv control points; for a bicubic mesh the steps set by DiBasis decide how
    // many patches they form.
    RiPatchMeshV(type, nu, uWrap, nv, vWrap, n, tokens, params);
}

void Ox3DelightDll::DiPointsV(int nPoints, int n, char* tokens[], void* params[])
{
    RiPointsV(nPoints, n, tokens, params);
}

void Ox3DelightDll::DiPointsGeneralPolygonsV(int nPolygons, int nLoops[], int nVertices[], int vertices[], int n, char* tokens[],
                                             void* params[])
{
    // The arrays nest: loops per polygon, vertices per loop, then point indices. Two polygons with
    // 1 and 2 loops need three vertex counts; if these are 4, 4 and 3, eleven indices follow.
    RiPointsGeneralPolygonsV(nPolygons, nLoops, nVertices, vertices, n, tokens, params);
}

void Ox3DelightDll::DiPointsPolygonsV(int nPolygons, int nVertices[], int vertices[], int n, char* tokens[], void* params[])
{
    // With vertex counts 3 and 4 the index array holds 7 entries, counted from 0 into the shared
    // points.
    RiPointsPolygonsV(nPolygons, nVertices, vertices, n, tokens, params);
}

void Ox3DelightDll::DiPolygonV(int nVertices, int n, char* tokens[], void* params[])
{
    RiPolygonV(nVertices, n, tokens, params);
}

void Ox3DelightDll::DiSphereV(float radius, float zMin, float zMax, float thetaMax, int n, char* tokens[], void* params[])
{
    RiSphereV(radius, zMin, zMax, thetaMax, n, tokens, params);
}

void Ox3DelightDll::DiSubdivisionMeshV(char* scheme, int nFaces, int nVertices[], int vertices[], int nTags, char* tags[],
                                       int nArgs[], int intArgs[], float floatArgs[], int n, char* tokens[], void* params[])
{
    // The argument counts come in pairs per tag, integers and then floats, so two tags need four
    // counts.
    RiSubdivisionMeshV(scheme, nFaces, nVertices, vertices, nTags, tags, nArgs, intArgs, floatArgs, n, tokens, params);
}

void Ox3DelightDll::DiHierarchicalSubdivisionMeshV(char* scheme, int nFaces, int nVertices[], int vertices[], int nTags,
                                                   char* tags[], int nArgs[], int intArgs[], float floatArgs[],
                                                   char* stringArgs[], int n, char* tokens[], void* params[])
{
    // Here each tag has three counts, the third for strings, so two tags need six; an array built
    // for the plain mesh call is too short.
    RiHierarchicalSubdivisionMeshV(scheme, nFaces, nVertices, vertices, nTags, tags, nArgs, intArgs, floatArgs, stringArgs, n,
                                   tokens, params);
}

void Ox3DelightDll::DiTorusV(float majorRadius, float minorRadius, float phiMin, float phiMax, float thetaMax, int n,
                             char* tokens[], void* params[])
{
    RiTorusV(majorRadius, minorRadius, phiMin, phiMax, thetaMax, n, tokens, params);
}

void Ox3DelightDll::DiTrimCurve(int nLoops, int nCurves[], int order[], float knot[], float min[], float max[], int nPoints[],
                                float u[], float v[], float w[])
{
    // The counts run per loop, then per curve, with u, v and w per control point. The curves trim
    // NURBS patches made afterwards, so this call must precede the patch.
    RiTrimCurve(nLoops, nCurves, order, knot, min, max, nPoints, u, v, w);
}

void Ox3DelightDll::DiProcedural(void* data, float bound[6], OxDiProcSubdivFunc subdivide, OxDiProcFreeFunc free)
{
    // The renderer may call subdivide after this returns, so the data must stay valid until it
    // calls free.
    RiProcedural(data, bound, subdivide, free);
}

void Ox3DelightDll::DiProcDelayedReadArchive(void* data, float detail)
{
    // This and the next two have the shape of a subdivide function for DiProcedural. Their data is
    // an array of strings, which here starts with the archive's name.
    RiProcDelayedReadArchive(data, detail);
}

void Ox3DelightDll::DiProcRunProgram(void* data, float detail)
{
    RiProcRunProgram(data, detail);
}

void Ox3DelightDll::DiProcDynamicLoad(void* data, float detail)
{
    RiProcDynamicLoad(data, detail);
}

void* Ox3DelightDll::DiObjectBegin()
{
    // Geometry up to DiObjectEnd is stored rather than drawn; the returned handle places it
    // through DiObjectInstance.
    return RiObjectBegin();
}

void Ox3DelightDll::DiObjectEnd()
{
    RiObjectEnd();
}

void Ox3DelightDll::DiObjectInstance(void* handle)
{
    RiObjectInstance(handle);
}

void Ox3DelightDll::DiResourceV(char* handle, char* type, int n, char* tokens[], void* params[])
{
    RiResourceV(handle, type, n, tokens, params);
}

void Ox3DelightDll::DiResourceBegin()
{
    RiResourceBegin();
}

void Ox3DelightDll::DiResourceEnd()
{
    RiResourceEnd();
}

void Ox3DelightDll::DiMakeBumpV(char* picture, char* texture, char* sWrap, char* tWrap, OxDiFilterFunc filter, float sWidth,
                                float tWidth, int n, char* tokens[], void* params[])
{
    RiMakeBumpV(picture, texture, sWrap, tWrap, filter, sWidth, tWidth, n, tokens, params);
}

void Ox3DelightDll::DiMakeCubeFaceEnvironmentV(char* px, char* nx, char* py, char* ny, char* pz, char* nz, char* texture,
                                               float fov, OxDiFilterFunc filter, float sWidth, float tWidth, int n,
                                               char* tokens[], void* params[])
{
    // A field of view of 90 degrees makes the six faces just meet; a wider one makes them overlap.
    RiMakeCubeFaceEnvironmentV(px, nx, py, ny, pz, nz, texture, fov, filter, sWidth, tWidth, n, tokens, params);
}

void Ox3DelightDll::DiMakeLatLongEnvironmentV(char* picture, char* texture, OxDiFilterFunc filter, float sWidth, float tWidth,
                                              int n, char* tokens[], void* params[])
{
    RiMakeLatLongEnvironmentV(picture, texture, filter, sWidth, tWidth, n, tokens, params);
}

void Ox3DelightDll::DiMakeShadowV(char* picture, char* texture, int n, char* tokens[], void* params[])
{
    RiMakeShadowV(picture, texture, n, tokens, params);
}

void Ox3DelightDll::DiMakeTextureV(char* picture, char* texture, char* sWrap, char* tWrap, OxDiFilterFunc filter, float sWidth,
                                   float tWidth, int n, char* tokens[], void* params[])
{
    RiMakeTextureV(picture, texture, sWrap, tWrap, filter, sWidth, tWidth, n, tokens, params);
}

void Ox3DelightDll::DiMakeBrickMapV(int nPointClouds, char** pointClouds, char* brickMap, int n, char* tokens[], void* params[])
{
    RiMakeBrickMapV(nPointClouds, pointClouds, brickMap, n, tokens, params);
}

void Ox3DelightDll::DiReadArchiveV(char* name, OxDiArchiveCallback callback, int n, char* tokens[], void* params[])
{
    RiReadArchiveV(name, callback, n, tokens, params);
}

void Ox3DelightDll::DiColorSamples(int n, float nRGB[], float RGBn[])
{
    // Both arrays are tables of n times 3 floats, 12 each for four samples. Colors passed later
    // must then have n components.
    RiColorSamples(n, nRGB, RGBn);
}

std::optional<Ox3DelightDll::CropFractions> Ox3DelightDll::cropFractions(const OxRenderHandler& handler)
{
    const QRect rect = handler.getCropWindow();
    const QSize size = handler.getSize();
    // No window means no crop, and the size check keeps the divisions below from dividing by zero.
    if (rect.isEmpty() || size.isEmpty())
        return std::nullopt;
    const float width = float(size.width()), height = float(size.height());
    // Pixels become fractions of the image: a left edge at 160 of 640 gives 0.25.
    CropFractions crop{float(rect.left()) / width, float(rect.right()) / width, float(rect.top()) / height,
                       float(rect.bottom()) / height};
    // A window that starts left of the image is moved, not cut: -0.125 to 0.375 becomes 0 to 0.5.
    // The far edge must be changed first, while the near edge still holds the offset.
    if (crop.xMin < 0) {
        crop.xMax -= crop.xMin;
        crop.xMin = 0;
    }
    if (crop.yMin < 0) {
        crop.yMax -= crop.yMin;
        crop.yMin = 0;
    }
    // After the move the far edges can pass the image, so they are cut: -0.25 to 0.875 becomes 0
    // to 1.125 and ends at 1.
    crop.xMax = std::min(crop.xMax, 1.0f);
    crop.yMax = std::min(crop.yMax, 1.0f);
    return crop;
}

void Ox3DelightDll::DiCropWindow(float xMin, float xMax, float yMin, float yMax)
{
    // Expects fractions from 0 to 1 such as cropFractions gives, not pixels.
    RiCropWindow(xMin, xMax, yMin, yMax);
}

void Ox3DelightDll::DiDepthOfField(float fStop, float focalLength, float focalDistance)
{
    RiDepthOfField(fStop, focalLength, focalDistance);
}

void Ox3DelightDll::DiDisplayV(char* name, char* type, char* mode, int n, char* tokens[], void* params[])
{
    // A name that starts with "+" adds a further output; without it the call replaces the displays
    // set before.
    RiDisplayV(name, type, mode, n, tokens, params);
}

void Ox3DelightDll::DiExposure(float gain, float gamma)
{
    // Color is multiplied by the gain and then raised to 1/gamma: gain 2 and gamma 1 turn 0.25
    // into 0.5.
    RiExposure(gain, gamma);
}

void Ox3DelightDll::DiFormat(int xResolution, int yResolution, float pixelAspect)
{
    RiFormat(xResolution, yResolution, pixelAspect);
}

void Ox3DelightDll::DiFrameAspectRatio(float aspect)
{
    RiFrameAspectRatio(aspect);
}

void Ox3DelightDll::DiHiderV(char* type, int n, char* tokens[], void* params[])
{
    RiHiderV(type, n, tokens, params);
}

void Ox3DelightDll::DiOptionV(char* name, int n, char* tokens[], void* params[])
{
    RiOptionV(name, n, tokens, params);
}

void Ox3DelightDll::DiPixelFilter(OxDiFilterFunc filter, float xWidth, float yWidth)
{
    RiPixelFilter(filter, xWidth, yWidth);
}

void Ox3DelightDll::DiPixelSamples(float xSamples, float ySamples)
{
    // The rates are per direction, so 4 by 4 means 16 samples in each pixel.
    RiPixelSamples(xSamples, ySamples);
}

void Ox3DelightDll::DiPixelVariance(float variance)
{
    RiPixelVariance(variance);
}

void Ox3DelightDll::DiProjectionV(char* name, int n, char* tokens[], void* params[])
{
    RiProjectionV(name, n, tokens, params);
}

void Ox3DelightDll::DiQuantize(char* type, int one, int min, int max, float ditherAmplitude)
{
    // Values are scaled by one, dithered, rounded and held between min and max; with one at 255,
    // full intensity becomes 255. A one of 0 keeps floating-point output.
    RiQuantize(type, one, min, max, ditherAmplitude);
}

void Ox3DelightDll::DiRelativeDetail(float relativeDetail)
{
    // Scales the size used for choosing detail: at 0.5, an object covering 100 counts as 50.
    RiRelativeDetail(relativeDetail);
}

void Ox3DelightDll::DiShutter(float open, float close)
{
    // Uses the same time scale as the times given to DiMotionBeginV.
    RiShutter(open, close);
}

void Ox3DelightDll::DiNuCurvesV(int nCurves, int nVertices[], int order[], float knot[], float min[], float max[], int n,
                                char* tokens[], void* params[])
{
    RiNuCurvesV(nCurves, nVertices, order, knot, min, max, n, tokens, params);
}

void Ox3DelightDll::DiBegin(char* name)
{
    RiBegin(name);
}

void Ox3DelightDll::DiEnd()
{
    RiEnd();
}

void Ox3DelightDll::DiFrameBegin(int frame)
{
    RiFrameBegin(frame);
}

void Ox3DelightDll::DiFrameEnd()
{
    RiFrameEnd();
}

void Ox3DelightDll::DiErrorHandler(void (*handler)(int code, int severity, char* message))
{
    // The renderer keeps this pointer and calls it during later calls, so the function must stay
    // loaded until another handler is set.
    RiErrorHandler(handler);
}

void Ox3DelightDll::DiSynchronize(char*) {}

int Ox3DelightDll::DSlo_SetPath(const char* path)
{
    return Slo_SetPath(path);
}

int Ox3DelightDll::DSlo_SetShader(const char* name)
{
    // Makes this the shader that the queries below answer for, so it must come after DSlo_SetPath
    // and before them, and its result should be checked first.
    return Slo_SetShader(name);
}

const char* Ox3DelightDll::DSlo_GetName()
{
    return Slo_GetName();
}

DSLO_TYPE Ox3DelightDll::DSlo_GetType()
{
    // The library's numbering is kept out of the program by naming each kind; one without a
    // counterpart becomes unknown.
    switch (Slo_GetType()) {
    case SLO_KIND_SURFACE:
        return DSLO_TYPE_SURFACE;
    case SLO_KIND_DISPLACEMENT:
        return DSLO_TYPE_DISPLACEMENT;
    case SLO_KIND_VOLUME:
        return DSLO_TYPE_VOLUME;
    case SLO_KIND_LIGHT:
        return DSLO_TYPE_LIGHT;
    case SLO_KIND_IMAGER:
        return DSLO_TYPE_IMAGER;
    case SLO_KIND_TRANSFORMATION:
        return DSLO_TYPE_TRANSFORMATION;
    default:
        return DSLO_TYPE_UNKNOWN;
    }
}

int Ox3DelightDll::DSlo_GetNArgs()
{
    return Slo_GetNArgs();
}

dslovissymdef* Ox3DelightDll::DSlo_GetArgById(int i)
{
    // The description belongs to the library and to the open shader, so copy what is needed before
    // DSlo_EndShader.
    return Slo_GetArgById(i);
}

dslovissymdef* Ox3DelightDll::DSlo_GetArgByName(const char* name)
{
    return Slo_GetArgByName(name);
}

dslovissymdef* Ox3DelightDll::DSlo_GetArrayArgElement(dslovissymdef* arg, int i)
{
    return Slo_GetArrayArgElement(arg, i);
}

int Ox3DelightDll::DSlo_GetNAnnotations()
{
    return Slo_GetNAnnotations();
}

const char* Ox3DelightDll::DSlo_GetAnnotationKeyById(int i)
{
    return Slo_GetAnnotationKeyById(i);
}

const char* Ox3DelightDll::DSlo_GetAnnotationByKey(const char* key)
{
    return Slo_GetAnnotationByKey(key);
}

void Ox3DelightDll::DSlo_EndShader()
{
    Slo_EndShader();
}

const char* Ox3DelightDll::DSlo_TypetoStr(DSLO_TYPE type)
{
    static const char* const names[] = {"point",  "color",          "float",  "string", "surface", "light", "displacement",
                                        "volume", "transformation", "imager", "vector", "normal",  "matrix"};
    // Types count from 1 and the array from 0, so type 3 reads entry 2, "float". The names must
    // stay in the order of the enum, and a new last type needs both a name and a new upper bound
    // here.
    return type >= DSLO_TYPE_POINT && type <= DSLO_TYPE_MATRIX ? names[type - 1] : "<unknown>";
}

const char* Ox3DelightDll::DSlo_StortoStr(DSLO_STORAGE storage)
{
    static const char* const names[] = {"constant", "variable", "temporary", "parameter", "output parameter", "gstate"};
    // The same shift by one applies: storage 5 reads entry 4, "output parameter".
    return storage >= DSLO_STOR_CONSTANT && storage <= DSLO_STOR_GSTATE ? names[storage - 1] : "<unknown>";
}

const char* Ox3DelightDll::DSlo_DetailtoStr(DSLO_DETAIL detail)
{
    return detail == DSLO_DETAIL_VARYING ? "varying" : detail == DSLO_DETAIL_UNIFORM ? "uniform" : "<unknown>";
}

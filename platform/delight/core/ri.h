/*
 * Declares the C types, constants, tokens and calls through which a program describes a scene. A
 * session runs from RiBegin, which creates the current context, to RiEnd, which destroys it;
 * between them options are set, and lights and geometry are given in a world block, with
 * attribute, transform, motion and object blocks around the calls they group. Calls ending in V
 * take their parameters as arrays; where a varargs twin exists, it gathers its list and forwards
 * to the V form, so both behave alike. Problems go to the installed error handler, and calls that
 * return a handle or token give null when refused.
 */
#pragma once

// The RenderMan Interface as this renderer library offers it: C linkage,
// parameter lists as (count, tokens, values) and NULL-terminated varargs.
// Every parameter value is passed by address, pointers too: the values of
// the predeclared pointer parameters ("function" of a display, "render"
// "stopper_function", "statistics" "progresscallback") are the address of a
// variable that holds the function pointer. Pointer parameters are left out
// of RIB files.

#if defined(_WIN32)
#define DL_API __declspec(dllexport)
#else
// Keeps the calls visible when the library is built with symbols hidden by default.
#define DL_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef short RtBoolean;
typedef int RtInt;
typedef float RtFloat;
// Not const, so C++ callers have to cast a string literal before passing it.
typedef char* RtToken;
typedef char* RtString;
typedef void* RtPointer;
typedef void RtVoid;
// As a parameter this decays to a pointer, so the compiler does not check the length: three floats
// are read whatever is passed.
typedef RtFloat RtColor[3];
typedef RtFloat RtPoint[3];
typedef RtFloat RtVector[3];
typedef RtFloat RtNormal[3];
typedef RtFloat RtHpoint[4];
// Sixteen floats, row after row without gaps; the calls read them as one flat run.
typedef RtFloat RtMatrix[4][4];
typedef RtFloat RtBasis[4][4];
// Ordered as minimum and maximum of x, then of y, then of z.
typedef RtFloat RtBound[6];
// Carries a light number counted from 1, not an address: compare it with null or pass it back, but
// do not dereference it.
typedef RtPointer RtLightHandle;
// A number like the light handle, but counted separately, so a light and an object may carry the
// same value.
typedef RtPointer RtObjectHandle;
// Points at the context itself, so it is dead once RiEnd has destroyed that context.
typedef RtPointer RtContextHandle;
typedef RtPointer RtArchiveHandle;

// Filters are told apart by address. A function of the caller's own can be set, but it is logged
// and written to RIB under the name "unknown".
typedef RtFloat (*RtFilterFunc)(RtFloat x, RtFloat y, RtFloat xwidth, RtFloat ywidth);
typedef RtVoid (*RtErrorHandler)(RtInt code, RtInt severity, char* message);
// Makes the geometry by issuing Ri calls. RiProcedural calls it at most once, with RI_INFINITY as
// the detail, so a function that refines in steps has to produce its finest version at once.
typedef RtVoid (*RtProcSubdivFunc)(RtPointer data, RtFloat detail);
// RiProcedural calls it once when it is done with the data, even if the request was refused.
typedef RtVoid (*RtProcFreeFunc)(RtPointer data);
typedef RtVoid (*RtArchiveCallback)(RtToken type, char* format, ...);

#define RI_FALSE 0
#define RI_TRUE 1
// A large but finite float, under the type's limit of about 3.4e38, so it compares and multiplies
// like an ordinary number.
#define RI_INFINITY 1.0e38f
#define RI_EPSILON 1.0e-10f
// Ends a varargs parameter list. The cast matters: a bare 0 would be passed as an int, which can
// be narrower than the pointer read back.
#define RI_NULL ((RtToken)0)

/* Error codes and severities passed to the error handler. */
#define RIE_NOERROR 0
#define RIE_NOMEM 1
#define RIE_SYSTEM 2
#define RIE_NOFILE 3
#define RIE_BADFILE 4
#define RIE_VERSION 5
#define RIE_INCAPABLE 11
// A request that is not carried out as given, such as a NURBS patch or a subdivision scheme that
// is drawn as another one.
#define RIE_UNIMPLEMENT 12
#define RIE_LIMIT 13
#define RIE_BUG 14
// A call that needs a context was made while none was current.
#define RIE_NOTSTARTED 23
// Among others, RiEnd without a context, a frame inside a frame, or blocks still open at RiEnd.
#define RIE_NESTING 24
#define RIE_NOTOPTIONS 25
#define RIE_NOTATTRIBS 26
#define RIE_NOTPRIMS 27
#define RIE_ILLSTATE 28
#define RIE_BADMOTION 29
#define RIE_BADSOLID 30
#define RIE_BADTOKEN 41
#define RIE_RANGE 42
// The mesh of a geometry call could not be built; the message carries the builder's own reason.
#define RIE_CONSISTENCY 43
// A light or object handle outside 1 to the number made so far.
#define RIE_BADHANDLE 44
#define RIE_NOSHADER 45
#define RIE_MISSINGDATA 46
#define RIE_SYNTAX 47
#define RIE_MATH 61

// Severities rise with the number, so a handler can compare them with a threshold.
#define RIE_INFO 0
#define RIE_WARNING 1
#define RIE_ERROR 2
#define RIE_SEVERE 3

/* Standard tokens. */
DL_API extern RtToken RI_FRAMEBUFFER, RI_FILE, RI_RGB, RI_RGBA, RI_RGBZ, RI_RGBAZ, RI_A, RI_Z, RI_AZ, RI_PERSPECTIVE,
    RI_ORTHOGRAPHIC, RI_HIDDEN, RI_PAINT, RI_CONSTANT, RI_SMOOTH, RI_FLATNESS, RI_FOV, RI_AMBIENTLIGHT, RI_POINTLIGHT,
    RI_DISTANTLIGHT, RI_SPOTLIGHT, RI_INTENSITY, RI_LIGHTCOLOR, RI_FROM, RI_TO, RI_CONEANGLE, RI_CONEDELTAANGLE,
    RI_BEAMDISTRIBUTION, RI_MATTE, RI_METAL, RI_SHINYMETAL, RI_PLASTIC, RI_PAINTEDPLASTIC, RI_KA, RI_KD, RI_KS, RI_ROUGHNESS,
    RI_KR, RI_TEXTURENAME, RI_SPECULARCOLOR, RI_DEPTHCUE, RI_FOG, RI_BUMPY, RI_MINDISTANCE, RI_MAXDISTANCE, RI_BACKGROUND,
    RI_DISTANCE, RI_AMPLITUDE, RI_INSIDE, RI_OUTSIDE, RI_LH, RI_RH, RI_P, RI_PZ, RI_PW, RI_N, RI_NP, RI_CS, RI_OS, RI_S, RI_T,
    RI_ST, RI_BILINEAR, RI_BICUBIC, RI_LINEAR, RI_CUBIC, RI_PRIMITIVE, RI_INTERSECTION, RI_UNION, RI_DIFFERENCE, RI_PERIODIC,
    RI_NONPERIODIC, RI_CLAMP, RI_BLACK, RI_IGNORE, RI_PRINT, RI_ABORT, RI_HANDLER, RI_ORIGIN, RI_IDENTIFIER, RI_NAME, RI_WIDTH,
    RI_CONSTANTWIDTH, RI_CATMULLCLARK, RI_SHADOWNAME, RI_WORLD, RI_CAMERA, RI_OBJECT, RI_SHADER, RI_SCREEN, RI_RASTER, RI_NDC;

// Each basis belongs with the step defined for it below; RiBasis takes the two as separate
// arguments and does not check that they match.
DL_API extern RtBasis RiBezierBasis, RiBSplineBasis, RiCatmullRomBasis, RiHermiteBasis, RiPowerBasis;
// How many control points lie between the starts of neighbouring cubic segments. Seven points at
// step 3 give (7 - 4) / 3 + 1 = 2 segments that share one point.
#define RI_BEZIERSTEP 3
// Neighbouring segments share three of their four points, so seven points give (7 - 4) / 1 + 1 = 4
// segments.
#define RI_BSPLINESTEP 1
#define RI_CATMULLROMSTEP 1
// Segments share a point and its tangent: eight values give (8 - 4) / 2 + 1 = 3 segments.
#define RI_HERMITESTEP 2
// Segments share nothing: eight values give (8 - 4) / 4 + 1 = 2 segments.
#define RI_POWERSTEP 4

/* Pixel filters. */
DL_API RtFloat RiBoxFilter(RtFloat x, RtFloat y, RtFloat xwidth, RtFloat ywidth);
// The filters share the RtFilterFunc signature, so each can be handed to RiPixelFilter or to an
// RiMake call that takes a filter.
DL_API RtFloat RiTriangleFilter(RtFloat x, RtFloat y, RtFloat xwidth, RtFloat ywidth);
DL_API RtFloat RiCatmullRomFilter(RtFloat x, RtFloat y, RtFloat xwidth, RtFloat ywidth);
DL_API RtFloat RiBesselFilter(RtFloat x, RtFloat y, RtFloat xwidth, RtFloat ywidth);
DL_API RtFloat RiGaussianFilter(RtFloat x, RtFloat y, RtFloat xwidth, RtFloat ywidth);
DL_API RtFloat RiSincFilter(RtFloat x, RtFloat y, RtFloat xwidth, RtFloat ywidth);
DL_API RtFloat RiMitchellFilter(RtFloat x, RtFloat y, RtFloat xwidth, RtFloat ywidth);

/* Error handlers. */
DL_API RtVoid RiErrorIgnore(RtInt code, RtInt severity, char* message);
DL_API RtVoid RiErrorPrint(RtInt code, RtInt severity, char* message);
DL_API RtVoid RiErrorAbort(RtInt code, RtInt severity, char* message);

/* Built-in procedurals. */
DL_API RtVoid RiProcDelayedReadArchive(RtPointer data, RtFloat detail);
// Makes no geometry and reports RIE_UNIMPLEMENT when called. Passed to RiProcedural while a RIB
// file is being written, it is still recorded by name with its two strings.
DL_API RtVoid RiProcRunProgram(RtPointer data, RtFloat detail);
DL_API RtVoid RiProcDynamicLoad(RtPointer data, RtFloat detail);
DL_API RtVoid RiProcFree(RtPointer data);

/* Contexts and blocks. */
DL_API RtVoid RiBegin(RtToken name);
// Blocks still open draw a warning, but the context is destroyed all the same.
DL_API RtVoid RiEnd(void);
DL_API RtContextHandle RiGetContext(void);
// Switches the current context without destroying the one it replaces; keep that one's handle in
// order to end it later.
DL_API RtVoid RiContext(RtContextHandle handle);
DL_API RtVoid RiFrameBegin(RtInt frame);
DL_API RtVoid RiFrameEnd(void);
DL_API RtVoid RiWorldBegin(void);
DL_API RtVoid RiWorldEnd(void);
DL_API RtVoid RiAttributeBegin(void);
DL_API RtVoid RiAttributeEnd(void);
DL_API RtVoid RiTransformBegin(void);
DL_API RtVoid RiTransformEnd(void);
DL_API RtVoid RiSolidBegin(RtToken operation);
DL_API RtVoid RiSolidEnd(void);
DL_API RtVoid RiMotionBeginV(RtInt n, RtFloat times[]);
// The times are read back as double, so write 0.0 and not 0: an int would be misread.
DL_API RtVoid RiMotionBegin(RtInt n, ...);
DL_API RtVoid RiMotionEnd(void);
// Gives the handle for RiObjectInstance, or null when the block was not opened.
DL_API RtObjectHandle RiObjectBegin(void);
DL_API RtVoid RiObjectEnd(void);
DL_API RtVoid RiObjectInstance(RtObjectHandle handle);
DL_API RtVoid RiResourceBegin(void);
DL_API RtVoid RiResourceEnd(void);
DL_API RtVoid RiResourceV(RtToken handle, RtToken type, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiResource(RtToken handle, RtToken type, ...);
// Returns the very pointer passed as name, not a copy, so it lives as long as the caller's string.
// Null means no context, no name or a declaration that was not accepted.
DL_API RtToken RiDeclare(const char* name, const char* declaration);
// Needs no context, and is not written to a RIB file.
DL_API RtVoid RiErrorHandler(RtErrorHandler handler);
DL_API RtVoid RiSynchronize(RtToken name);

/* Options. */
DL_API RtVoid RiFormat(RtInt xres, RtInt yres, RtFloat aspect);
DL_API RtVoid RiFrameAspectRatio(RtFloat aspect);
DL_API RtVoid RiScreenWindow(RtFloat left, RtFloat right, RtFloat bottom, RtFloat top);
// Fractions of the image from 0 to 1, minimum not above maximum. Other values are reported and
// leave the renderer's window as it was.
DL_API RtVoid RiCropWindow(RtFloat xmin, RtFloat xmax, RtFloat ymin, RtFloat ymax);
DL_API RtVoid RiProjectionV(RtToken name, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiProjection(RtToken name, ...);
DL_API RtVoid RiClipping(RtFloat nearplane, RtFloat farplane);
// This call and the next two are recorded but set nothing in the renderer.
DL_API RtVoid RiDepthOfField(RtFloat fstop, RtFloat focallength, RtFloat focaldistance);
DL_API RtVoid RiShutter(RtFloat opentime, RtFloat closetime);
DL_API RtVoid RiPixelVariance(RtFloat variance);
// Rates below 1 are raised to 1 for rendering.
DL_API RtVoid RiPixelSamples(RtFloat xsamples, RtFloat ysamples);
DL_API RtVoid RiPixelFilter(RtFilterFunc filter, RtFloat xwidth, RtFloat ywidth);
DL_API RtVoid RiExposure(RtFloat gain, RtFloat gamma);
DL_API RtVoid RiImagerV(RtToken name, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiImager(RtToken name, ...);
DL_API RtVoid RiQuantize(RtToken type, RtInt one, RtInt qmin, RtInt qmax, RtFloat ampl);
DL_API RtVoid RiDisplayV(RtToken name, RtToken type, RtToken mode, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiDisplay(RtToken name, RtToken type, RtToken mode, ...);
DL_API RtVoid RiHiderV(RtToken type, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiHider(RtToken type, ...);
// Each array holds 3 * n floats, one the transform from n samples to RGB, the other the way back.
DL_API RtVoid RiColorSamples(RtInt n, RtFloat nRGB[], RtFloat RGBn[]);
DL_API RtVoid RiRelativeDetail(RtFloat relativedetail);
DL_API RtVoid RiOptionV(RtToken name, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiOption(RtToken name, ...);

/* Attributes. */
DL_API RtVoid RiAttributeV(RtToken name, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiAttribute(RtToken name, ...);
DL_API RtVoid RiColor(RtColor color);
DL_API RtVoid RiOpacity(RtColor color);
DL_API RtVoid RiTextureCoordinates(RtFloat s1, RtFloat t1, RtFloat s2, RtFloat t2, RtFloat s3, RtFloat t3, RtFloat s4,
                                   RtFloat t4);
// Lights are numbered whether they are rendered or written to a file, so the handle works with
// RiIlluminate in either case. Null when the call was refused.
DL_API RtLightHandle RiLightSourceV(RtToken name, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtLightHandle RiLightSource(RtToken name, ...);
DL_API RtLightHandle RiAreaLightSourceV(RtToken name, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtLightHandle RiAreaLightSource(RtToken name, ...);
DL_API RtVoid RiIlluminate(RtLightHandle light, RtBoolean onoff);
DL_API RtVoid RiSurfaceV(RtToken name, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiSurface(RtToken name, ...);
DL_API RtVoid RiDisplacementV(RtToken name, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiDisplacement(RtToken name, ...);
DL_API RtVoid RiAtmosphereV(RtToken name, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiAtmosphere(RtToken name, ...);
DL_API RtVoid RiInteriorV(RtToken name, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiInterior(RtToken name, ...);
DL_API RtVoid RiExteriorV(RtToken name, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiExterior(RtToken name, ...);
DL_API RtVoid RiShadingRate(RtFloat size);
DL_API RtVoid RiShadingInterpolation(RtToken type);
DL_API RtVoid RiMatte(RtBoolean onoff);
DL_API RtVoid RiBound(RtBound bound);
DL_API RtVoid RiDetail(RtBound bound);
DL_API RtVoid RiDetailRange(RtFloat minvis, RtFloat lowtran, RtFloat uptran, RtFloat maxvis);
DL_API RtVoid RiGeometricApproximation(RtToken type, RtFloat value);
DL_API RtVoid RiOrientation(RtToken orientation);
DL_API RtVoid RiReverseOrientation(void);
DL_API RtVoid RiSides(RtInt sides);
// Each basis is read as 16 floats; both steps must be at least 1.
DL_API RtVoid RiBasis(RtBasis ubasis, RtInt ustep, RtBasis vbasis, RtInt vstep);
DL_API RtVoid RiTrimCurve(RtInt nloops, RtInt ncurves[], RtInt order[], RtFloat knot[], RtFloat min[], RtFloat max[], RtInt n[],
                          RtFloat u[], RtFloat v[], RtFloat w[]);

/* Transformations. */
DL_API RtVoid RiIdentity(void);
// Replaces the current transform, where the calls from RiConcatTransform to RiSkew combine with
// it.
DL_API RtVoid RiTransform(RtMatrix transform);
DL_API RtVoid RiConcatTransform(RtMatrix transform);
DL_API RtVoid RiPerspective(RtFloat fov);
DL_API RtVoid RiTranslate(RtFloat dx, RtFloat dy, RtFloat dz);
DL_API RtVoid RiRotate(RtFloat angle, RtFloat dx, RtFloat dy, RtFloat dz);
DL_API RtVoid RiScale(RtFloat sx, RtFloat sy, RtFloat sz);
DL_API RtVoid RiSkew(RtFloat angle, RtFloat dx1, RtFloat dy1, RtFloat dz1, RtFloat dx2, RtFloat dy2, RtFloat dz2);
DL_API RtVoid RiCoordinateSystem(RtToken space);
DL_API RtVoid RiCoordSysTransform(RtToken space);
// Returns the points array itself on success. Null means that there is no renderer, no array or
// that the conversion failed.
DL_API RtPoint* RiTransformPoints(RtToken fromspace, RtToken tospace, RtInt n, RtPoint points[]);

/* Geometry. */
DL_API RtVoid RiPolygonV(RtInt nvertices, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiPolygon(RtInt nvertices, ...);
// One vertex count per loop. The vertices are taken in order, loop after loop, without an index
// array.
DL_API RtVoid RiGeneralPolygonV(RtInt nloops, RtInt nverts[], RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiGeneralPolygon(RtInt nloops, RtInt nverts[], ...);
// Here verts lists the point numbers, counted from 0, of every polygon's corners, one polygon
// after another.
DL_API RtVoid RiPointsPolygonsV(RtInt npolys, RtInt nverts[], RtInt verts[], RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiPointsPolygons(RtInt npolys, RtInt nverts[], RtInt verts[], ...);
// Each array is as long as the sum of the one before: nloops per polygon, nverts per loop, verts
// per corner.
DL_API RtVoid RiPointsGeneralPolygonsV(RtInt npolys, RtInt nloops[], RtInt nverts[], RtInt verts[], RtInt n, RtToken tokens[],
                                       RtPointer params[]);
DL_API RtVoid RiPointsGeneralPolygons(RtInt npolys, RtInt nloops[], RtInt nverts[], RtInt verts[], ...);
DL_API RtVoid RiPatchV(RtToken type, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiPatch(RtToken type, ...);
// Both nu and nv count control points, not patches.
DL_API RtVoid RiPatchMeshV(RtToken type, RtInt nu, RtToken uwrap, RtInt nv, RtToken vwrap, RtInt n, RtToken tokens[],
                           RtPointer params[]);
DL_API RtVoid RiPatchMesh(RtToken type, RtInt nu, RtToken uwrap, RtInt nv, RtToken vwrap, ...);
DL_API RtVoid RiNuPatchV(RtInt nu, RtInt uorder, RtFloat uknot[], RtFloat umin, RtFloat umax, RtInt nv, RtInt vorder,
                         RtFloat vknot[], RtFloat vmin, RtFloat vmax, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiNuPatch(RtInt nu, RtInt uorder, RtFloat uknot[], RtFloat umin, RtFloat umax, RtInt nv, RtInt vorder,
                        RtFloat vknot[], RtFloat vmin, RtFloat vmax, ...);
// For each tag nargs holds two counts, integers then floats; the arguments of all tags follow one
// another in intargs and floatargs.
DL_API RtVoid RiSubdivisionMeshV(RtToken scheme, RtInt nfaces, RtInt nvertices[], RtInt vertices[], RtInt ntags, RtToken tags[],
                                 RtInt nargs[], RtInt intargs[], RtFloat floatargs[], RtInt n, RtToken tokens[],
                                 RtPointer params[]);
DL_API RtVoid RiSubdivisionMesh(RtToken scheme, RtInt nfaces, RtInt nvertices[], RtInt vertices[], RtInt ntags, RtToken tags[],
                                RtInt nargs[], RtInt intargs[], RtFloat floatargs[], ...);
// Here nargs holds three counts per tag: integers, floats and strings.
DL_API RtVoid RiHierarchicalSubdivisionMeshV(RtToken scheme, RtInt nfaces, RtInt nvertices[], RtInt vertices[], RtInt ntags,
                                             RtToken tags[], RtInt nargs[], RtInt intargs[], RtFloat floatargs[],
                                             RtToken stringargs[], RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiSphereV(RtFloat radius, RtFloat zmin, RtFloat zmax, RtFloat thetamax, RtInt n, RtToken tokens[],
                        RtPointer params[]);
DL_API RtVoid RiSphere(RtFloat radius, RtFloat zmin, RtFloat zmax, RtFloat thetamax, ...);
DL_API RtVoid RiConeV(RtFloat height, RtFloat radius, RtFloat thetamax, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiCone(RtFloat height, RtFloat radius, RtFloat thetamax, ...);
DL_API RtVoid RiCylinderV(RtFloat radius, RtFloat zmin, RtFloat zmax, RtFloat thetamax, RtInt n, RtToken tokens[],
                          RtPointer params[]);
DL_API RtVoid RiCylinder(RtFloat radius, RtFloat zmin, RtFloat zmax, RtFloat thetamax, ...);
DL_API RtVoid RiHyperboloidV(RtPoint point1, RtPoint point2, RtFloat thetamax, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiHyperboloid(RtPoint point1, RtPoint point2, RtFloat thetamax, ...);
DL_API RtVoid RiParaboloidV(RtFloat rmax, RtFloat zmin, RtFloat zmax, RtFloat thetamax, RtInt n, RtToken tokens[],
                            RtPointer params[]);
DL_API RtVoid RiParaboloid(RtFloat rmax, RtFloat zmin, RtFloat zmax, RtFloat thetamax, ...);
DL_API RtVoid RiDiskV(RtFloat height, RtFloat radius, RtFloat thetamax, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiDisk(RtFloat height, RtFloat radius, RtFloat thetamax, ...);
DL_API RtVoid RiTorusV(RtFloat majorrad, RtFloat minorrad, RtFloat phimin, RtFloat phimax, RtFloat thetamax, RtInt n,
                       RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiTorus(RtFloat majorrad, RtFloat minorrad, RtFloat phimin, RtFloat phimax, RtFloat thetamax, ...);
DL_API RtVoid RiPointsV(RtInt npoints, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiPoints(RtInt npoints, ...);
DL_API RtVoid RiCurvesV(RtToken type, RtInt ncurves, RtInt nvertices[], RtToken wrap, RtInt n, RtToken tokens[],
                        RtPointer params[]);
DL_API RtVoid RiCurves(RtToken type, RtInt ncurves, RtInt nvertices[], RtToken wrap, ...);
// Each curve has nvertices + order knots, and the knots of all curves lie end to end in one array.
DL_API RtVoid RiNuCurvesV(RtInt ncurves, RtInt nvertices[], RtInt order[], RtFloat knot[], RtFloat min[], RtFloat max[], RtInt n,
                          RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiBlobbyV(RtInt nleaf, RtInt ncode, RtInt code[], RtInt nflt, RtFloat flt[], RtInt nstr, RtToken str[], RtInt n,
                        RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiBlobby(RtInt nleaf, RtInt ncode, RtInt code[], RtInt nflt, RtFloat flt[], RtInt nstr, RtToken str[], ...);
DL_API RtVoid RiGeometryV(RtToken type, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiGeometry(RtToken type, ...);
// The function decides how a RIB file shows this: a built-in one is written by name, the caller's
// own is run and its output written.
DL_API RtVoid RiProcedural(RtPointer data, RtBound bound, RtProcSubdivFunc subdivfunc, RtProcFreeFunc freefunc);

/* Textures and archives. */
DL_API RtVoid RiMakeTextureV(RtString picture, RtString texture, RtToken swrap, RtToken twrap, RtFilterFunc filter,
                             RtFloat swidth, RtFloat twidth, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiMakeBumpV(RtString picture, RtString texture, RtToken swrap, RtToken twrap, RtFilterFunc filter, RtFloat swidth,
                          RtFloat twidth, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiMakeLatLongEnvironmentV(RtString picture, RtString texture, RtFilterFunc filter, RtFloat swidth, RtFloat twidth,
                                        RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiMakeCubeFaceEnvironmentV(RtString px, RtString nx, RtString py, RtString ny, RtString pz, RtString nz,
                                         RtString texture, RtFloat fov, RtFilterFunc filter, RtFloat swidth, RtFloat twidth,
                                         RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiMakeShadowV(RtString picture, RtString texture, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiMakeBrickMapV(RtInt nptc, RtString* ptcnames, RtString bkmname, RtInt n, RtToken tokens[], RtPointer params[]);
// While rendering, the archive is looked up along the renderer's archive path.
DL_API RtVoid RiReadArchiveV(RtToken name, RtArchiveCallback callback, RtInt n, RtToken tokens[], RtPointer params[]);
DL_API RtVoid RiReadArchive(RtToken name, RtArchiveCallback callback, ...);

#ifdef __cplusplus
}
#endif

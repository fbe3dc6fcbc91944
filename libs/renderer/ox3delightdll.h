/*
 * Passes an OxRenderer scene description on to the renderer library and wraps that library's
 * shader query. Calls nest as blocks: DiBegin opens a context, frame and world blocks sit inside
 * it, and attribute, transform, solid and motion blocks inside those, an inner block closing
 * before its outer one. Image and camera options go before DiWorldBegin, attributes and geometry
 * after it. The shader query is a separate sequence of path, shader, getters and DSlo_EndShader.
 * Since the state is the library's, two objects of this class don't isolate their scenes from each
 * other.
 */
#pragma once

#include "ox3delight_export.h"
#include "oxrenderer.h"
#include "slo.h"

#include <optional>

// Shader-query codes of the renderer library.
enum DSLO_TYPE {
    // The numbers are the library's query codes, so they can't be reordered or closed up: a
    // parameter reported as 3 has to keep reading as a float.
    DSLO_TYPE_UNKNOWN = 0,
    DSLO_TYPE_POINT = 1,
    DSLO_TYPE_COLOR = 2,
    DSLO_TYPE_FLOAT = 3,
    DSLO_TYPE_STRING = 4,
    // Kinds of shader share this enum with the types of parameters: 5 to 8 and 10 describe a
    // shader, the other known codes a value.
    DSLO_TYPE_SURFACE = 5,
    DSLO_TYPE_LIGHT = 6,
    DSLO_TYPE_DISPLACEMENT = 7,
    DSLO_TYPE_VOLUME = 8,
    DSLO_TYPE_TRANSFORMATION = 9,
    DSLO_TYPE_IMAGER = 10,
    DSLO_TYPE_VECTOR = 11,
    DSLO_TYPE_NORMAL = 12,
    DSLO_TYPE_MATRIX = 13
};
// Starts at 1, so a zeroed storage field matches no enumerator.
enum DSLO_STORAGE {
    DSLO_STOR_CONSTANT = 1,
    DSLO_STOR_VARIABLE = 2,
    DSLO_STOR_TEMPORARY = 3,
    DSLO_STOR_PARAMETER = 4,
    DSLO_STOR_OUTPUTPARAMETER = 5,
    DSLO_STOR_GSTATE = 6
};
// Varying is 1 and uniform 2, so neither is false: compare with the enumerator instead of testing
// for non-zero.
enum DSLO_DETAIL { DSLO_DETAIL_VARYING = 1, DSLO_DETAIL_UNIFORM = 2 };

// The renderer library's record of one shader parameter; owned by the
// library until DSlo_EndShader.
typedef slovissymdef dslovissymdef;

// The renderer class over the renderer library: every Di* call goes to the
// library's Ri* call of the same name, and the DSlo_* methods wrap its shader
// query. All renderer state lives in the library (one current context per process).
class OX3DELIGHT_EXPORT Ox3DelightDll : public OxRenderer {
    Q_OBJECT
public:
    Ox3DelightDll();
    ~Ox3DelightDll() override;

    // The library's filters by the render settings' index: box, triangle,
    // Catmull-Rom, Gaussian, and sinc for any other.
    OxDiFilterFunc getPixelFilterFunction(int index) const override;

    // Freezes the options and makes the current transform the camera's; transforms set from here
    // on place objects in the world.
    void DiWorldBegin() override;
    void DiWorldEnd() override;
    void* DiGetContext() override;
    // Later calls go to the context made current here, so code that switches for a while must keep
    // DiGetContext's result and set it back.
    void DiContext(void* context) override;
    // Saves the transform along with the attributes, whereas DiTransformBegin saves the transform
    // alone and lets a colour or shader change outlive its block.
    void DiAttributeBegin() override;
    void DiAttributeEnd() override;
    void DiTransformBegin() override;
    void DiTransformEnd() override;
    void DiSolidBegin(char* operation) override;
    void DiSolidEnd() override;
    // Exactly n calls of the same kind must follow before DiMotionEnd, one per time in ascending
    // order: times {0, 1} take two DiTranslate calls, the start and the end position.
    void DiMotionBeginV(int n, float times[]) override;
    void DiMotionEnd() override;
    // The declaration, such as "uniform float", tells the library how many values to read behind a
    // parameter's pointer, so it must come before the first use of that name.
    char* DiDeclare(char* name, char* declaration) override;
    // As in the other V calls, tokens and params run in parallel and n counts the pairs, not the
    // values: one colour is n = 1 though its pointer leads to three floats.
    void DiImagerV(char* name, int n, char* tokens[], void* params[]) override;
    void DiAttributeV(char* name, int n, char* tokens[], void* params[]) override;
    // The order is xMin, xMax, yMin, yMax, zMin, zMax, not two corner points.
    void DiBound(float bound[6]) override;
    void DiColor(float* color) override;
    void DiDetail(float bound[6]) override;
    // The four values must not decrease. With 10, 20, 40, 80 a detail of 15 is half faded in, 20
    // to 40 is fully shown, and 60 is half faded out.
    void DiDetailRange(float minVisible, float lowerTransition, float upperTransition, float maxVisible) override;
    void DiGeometricApproximation(char* type, float value) override;
    void DiIlluminate(void* light, short on) override;
    void DiMatte(short on) override;
    void DiOpacity(float* opacity) override;
    void DiOrientation(char* orientation) override;
    void DiReverseOrientation() override;
    void DiShadingInterpolation(char* type) override;
    void DiShadingRate(float size) override;
    void DiSides(int sides) override;
    void DiTextureCoordinates(float s1, float t1, float s2, float t2, float s3, float t3, float s4, float t4) override;
    void* DiAreaLightSourceV(char* name, int n, char* tokens[], void* params[]) override;
    void DiAtmosphereV(char* name, int n, char* tokens[], void* params[]) override;
    void DiDisplacementV(char* name, int n, char* tokens[], void* params[]) override;
    void DiExteriorV(char* name, int n, char* tokens[], void* params[]) override;
    void DiInteriorV(char* name, int n, char* tokens[], void* params[]) override;
    void* DiLightSourceV(char* name, int n, char* tokens[], void* params[]) override;
    void DiSurfaceV(char* name, int n, char* tokens[], void* params[]) override;
    // Applied before the current transform, so of several calls the last one acts on the points
    // first. DiTransform replaces the current transform instead.
    void DiConcatTransform(float transform[4][4]) override;
    void DiCoordinateSystem(char* space) override;
    void DiCoordSysTransform(char* space) override;
    void DiIdentity() override;
    void DiPerspective(float fov) override;
    void DiRotate(float angle, float dx, float dy, float dz) override;
    void DiScale(float sx, float sy, float sz) override;
    void DiSkew(float angle, float dx1, float dy1, float dz1, float dx2, float dy2, float dz2) override;
    void DiTransform(float transform[4][4]) override;
    // Overwrites the caller's array with the transformed points.
    OxDiPoint* DiTransformPoints(char* fromSpace, char* toSpace, int n, OxDiPoint points[]) override;
    void DiTranslate(float dx, float dy, float dz) override;
    // The step is the number of control points from one segment to the next: a cubic Bezier row
    // with step 3 needs 4 points for one segment and 7 for two.
    void DiBasis(float uBasis[4][4], int uStep, float vBasis[4][4], int vStep) override;
    void DiBlobbyV(int nLeaf, int nCode, int code[], int nFloats, float floats[], int nStrings, char* strings[], int n,
                   char* tokens[], void* params[]) override;
    void DiConeV(float height, float radius, float thetaMax, int n, char* tokens[], void* params[]) override;
    void DiCurvesV(char* type, int nCurves, int nVertices[], char* wrap, int n, char* tokens[], void* params[]) override;
    void DiCylinderV(float radius, float zMin, float zMax, float thetaMax, int n, char* tokens[], void* params[]) override;
    void DiDiskV(float height, float radius, float thetaMax, int n, char* tokens[], void* params[]) override;
    void DiGeneralPolygonV(int nLoops, int nVertices[], int n, char* tokens[], void* params[]) override;
    void DiGeometryV(char* type, int n, char* tokens[], void* params[]) override;
    void DiHyperboloidV(float point1[3], float point2[3], float thetaMax, int n, char* tokens[], void* params[]) override;
    // A knot vector holds the point count plus the order: nu = 4 with uOrder = 4 reads 8 floats
    // from uKnot.
    void DiNuPatchV(int nu, int uOrder, float uKnot[], float uMin, float uMax, int nv, int vOrder, float vKnot[], float vMin,
                    float vMax, int n, char* tokens[], void* params[]) override;
    void DiParaboloidV(float rMax, float zMin, float zMax, float thetaMax, int n, char* tokens[], void* params[]) override;
    void DiPatchV(char* type, int n, char* tokens[], void* params[]) override;
    void DiPatchMeshV(char* type, int nu, char* uWrap, int nv, char* vWrap, int n, char* tokens[], void* params[]) override;
    void DiPointsV(int nPoints, int n, char* tokens[], void* params[]) override;
    // The arrays are chained: nLoops has one entry per polygon, nVertices one per loop, vertices
    // one per loop corner. A polygon's first loop is its outline, the others are holes.
    void DiPointsGeneralPolygonsV(int nPolygons, int nLoops[], int nVertices[], int vertices[], int n, char* tokens[],
                                  void* params[]) override;
    // Two triangles sharing an edge are nVertices {3, 3} and vertices {0, 1, 2, 0, 2, 3}, with
    // four points in "P".
    void DiPointsPolygonsV(int nPolygons, int nVertices[], int vertices[], int n, char* tokens[], void* params[]) override;
    void DiPolygonV(int nVertices, int n, char* tokens[], void* params[]) override;
    void DiSphereV(float radius, float zMin, float zMax, float thetaMax, int n, char* tokens[], void* params[]) override;
    // nArgs holds two counts per tag, integers then floats, so its length is twice nTags.
    void DiSubdivisionMeshV(char* scheme, int nFaces, int nVertices[], int vertices[], int nTags, char* tags[], int nArgs[],
                            int intArgs[], float floatArgs[], int n, char* tokens[], void* params[]) override;
    // Here nArgs holds three counts per tag, the third for stringArgs; an array built for
    // DiSubdivisionMeshV is too short.
    void DiHierarchicalSubdivisionMeshV(char* scheme, int nFaces, int nVertices[], int vertices[], int nTags, char* tags[],
                                        int nArgs[], int intArgs[], float floatArgs[], char* stringArgs[], int n, char* tokens[],
                                        void* params[]) override;
    void DiTorusV(float majorRadius, float minorRadius, float phiMin, float phiMax, float thetaMax, int n, char* tokens[],
                  void* params[]) override;
    // Trims the NuPatches that follow, so it has to be issued before them.
    void DiTrimCurve(int nLoops, int nCurves[], int order[], float knot[], float min[], float max[], int nPoints[], float u[],
                     float v[], float w[]) override;
    // The library may call subdivide well after this returns, so data must stay alive until it is
    // handed to free.
    void DiProcedural(void* data, float bound[6], OxDiProcSubdivFunc subdivide, OxDiProcFreeFunc free) override;
    void DiProcDelayedReadArchive(void* data, float detail) override;
    void DiProcRunProgram(void* data, float detail) override;
    void DiProcDynamicLoad(void* data, float detail) override;
    void* DiObjectBegin() override;
    void DiObjectEnd() override;
    // Takes the handle DiObjectBegin returned, and places the object with the transform current at
    // this call.
    void DiObjectInstance(void* handle) override;
    void DiResourceV(char* handle, char* type, int n, char* tokens[], void* params[]) override;
    void DiResourceBegin() override;
    void DiResourceEnd() override;
    void DiMakeBumpV(char* picture, char* texture, char* sWrap, char* tWrap, OxDiFilterFunc filter, float sWidth, float tWidth,
                     int n, char* tokens[], void* params[]) override;
    void DiMakeCubeFaceEnvironmentV(char* px, char* nx, char* py, char* ny, char* pz, char* nz, char* texture, float fov,
                                    OxDiFilterFunc filter, float sWidth, float tWidth, int n, char* tokens[],
                                    void* params[]) override;
    void DiMakeLatLongEnvironmentV(char* picture, char* texture, OxDiFilterFunc filter, float sWidth, float tWidth, int n,
                                   char* tokens[], void* params[]) override;
    void DiMakeShadowV(char* picture, char* texture, int n, char* tokens[], void* params[]) override;
    void DiMakeTextureV(char* picture, char* texture, char* sWrap, char* tWrap, OxDiFilterFunc filter, float sWidth, float tWidth,
                        int n, char* tokens[], void* params[]) override;
    void DiMakeBrickMapV(int nPointClouds, char** pointClouds, char* brickMap, int n, char* tokens[], void* params[]) override;
    void DiReadArchiveV(char* name, OxDiArchiveCallback callback, int n, char* tokens[], void* params[]) override;
    void DiNuCurvesV(int nCurves, int nVertices[], int order[], float knot[], float min[], float max[], int n, char* tokens[],
                     void* params[]);

    // The shader query: one shader open at a time, process-wide.
    int DSlo_SetPath(const char* path);
    int DSlo_SetShader(const char* name);
    const char* DSlo_GetName();
    DSLO_TYPE DSlo_GetType();
    int DSlo_GetNArgs();
    dslovissymdef* DSlo_GetArgById(int i);
    dslovissymdef* DSlo_GetArgByName(const char* name);
    dslovissymdef* DSlo_GetArrayArgElement(dslovissymdef* arg, int i);
    int DSlo_GetNAnnotations();
    const char* DSlo_GetAnnotationKeyById(int i);
    const char* DSlo_GetAnnotationByKey(const char* key);
    // Ends the query DSlo_SetShader began; copy what is needed from parameter records first, as
    // their pointers dangle afterwards.
    void DSlo_EndShader();
    static const char* DSlo_TypetoStr(DSLO_TYPE type);
    static const char* DSlo_StortoStr(DSLO_STORAGE storage);
    static const char* DSlo_DetailtoStr(DSLO_DETAIL detail);

protected:
    // Members follow DiCropWindow's parameter order, both x values before both y values.
    struct CropFractions {
        float xMin, xMax, yMin, yMax;
    };
    // The handler's crop rectangle (inclusive corners) as fractions of its
    // size: a window moved off the left or top edge keeps its extent, and
    // neither maximum passes the far edge. None for an empty rectangle or size.
    static std::optional<CropFractions> cropFractions(const OxRenderHandler& handler);

    void DiScreenWindow(float left, float right, float bottom, float top) override;
    void DiClipping(float hither, float yon) override;
    // nRGB is n rows of 3 and RGBn is 3 rows of n, so both arrays hold 3n floats.
    void DiColorSamples(int n, float nRGB[], float RGBn[]) override;
    void DiCropWindow(float xMin, float xMax, float yMin, float yMax) override;
    void DiDepthOfField(float fStop, float focalLength, float focalDistance) override;
    // A name beginning with "+" adds an output to the earlier ones; without it the display
    // replaces them.
    void DiDisplayV(char* name, char* type, char* mode, int n, char* tokens[], void* params[]) override;
    void DiExposure(float gain, float gamma) override;
    void DiFormat(int xResolution, int yResolution, float pixelAspect) override;
    void DiFrameAspectRatio(float aspect) override;
    void DiHiderV(char* type, int n, char* tokens[], void* params[]) override;
    void DiOptionV(char* name, int n, char* tokens[], void* params[]) override;
    void DiPixelFilter(OxDiFilterFunc filter, float xWidth, float yWidth) override;
    void DiPixelSamples(float xSamples, float ySamples) override;
    void DiPixelVariance(float variance) override;
    void DiProjectionV(char* name, int n, char* tokens[], void* params[]) override;
    // Scales by one, adds dither, rounds and clamps to min and max: with one = 255, a value of 0.2
    // becomes 51 before dither. A one of 0 leaves floating-point values.
    void DiQuantize(char* type, int one, int min, int max, float ditherAmplitude) override;
    void DiRelativeDetail(float relativeDetail) override;
    // Uses the same time scale as DiMotionBeginV; equal values give an instant without motion
    // blur.
    void DiShutter(float open, float close) override;
    // A null name renders; a file name writes RIB to that file. Virtual so a
    // renderer can prepare each context it opens, and a render thread ends it
    // through the renderer's own table.
    virtual void DiBegin(char* name);
    // Light and object handles obtained in the context are no longer valid after this.
    virtual void DiEnd();
    void DiFrameBegin(int frame);
    // Restores the options as they were at DiFrameBegin, so settings made inside one frame don't
    // reach the next.
    void DiFrameEnd();
    void DiErrorHandler(void (*handler)(int code, int severity, char* message));
    void DiSynchronize(char* what);

private:
    // The name the library is asked for: `emptyName` stands in for an empty
    // name when given, then processShaderName maps it.
    QByteArray shaderName(const char* name, const char* emptyName) const;
};

// The renderer library's pixel filters.
extern OX3DELIGHT_EXPORT OxDiFilterFunc DiBoxFilter;
extern OX3DELIGHT_EXPORT OxDiFilterFunc DiTriangleFilter;
extern OX3DELIGHT_EXPORT OxDiFilterFunc DiCatmullRomFilter;
// getPixelFilterFunction has no index for this filter, nor for Mitchell and Blackman-Harris; they
// have to be passed to DiPixelFilter by name.
extern OX3DELIGHT_EXPORT OxDiFilterFunc DiBesselFilter;
extern OX3DELIGHT_EXPORT OxDiFilterFunc DiGaussianFilter;
extern OX3DELIGHT_EXPORT OxDiFilterFunc DiSincFilter;
extern OX3DELIGHT_EXPORT OxDiFilterFunc DiMitchellFilter;
extern OX3DELIGHT_EXPORT OxDiFilterFunc DiBlackmanHarrisFilter;

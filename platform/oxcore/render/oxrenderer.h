#pragma once

#include "oxbase.h"
#include "oxcore_export.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class OxCamera;
class OxLight;
class OxMatrix3;
class OxNode;
class OxOptionsFrame;
class OxRenderHandler;
class OxRenderOptions;
class OxShaderDescription;
class OxTexture;
struct OxBakerOptions;
struct OxTextureConvertorOptions;

// Types of the RenderMan-style call interface.
using OxDiFilterFunc = float (*)(float x, float y, float xwidth, float ywidth);
using OxDiProcSubdivFunc = void (*)(void* data, float detail);
using OxDiProcFreeFunc = void (*)(void* data);
using OxDiArchiveCallback = void (*)(char* type, char* format, ...);
using OxDiPoint = float[3];

// Call arguments are `char*` as the RenderMan interface has them; this makes
// a token from a literal.
inline char* oxDiToken(const char* text)
{
    return const_cast<char*>(text);
}
#define DI_RGBA oxDiToken("rgba")

// The base class of renderers. A renderer is reached through the render
// manager; while it renders, nodes, lights, cameras and materials issue their
// own RenderMan-style Di* calls on it. A parameter list ends in a null token
// in the convenience forms (DiOption, DiDisplay, …).
class OXCORE_EXPORT OxRenderer : public OxBase {
    Q_OBJECT
public:
    OxRenderer();
    ~OxRenderer() override;

    virtual QString getName() const = 0;

    // The RenderMan calls, in the interface's order.
    virtual void DiWorldBegin() = 0;
    virtual void DiWorldEnd() = 0;
    virtual void* DiGetContext() = 0;
    virtual void DiContext(void* context) = 0;
    virtual void DiAttributeBegin() = 0;
    virtual void DiAttributeEnd() = 0;
    virtual void DiTransformBegin() = 0;
    virtual void DiTransformEnd() = 0;
    virtual void DiSolidBegin(char* operation) = 0;
    virtual void DiSolidEnd() = 0;
    virtual void DiMotionBeginV(int n, float times[]) = 0;
    virtual void DiMotionEnd() = 0;
    virtual char* DiDeclare(char* name, char* declaration) = 0;
    virtual void DiImagerV(char* name, int n, char* tokens[], void* params[]) = 0;
    virtual void DiScreenWindow(float left, float right, float bottom, float top) = 0;
    virtual void DiAttributeV(char* name, int n, char* tokens[], void* params[]) = 0;
    virtual void DiBound(float bound[6]) = 0;
    virtual void DiColor(float* color) = 0;
    virtual void DiDetail(float bound[6]) = 0;
    virtual void DiDetailRange(float minVisible, float lowerTransition, float upperTransition, float maxVisible) = 0;
    virtual void DiGeometricApproximation(char* type, float value) = 0;
    virtual void DiIlluminate(void* light, short on) = 0;
    virtual void DiMatte(short on) = 0;
    virtual void DiOpacity(float* opacity) = 0;
    virtual void DiOrientation(char* orientation) = 0;
    virtual void DiReverseOrientation() = 0;
    virtual void DiShadingInterpolation(char* type) = 0;
    virtual void DiShadingRate(float size) = 0;
    virtual void DiSides(int sides) = 0;
    virtual void DiTextureCoordinates(float s1, float t1, float s2, float t2, float s3, float t3, float s4, float t4) = 0;
    virtual void* DiAreaLightSourceV(char* name, int n, char* tokens[], void* params[]) = 0;
    virtual void DiAtmosphereV(char* name, int n, char* tokens[], void* params[]) = 0;
    virtual void DiDisplacementV(char* name, int n, char* tokens[], void* params[]) = 0;
    virtual void DiExteriorV(char* name, int n, char* tokens[], void* params[]) = 0;
    virtual void DiInteriorV(char* name, int n, char* tokens[], void* params[]) = 0;
    virtual void* DiLightSourceV(char* name, int n, char* tokens[], void* params[]) = 0;
    virtual void DiSurfaceV(char* name, int n, char* tokens[], void* params[]) = 0;
    virtual void DiConcatTransform(float transform[4][4]) = 0;
    virtual void DiCoordinateSystem(char* space) = 0;
    virtual void DiCoordSysTransform(char* space) = 0;
    virtual void DiIdentity() = 0;
    virtual void DiPerspective(float fov) = 0;
    virtual void DiRotate(float angle, float dx, float dy, float dz) = 0;
    virtual void DiScale(float sx, float sy, float sz) = 0;
    virtual void DiSkew(float angle, float dx1, float dy1, float dz1, float dx2, float dy2, float dz2) = 0;
    virtual void DiTransform(float transform[4][4]) = 0;
    virtual OxDiPoint* DiTransformPoints(char* fromSpace, char* toSpace, int n, OxDiPoint points[]) = 0;
    virtual void DiTranslate(float dx, float dy, float dz) = 0;
    virtual void DiClipping(float hither, float yon) = 0;
    virtual void DiBasis(float uBasis[4][4], int uStep, float vBasis[4][4], int vStep) = 0;
    virtual void DiBlobbyV(int nLeaf, int nCode, int code[], int nFloats, float floats[], int nStrings, char* strings[], int n,
                           char* tokens[], void* params[]) = 0;
    virtual void DiConeV(float height, float radius, float thetaMax, int n, char* tokens[], void* params[]) = 0;
    virtual void DiCurvesV(char* type, int nCurves, int nVertices[], char* wrap, int n, char* tokens[], void* params[]) = 0;
    virtual void DiCylinderV(float radius, float zMin, float zMax, float thetaMax, int n, char* tokens[], void* params[]) = 0;
    virtual void DiDiskV(float height, float radius, float thetaMax, int n, char* tokens[], void* params[]) = 0;
    virtual void DiGeneralPolygonV(int nLoops, int nVertices[], int n, char* tokens[], void* params[]) = 0;
    virtual void DiGeometryV(char* type, int n, char* tokens[], void* params[]) = 0;
    virtual void DiHyperboloidV(float point1[3], float point2[3], float thetaMax, int n, char* tokens[], void* params[]) = 0;
    virtual void DiNuPatchV(int nu, int uOrder, float uKnot[], float uMin, float uMax, int nv, int vOrder, float vKnot[],
                            float vMin, float vMax, int n, char* tokens[], void* params[]) = 0;
    virtual void DiParaboloidV(float rMax, float zMin, float zMax, float thetaMax, int n, char* tokens[], void* params[]) = 0;
    virtual void DiPatchV(char* type, int n, char* tokens[], void* params[]) = 0;
    virtual void DiPatchMeshV(char* type, int nu, char* uWrap, int nv, char* vWrap, int n, char* tokens[], void* params[]) = 0;
    virtual void DiPointsV(int nPoints, int n, char* tokens[], void* params[]) = 0;
    virtual void DiPointsGeneralPolygonsV(int nPolygons, int nLoops[], int nVertices[], int vertices[], int n, char* tokens[],
                                          void* params[]) = 0;
    virtual void DiPointsPolygonsV(int nPolygons, int nVertices[], int vertices[], int n, char* tokens[], void* params[]) = 0;
    virtual void DiPolygonV(int nVertices, int n, char* tokens[], void* params[]) = 0;
    virtual void DiSphereV(float radius, float zMin, float zMax, float thetaMax, int n, char* tokens[], void* params[]) = 0;
    virtual void DiSubdivisionMeshV(char* scheme, int nFaces, int nVertices[], int vertices[], int nTags, char* tags[],
                                    int nArgs[], int intArgs[], float floatArgs[], int n, char* tokens[], void* params[]) = 0;
    virtual void DiHierarchicalSubdivisionMeshV(char* scheme, int nFaces, int nVertices[], int vertices[], int nTags,
                                                char* tags[], int nArgs[], int intArgs[], float floatArgs[], char* stringArgs[],
                                                int n, char* tokens[], void* params[]) = 0;
    virtual void DiTorusV(float majorRadius, float minorRadius, float phiMin, float phiMax, float thetaMax, int n, char* tokens[],
                          void* params[]) = 0;
    virtual void DiTrimCurve(int nLoops, int nCurves[], int order[], float knot[], float min[], float max[], int nPoints[],
                             float u[], float v[], float w[]) = 0;
    virtual void DiProcedural(void* data, float bound[6], OxDiProcSubdivFunc subdivide, OxDiProcFreeFunc free) = 0;
    virtual void DiProcDelayedReadArchive(void* data, float detail) = 0;
    virtual void DiProcRunProgram(void* data, float detail) = 0;
    virtual void DiProcDynamicLoad(void* data, float detail) = 0;
    virtual void* DiObjectBegin() = 0;
    virtual void DiObjectEnd() = 0;
    virtual void DiObjectInstance(void* handle) = 0;
    virtual void DiResourceV(char* handle, char* type, int n, char* tokens[], void* params[]) = 0;
    virtual void DiResourceBegin() = 0;
    virtual void DiResourceEnd() = 0;
    virtual void DiMakeBumpV(char* picture, char* texture, char* sWrap, char* tWrap, OxDiFilterFunc filter, float sWidth,
                             float tWidth, int n, char* tokens[], void* params[]) = 0;
    virtual void DiMakeCubeFaceEnvironmentV(char* px, char* nx, char* py, char* ny, char* pz, char* nz, char* texture, float fov,
                                            OxDiFilterFunc filter, float sWidth, float tWidth, int n, char* tokens[],
                                            void* params[]) = 0;
    virtual void DiMakeLatLongEnvironmentV(char* picture, char* texture, OxDiFilterFunc filter, float sWidth, float tWidth, int n,
                                           char* tokens[], void* params[]) = 0;
    virtual void DiMakeShadowV(char* picture, char* texture, int n, char* tokens[], void* params[]) = 0;
    virtual void DiMakeTextureV(char* picture, char* texture, char* sWrap, char* tWrap, OxDiFilterFunc filter, float sWidth,
                                float tWidth, int n, char* tokens[], void* params[]) = 0;
    virtual void DiMakeBrickMapV(int nPointClouds, char** pointClouds, char* brickMap, int n, char* tokens[], void* params[]) = 0;
    virtual void DiReadArchiveV(char* name, OxDiArchiveCallback callback, int n, char* tokens[], void* params[]) = 0;
    // Camera, image and frame options. Cameras issue their projection through
    // the base class; a concrete renderer may hide these from its own users.
    virtual void DiColorSamples(int n, float nRGB[], float RGBn[]) = 0;
    virtual void DiCropWindow(float xMin, float xMax, float yMin, float yMax) = 0;
    virtual void DiDepthOfField(float fStop, float focalLength, float focalDistance) = 0;
    virtual void DiDisplayV(char* name, char* type, char* mode, int n, char* tokens[], void* params[]) = 0;
    virtual void DiExposure(float gain, float gamma) = 0;
    virtual void DiFormat(int xResolution, int yResolution, float pixelAspect) = 0;
    virtual void DiFrameAspectRatio(float aspect) = 0;
    virtual void DiHiderV(char* type, int n, char* tokens[], void* params[]) = 0;
    virtual void DiOptionV(char* name, int n, char* tokens[], void* params[]) = 0;
    virtual void DiPixelFilter(OxDiFilterFunc filter, float xWidth, float yWidth) = 0;
    virtual void DiPixelSamples(float xSamples, float ySamples) = 0;
    virtual void DiPixelVariance(float variance) = 0;
    virtual void DiProjectionV(char* name, int n, char* tokens[], void* params[]) = 0;
    virtual void DiQuantize(char* type, int one, int min, int max, float ditherAmplitude) = 0;
    virtual void DiRelativeDetail(float relativeDetail) = 0;
    virtual void DiShutter(float open, float close) = 0;

    // Rendering.
    virtual bool render(OxRenderHandler* handler, OxCamera* camera, const OxRenderOptions& options) = 0;
    virtual bool customRender(OxRenderHandler* handler, OxCamera* camera, QList<OxLight*>& lights, QList<OxNode*>& nodes,
                              const OxRenderOptions& options) = 0;
    // Converts an image for the renderer; emits imagePrepared when done. By
    // default the image is used as it is.
    virtual void prepareImage(const OxTexture* texture, const QString& fileName);
    // Compiles a shader source; returns the compiled file and fills `output` with the compiler's messages.
    virtual QString compileShader(const QString& source, QString& output) = 0;
    virtual QString compileShader(const QString& source);
    // A new description owned by the caller, or null.
    virtual OxShaderDescription* getShaderInfo(const QString& path) = 0;
    virtual void killRender() = 0;
    // Baking and texture conversion: renderers without them report failure.
    virtual bool bake(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& nodes, const OxBakerOptions& options);
    virtual bool autoBake(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& nodes, const OxBakerOptions& options);
    virtual void stopBaking();
    virtual bool textureConvert(OxRenderHandler* handler, OxCamera* camera, const OxTextureConvertorOptions& options);
    virtual void saveBakeImage(const OxBakerOptions& options, bool wait);
    virtual bool customBake(OxRenderHandler* handler, OxCamera* camera, QList<OxLight*>& lights, QList<OxNode*>& nodes,
                            const OxBakerOptions& options);
    virtual QString getShaderCompilerPath() const = 0;
    virtual QString getTextureUtilityPath() const = 0;
    virtual QString getShaderExtension() const = 0;
    // Folders searched for compiled shaders, first match wins.
    virtual QStringList getShaderSearchPaths() const;
    // Maps a shader name as materials and lights give it to the name the renderer loads.
    virtual QString processShaderName(const QString& name) const;
    // The folder holding the compiled shader `name`, or an empty string.
    virtual QString getShaderPath(const QString& name) const;
    // The compiled shader file of `name`, or an empty string.
    virtual QString getShaderFileName(const QString& name) const;
    virtual bool isRendering() const = 0;
    Q_INVOKABLE virtual OxNode* getCurrentNode() const = 0;
    // A new options frame owned by the caller.
    virtual OxOptionsFrame* getOptionsFrame() = 0;
    virtual OxDiFilterFunc getPixelFilterFunction(int index) const = 0;

    // Convenience forms of the parameter-list calls: token/value pairs end in a null token.
    void DiOption(char* name, ...);
    void DiAttribute(char* name, ...);
    void DiImager(char* name, ...);
    void DiSurface(char* name, ...);
    void* DiLightSource(char* name, ...);
    void DiDisplay(char* name, char* type, char* mode, ...);
    void DiProjection(char* name, ...);

    // Concatenates a scene transform (row vectors, as OxMatrix3 has them).
    void concatTransform(const OxMatrix3& transform);
    // Issues, before the world block, the transform from world space into a
    // view (a camera, or a light for its shadow map) whose frame in the world
    // is `viewToWorld`, looking along its -Z axis with Y up. The scene is
    // right-handed; the renderer's camera space is left-handed and looks
    // along +Z, so Z is flipped here, the one place where that happens.
    void setViewTransform(const OxMatrix3& viewToWorld);

Q_SIGNALS:
    void aboutToRender(OxRenderer* renderer);
    void renderFinished(OxRenderer* renderer);
    void imagePrepared(const OxTexture* texture, const QString& fileName);
};

#pragma once

#include "ox3delightdll.h"

#include <QColor>
#include <QObjectList>
#include <QStringList>
#include <QVariantList>
#include <memory>

class OxBackdrop;
class OxCamera;
class OxElement;
class OxLight;
class OxMatrix4;
class OxNode;
class OxRenderHandler;
class OxRenderSettings;
class OxScriptRenderOptions;
struct OxScriptedRendererPrivate;

// A renderer over the 3Delight renderer library whose passes are written as
// scripts: render scripts drive the frames through the script-callable slots
// below. Compiling shaders and preparing images go to the application's own
// renderer, found by class name.
class OxScriptedRenderer : public Ox3DelightDll {
    Q_OBJECT
public:
    using BucketFunction = bool (*)(int x, int y, int width, int height, const unsigned char* rgba, void* userdata);

    Q_INVOKABLE OxScriptedRenderer();
    ~OxScriptedRenderer() override;

    // Ends the world block and the context on a render thread while the GUI
    // thread serves buckets into the handler (may be null) and events.
    void waitForRender(OxRenderHandler* handler);

    // The library's callbacks; plain functions that run on the library's threads.
    static void kitErrorHandler(int code, int severity, char* message);
    static int stopperFunction();
    static void renderProgressCallback(float percentDone);
    static bool bucketFunction(int x, int y, int width, int height, const unsigned char* rgba, void* userdata);
    // True when the render is to stop; a cancelled progress latches the cancel flag.
    static bool pollCancel();
    // GUI thread: hands the queued buckets to the handler, moved by its crop window.
    static void drainBuckets(OxRenderHandler* handler);
    static void queueBucket(int x, int y, int width, int height, const unsigned char* rgba);
    static void clearBuckets();
    static int queuedBucketCount();
    static void setCancel(bool cancel);
    static bool isCancelled();
    // Step total of the main pass's progress, read by the progress callback.
    static void setProgressTotal(int total);
    static int progressTotal();

public Q_SLOTS:
    bool render(OxRenderHandler* handler, OxCamera* camera, const OxRenderOptions& options) override;
    bool customRender(OxRenderHandler* handler, OxCamera* camera, QList<OxLight*>& lights, QList<OxNode*>& nodes,
                      const OxRenderOptions& options) override;
    void prepareImage(const OxTexture* texture, const QString& fileName) override;
    QString compileShader(const QString& source) override;
    QString compileShader(const QString& source, QString& output) override;
    OxShaderDescription* getShaderInfo(const QString& path) override;
    void killRender() override;
    bool textureConvert(OxRenderHandler* handler, OxCamera* camera, const OxTextureConvertorOptions& options) override;
    bool bake(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& nodes, const OxBakerOptions& options) override;
    bool autoBake(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& nodes, const OxBakerOptions& options) override;
    void stopBaking() override;
    void saveBakeImage(const OxBakerOptions& options, bool wait) override;
    bool customBake(OxRenderHandler* handler, OxCamera* camera, QList<OxLight*>& lights, QList<OxNode*>& nodes,
                    const OxBakerOptions& options) override;
    QString getShaderCompilerPath() const override;
    QString getTextureUtilityPath() const override;
    QString getShaderExtension() const override;
    bool isRendering() const override;
    QString getName() const override;
    OxNode* getCurrentNode() const override;
    QString getDefaultShaderSearchPath() const;
    virtual OxElement* getPropertyHolder() const;
    virtual void setSurfacePreProcessScript(const QString& fileName);
    virtual void setLightPreProcessScript(const QString& fileName);
    virtual void setDisplacementPreProcessScript(const QString& fileName);
    virtual QString getDisplacementPreProcessScript() const;
    virtual QString getSurfacePreProcessScript() const;
    virtual QString getLightPreProcessScript() const;
    virtual void setRenderScript(const QString& fileName);
    virtual QString getRenderScript() const;
    virtual bool continueAfterPreProcess() const;
    virtual void setContinueAfterPreProcess(bool on);
    virtual void setIsShadowPass(bool on);
    virtual void setBackgroundColor(const QColor& color);
    virtual void doDefaultDisplay();
    // Shadow maps of the render's lights, one entry per light ("" for a light
    // without a map); the map files are left for the script to remove.
    virtual QStringList doDefaultShadowPass(OxScriptRenderOptions* options, OxCamera* camera, const QString& dir, bool reuse);
    virtual QString doDefaultShadowPass(OxScriptRenderOptions* options, OxCamera* camera, OxLight* light, const QString& dir,
                                        bool reuse);
    // The set-up half of a one-light pass: the context stays open for the
    // script's own calls until doDefaultShadowPassEnd renders it.
    virtual QString doDefaultShadowPassPrep(OxScriptRenderOptions* options, OxCamera* camera, OxLight* light, const QString& dir,
                                            bool reuse);
    virtual void doDefaultShadowPassEnd(OxScriptRenderOptions* options, OxCamera* camera, OxLight* light);
    virtual void deleteFiles(const QStringList& files);
    virtual OxRenderHandler* getHandler() const;
    virtual int getNodeCount() const;
    virtual int getLightCount() const;
    virtual void removeNode(int index);
    virtual void removeLight(int index);
    virtual OxNode* getNode(int index) const;
    virtual OxLight* getLight(int index) const;
    virtual QObjectList getNodesToRender() const;
    virtual QObjectList getLightsToRender() const;
    virtual void renderBackDrop(OxBackdrop* backdrop, int width, int height);
    virtual void renderNode(OxNode* node);
    virtual void createLight(OxLight* light, const QString& shadowMap);
    virtual void cameraProject(OxCamera* camera, int width, int height);
    virtual void riBegin(const QString& ribPath);
    virtual void riWorldBegin();
    virtual void riEndWorld(const QString& message);
    virtual void riAttributeBegin();
    virtual void riAttributeEnd();
    virtual void riTransformBegin();
    virtual void riTransformEnd();
    virtual void riPixelFilter(int filterType, float xWidth, float yWidth);
    virtual QString riDeclare(const QString& name, const QString& declaration);
    virtual void riScreenWindow(float left, float right, float bottom, float top);
    virtual void riAttribute(const QString& name, const QStringList& tokens, const QVariantList& params);
    virtual void riIlluminate(int light, bool on);
    virtual int getNumIlluminateHandels() const;
    virtual void riColor(const QColor& color);
    virtual void riDetailRange(float minVisible, float lowerTransition, float upperTransition, float maxVisible);
    virtual void riGeometricApproximation(const QString& type, float value);
    virtual void riMatte(bool on);
    virtual void riOpacity(const QColor& opacity);
    virtual void riOrientation(const QString& orientation);
    virtual void riReverseOrientation();
    virtual void riShadingInterpolation(const QString& type);
    virtual void riShadingRate(float size);
    virtual void riSides(int sides);
    virtual void riImager(const QString& name, const QStringList& tokens, const QVariantList& params);
    virtual void riAtmosphere(const QString& name, const QStringList& tokens, const QVariantList& params);
    virtual void riDisplacement(const QString& name, const QStringList& tokens, const QVariantList& params);
    virtual void riExterior(const QString& name, const QStringList& tokens, const QVariantList& params);
    virtual void riInterior(const QString& name, const QStringList& tokens, const QVariantList& params);
    virtual void riSurface(const QString& name, const QStringList& tokens, const QVariantList& params);
    virtual int riLightSource(const QString& name, const QStringList& tokens, const QVariantList& params);
    virtual int riAreaLightSource(const QString& name, const QStringList& tokens, const QVariantList& params);
    virtual void riMakeCubeFaceEnvironment(const QString& px, const QString& nx, const QString& py, const QString& ny,
                                           const QString& pz, const QString& nz, const QString& texture, float fov,
                                           int filterType, float sWidth, float tWidth, const QStringList& tokens,
                                           const QVariantList& params);
    virtual void riMakeLatLongEnvironment(const QString& picture, const QString& texture, int filterType, float sWidth,
                                          float tWidth, const QStringList& tokens, const QVariantList& params);
    virtual void riMakeShadow(const QString& picture, const QString& texture, const QStringList& tokens,
                              const QVariantList& params);
    virtual void riMakeTexture(const QString& picture, const QString& texture, const QString& sWrap, const QString& tWrap,
                               int filterType, float sWidth, float tWidth, const QStringList& tokens, const QVariantList& params);
    virtual void riMakeBump(const QString& picture, const QString& texture, const QString& sWrap, const QString& tWrap,
                            int filterType, float sWidth, float tWidth, const QStringList& tokens, const QVariantList& params);
    virtual void riConcatTransform(const OxMatrix4& transform);
    virtual void riCoordinateSystem(const QString& space);
    virtual void riCoordSysTransform(const QString& space);
    virtual void riIdentity();
    virtual void riPerspective(float fov);
    virtual void riRotate(float angle, float dx, float dy, float dz);
    virtual void riScale(float sx, float sy, float sz);
    virtual void riSkew(float angle, float dx1, float dy1, float dz1, float dx2, float dy2, float dz2);
    virtual void riTransform(const OxMatrix4& transform);
    virtual void riTranslate(float dx, float dy, float dz);
    virtual void riClipping(float hither, float yon);
    virtual void riCropWindow(float xMin, float xMax, float yMin, float yMax);
    void setCropWindow(OxRenderHandler* handler);
    virtual void riDepthOfField(float fStop, float focalLength, float focalDistance);
    virtual void riDisplay(const QString& name, const QString& type, const QString& mode, const QStringList& tokens,
                           const QVariantList& params);
    virtual void riExposure(float gain, float gamma);
    virtual void riFormat(int xResolution, int yResolution, float aspect);
    virtual void riFrameAspectRatio(float aspect);
    virtual void riHider(const QString& type, const QStringList& tokens, const QVariantList& params);
    virtual void riOption(const QString& name, const QStringList& tokens, const QVariantList& params);
    virtual void riPixelSamples(float xSamples, float ySamples);
    virtual void riPixelVariance(float variance);
    virtual void riProjection(const QString& name, const QStringList& tokens, const QVariantList& params);
    virtual void riQuantize(const QString& type, int one, int qMin, int qMax, float amplitude);
    virtual void riRelativeDetail(float relativeDetail);
    virtual void riShutter(float open, float close);
    OxOptionsFrame* getOptionsFrame() override;

public:
    void* DiAreaLightSourceV(char* name, int n, char* tokens[], void* params[]) override;
    void DiDisplacementV(char* name, int n, char* tokens[], void* params[]) override;
    void* DiLightSourceV(char* name, int n, char* tokens[], void* params[]) override;
    void DiSurfaceV(char* name, int n, char* tokens[], void* params[]) override;
    // Empties the light handles, opens the context, installs the error handler.
    void DiBegin(char* name) override;

private:
    friend class OxWrappedRenderThread;

    // The application's renderer, looked up until it is found, then kept.
    OxRenderer* delightRenderer() const;
    bool doRender(OxRenderHandler* handler, OxCamera* camera, const QList<OxLight*>& lights, const QList<OxNode*>& nodes,
                  const OxRenderOptions& options, OxBackdrop* backdrop);
    bool runRenderScript(OxRenderHandler* handler, OxCamera* camera, const QList<OxLight*>& lights, const QList<OxNode*>& nodes,
                         OxBackdrop* backdrop);
    // Switches a new light on and records it; its number, or -1 for none.
    int addLightHandle(void* handle);
    // Gives the library the stopper function through which a cancel ends a render.
    void setStopperOption();
    // Declares a display fed by the bucket function with `userdata`.
    void declareBucketDisplay(const char* name, void* userdata);
    // Runs the pre-process script `script` with the shader's name as the
    // global `nameGlobal`; whether the shader call is to go on.
    bool runPreProcess(const QString& script, const QString& nameGlobal, const char* name, bool withMaterial);
    // The shadow pass of one light up to its set-up: the map's file name,
    // empty for none; `opened` tells whether a context waits to be rendered.
    QString beginShadowPass(const OxRenderOptions& options, OxLight* light, const QString& dir, bool reuse, bool& opened);
    // Renders the open shadow pass from the light and closes it.
    void renderShadowPass(const OxRenderSettings& settings, OxCamera* camera, OxLight* light);

    std::unique_ptr<OxScriptedRendererPrivate> d;
};

#pragma once

#include "ox3delightdll.h"

#include <QList>
#include <QListIterator>
#include <QStringList>
#include <functional>

class OxBakerSettings;
class OxDelightProcess;
class OxRenderSettings;
struct OxRenderQualityOptions;
class QTimer;

// The application's renderer over the 3Delight renderer library: renders
// images and sequences with their shadow maps, writes RIB, bakes textures,
// converts textures and runs the renderer kit's tools (at most four at once).
class OxDelightRenderer : public Ox3DelightDll {
    Q_OBJECT
public:
    static constexpr int MaxRunningTools = 4;

    Q_INVOKABLE OxDelightRenderer();
    ~OxDelightRenderer() override;

    QString getName() const override;
    bool render(OxRenderHandler* handler, OxCamera* camera, const OxRenderOptions& options) override;
    bool customRender(OxRenderHandler* handler, OxCamera* camera, QList<OxLight*>& lights, QList<OxNode*>& nodes,
                      const OxRenderOptions& options) override;
    void prepareImage(const OxTexture* texture, const QString& fileName) override;
    using OxRenderer::compileShader;
    QString compileShader(const QString& source, QString& output) override;
    OxShaderDescription* getShaderInfo(const QString& path) override;
    void killRender() override;
    bool bake(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& nodes, const OxBakerOptions& options) override;
    bool autoBake(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& nodes, const OxBakerOptions& options) override;
    void stopBaking() override;
    bool textureConvert(OxRenderHandler* handler, OxCamera* camera, const OxTextureConvertorOptions& options) override;
    void saveBakeImage(const OxBakerOptions& options, bool wait) override;
    bool customBake(OxRenderHandler* handler, OxCamera* camera, QList<OxLight*>& lights, QList<OxNode*>& nodes,
                    const OxBakerOptions& options) override;
    QString getShaderCompilerPath() const override;
    QString getTextureUtilityPath() const override;
    QString getShaderExtension() const override;
    bool isRendering() const override { return m_rendering; }
    OxNode* getCurrentNode() const override { return m_currentNode; }
    void setCurrentNode(OxNode* node) { m_currentNode = node; }
    OxOptionsFrame* getOptionsFrame() override;

    // The render flow: every frame the handler asks for, one pass each.
    bool doRender(OxRenderHandler* handler, OxCamera* camera, QListIterator<OxLight*>& lights, QListIterator<OxNode*>& nodes,
                  const OxRenderOptions& options);
    // False when free temporary space is low and the user does not go on.
    bool checkDiskSpace();
    // The same for a given free space of the temporary folder, in bytes.
    bool checkDiskSpace(qint64 freeBytes);
    // One frame: shadow maps, then the main pass. False when it failed.
    bool renderPass(OxRenderHandler* handler, OxCamera* camera, QListIterator<OxLight*>& lights, QListIterator<OxNode*>& nodes,
                    const OxRenderOptions& options);
    // `prefix` starts each shadow map's file name (then the light's name and
    // ".shd"); empty for a new temporary file name and "_".
    void renderShadowMaps(OxCamera* camera, QListIterator<OxLight*>& lights, QListIterator<OxNode*>& nodes,
                          QStringList& shadowMaps, const OxRenderOptions& options, const QString& prefix);
    // Warns of a failed pass with the reason; false when there is none.
    static bool passFailed(const QString& reason);
    // Shows the text on the application's status line, when there is an application.
    static void status(const QString& text);
    void setCropWindow(OxRenderHandler* handler);
    // Nodes by render priority, highest first; equal priorities keep their order.
    static void sortedNodes(QListIterator<OxNode*>& nodes, QList<OxNode*>& out);
    void setShaderSearchPath();
    // Runs the end of the pass on a render thread while the GUI thread pumps
    // events and hands buckets to the handler (may be null). Returns the
    // thread's error code, 0 when it succeeded.
    int runRenderThread(OxRenderHandler* handler);
    // What the render thread runs; a failure still closes the context.
    void endWorldAndContext();
    // Copies the files a written RIB needs into "<rib>_collected".
    void collectRibDependencies(const QString& ribFile);

    // Camera framing of a bake, on the GUI thread.
    void frameCamera(OxCamera* camera, OxBakerSettings& settings, QListIterator<OxNode*>& nodes, float width, float height);
    // Issues every node's bake calls, on the GUI thread.
    void bakeNodes(const OxBakerSettings& settings, QListIterator<OxNode*>& nodes);

    // The tool queue.
    void queueProcess(OxDelightProcess* process);
    int getRunningToolCount() const { return m_runningTools; }
    int getPendingToolCount() const { return m_pendingProcs.size(); }

    // A program of the utilities folder with the platform's executable suffix.
    static QString utilityPath(const QString& name);

public Q_SLOTS:
    void delightProcessFinished(OxDelightProcess* process);
    void startPendingProc();
    void postErrorEvent();
    void clearPendingProcs();

private:
    bool doBake(OxRenderHandler* handler, OxCamera* camera, QListIterator<OxLight*>& lights, QListIterator<OxNode*>& nodes,
                const OxBakerOptions& options);
    bool bakePass(OxRenderHandler* handler, OxCamera* camera, QListIterator<OxLight*>& lights, QListIterator<OxNode*>& nodes,
                  const OxBakerOptions& options, const QStringList& shadowMaps);
    void renderBakeShadowMaps(OxCamera* camera, QListIterator<OxLight*>& lights, QListIterator<OxNode*>& nodes,
                              const OxBakerOptions& options);
    bool autoBakePass(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& nodes, const OxBakerOptions& options);
    // The options of a bake pass up to its display.
    void issueBakeOptions(const OxBakerOptions& options);
    bool doTextureConversion(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& roots,
                             const OxTextureConvertorOptions& options);
    bool textureConvertPass(OxRenderHandler* handler, OxCamera* camera, QList<OxNode*>& roots,
                            const OxTextureConvertorOptions& options);
    bool saveTextures(const OxTextureConvertorOptions& options);
    // Issues each node of a bake or conversion through `issueNode`, then runs
    // the pass showing `text`; false when cancelled or the pass failed.
    bool issueNodesAndRun(OxRenderHandler* handler, const QList<OxNode*>& nodes, const QString& text,
                          const std::function<void(OxNode*)>& issueNode);
    struct ShadowQuality {
        float shadingRate;
        float xSamples;
        float ySamples;
    };
    // One deep-shadow pass per light that casts one; `issueScene` issues the
    // light's view and the world's contents.
    void makeShadowMaps(QListIterator<OxLight*>& lights, QStringList& shadowMaps, const ShadowQuality& quality,
                        const std::function<void(OxLight*)>& issueScene, const QString& prefix = QString());
    // Ends the world and context a pass opened when it stops early.
    void abandonPass();
    // The pixel filter, exposure, shading rate and samples of a bake or conversion.
    void issueQualityOptions(const OxRenderQualityOptions& quality);
    // Bakes and conversions shade every surface, hidden or facing away, diced
    // evenly rather than by its size on screen.
    void issueTextureSpaceShading(const QString& bucketOrder, int bucketSize);
    // The shared shape of renders, bakes and conversions: signals, handler
    // calls, progress and the frame loop running `pass` once per frame;
    // `beforeFrames` runs after the handler's beginRender. The final status
    // line is the caller's.
    struct FlowTexts {
        QString progress;
        QString frame; // with %1 for the frame number
        QString image;
        bool callFrameHooks; // beginFrame and finishFrame on the handler
    };
    bool runFlow(OxRenderHandler* handler, const FlowTexts& texts, const std::function<void()>& beforeFrames,
                 const std::function<bool()>& pass);

    bool m_rendering = false;
    OxNode* m_currentNode = nullptr;
    int m_runningTools = 0;
    QList<OxDelightProcess*> m_pendingProcs;
    QTimer* m_toolTimer;
    QTimer* m_messageTimer;
};

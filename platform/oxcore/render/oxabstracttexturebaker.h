#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class OxMaterial;
class OxNode;
class OxRenderer;
struct OxBakerOptions;

// Base of the texture bakers that register with the texture-baker manager:
// the bake options (the manager's), the record of what the latest bake baked,
// the bake lifecycle and the conversions of bake files into texture images
// ("make events") that a bake hands to its renderer.
class OXCORE_EXPORT OxAbstractTextureBaker : public QObject {
    Q_OBJECT
public:
    OxAbstractTextureBaker();
    ~OxAbstractTextureBaker() override;

    // What a baker does; this base bakes nothing and has no renderer.
    // Bakes the listed materials by hand.
    virtual void bakeMaterials(const QList<OxMaterial*>& materials);
    // Prepares the scene's images for the bake renderer.
    virtual void prepareImages();
    // Bakes one material on its own.
    virtual void autoBakeMaterial(OxMaterial* material);
    // The renderer that bakes, or null.
    virtual OxRenderer* getBakeRenderer();

    OxBakerOptions* getBakeOptions() const { return bakeOptions; }
    // The texture images of the latest bake, index for index with its materials.
    QStringList getBakedImageFiles() const { return bakedImageFiles; }
    QList<OxMaterial*> getBakedMaterials() const { return bakedMaterials; }
    bool getUseOptionsFolder() const { return useOptionsFolder; }
    void setUseOptionsFolder(bool use) { useOptionsFolder = use; }
    QString getDefaultOutputFolder() const { return defaultOutputFolder; }
    // `folder` gets a closing "/" when it lacks one.
    void setDefaultOutputFolder(const QString& folder);
    bool getUseMakeEvents() const { return useMakeEvents; }
    void setUseMakeEvents(bool use) { useMakeEvents = use; }
    // True from readyBake to endBake.
    bool isBaking() const { return m_baking; }
    // Make events whose texture image is not written yet.
    int getPendingMakeEvents() const { return m_pendingMakeEvents; }

    // The folder a bake writes its texture images to: the options' folder
    // when useOptionsFolder is set and the options name one, else the default.
    QString getOutputFolder() const;
    // Appends to `nodes` the scene's nodes whose current shape uses `material`.
    static void getNodesByMaterial(OxMaterial* material, QList<OxNode*>& nodes);

public Q_SLOTS:
    // Bakes the selected materials (without any, those of the selected
    // nodes) into the options' folder, the texture images made through make
    // events; refused while a bake runs.
    void manualBake();
    // Told when the image file of a bake has been written.
    virtual void saveFileFinished();

Q_SIGNALS:
    // A bake has its output folder and begins.
    void bakeStarted();
    // A bake's render is over, done or not.
    void bakeFinished();
    // The texture of an automatic bake is written.
    void bakingFinished();

protected:
    // The lifecycle of one bake, in this order: readyBake before the renderer
    // is looked up, startBake once the output folder exists, endBake and
    // finishBake after the render, finishBaking once an automatic bake's
    // texture exists.
    virtual void readyBake();
    virtual void startBake();
    virtual void endBake();
    virtual void finishBake();
    virtual void finishBaking();
    // Has the bake renderer convert the options' bake file into their texture image.
    void saveBakeImage(const OxBakerOptions& options, bool wait);
    // Converts in the background; saveFileFinished tells when it is written.
    void addMakeEvent(const OxBakerOptions& options);
    // Processes events until the image of every make event is written or the
    // application closes.
    void waitBakeTexturesReady();
    // False once the application's progress was cancelled.
    bool shouldContinueAutoBake() const;

    OxBakerOptions* bakeOptions = nullptr;
    QStringList bakedImageFiles;
    QList<OxMaterial*> bakedMaterials;
    bool useOptionsFolder = false;
    QString defaultOutputFolder;
    bool useMakeEvents = false;

private:
    bool m_baking = false;
    int m_pendingMakeEvents = 0;
};

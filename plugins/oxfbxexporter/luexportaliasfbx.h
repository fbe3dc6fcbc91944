#pragma once

#include "kfbxproperty.h"
#include "lunodexreflist.h"
#include "oxexporter.h"
#include "oxlodsetting.h"
#include "oxtarray.h"
#include "oxuvsetting.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class KFbxLight;
class KFbxPose;
class LuFigureMesh;
class OxBone;
class OxProgressHold;
class KFbxMesh;
class KFbxSurfacePhong;
class KFbxTexture;
class KFbxNode;
class KFbxNodeAttribute;
class KFbxScene;
class KFbxSdkManager;
class KFCurve;
class LuExportOptions;
class LuOptionsDlg;
class LuS_MatXrefItem;
class OxCamera;
class OxColorProperty;
class OxDistantLight;
class OxElement;
class OxFloatProperty;
class OxLight;
class OxMaterial;
class OxTexture;
class OxNode;
class OxObject;
class OxPointLight;
class OxShape;
class OxSkeleton;
class OxSpotLight;
class OxVec3;
class OxVertexMesh;

// Writes the scene as an FBX file: shows its options page, builds a scene of
// the FBX writer kit from the application's nodes, cameras and lights (with
// their animation in the take "Scene Anim" when asked) and lets the kit's
// writer for the file's extension write it.
class LuExportAliasFbx : public OxExporter {
    Q_OBJECT
public:
    explicit LuExportAliasFbx(const QString& extension = QStringLiteral("fbx"));
    ~LuExportAliasFbx() override;

    // The keys of LuExportOptions with their defaults, and "RunSilent" 0.
    void getDefaultOptions(OxFileIOSettings& options) override;
    // The defaults with the kept choices over them; asks nothing (the dialog is write's).
    bool getOptions(OxFileIOSettings& options, bool useInterface) override;
    QString getDescription() override;
    bool canExport(OxScene* scene) override;
    // 0 when the file was written; WriteCancelled when the dialog was
    // rejected (or nobody answered it); 1 when the export failed, its reason
    // reported. The options' keys overlay the kept choices; "RunSilent"
    // non-zero shows no dialog.
    unsigned write(const QString& filename, const OxFileIOSettings* options) override;

    LuExportOptions* getExportOptions() const { return options; }

    // The write flow's steps.
    bool createSdkObjects(KFbxSdkManager*& manager, KFbxScene*& newScene);
    bool createSceneInfo(KFbxSdkManager* manager, KFbxScene* targetScene);
    // The file is written beside the window, within `progress`.
    bool writeSceneFile(KFbxSdkManager* manager, KFbxScene* targetScene, const QString& path, bool binary, bool embed,
                        const QString& version, OxProgressHold& progress);

    // Scene nodes, cameras and lights (luexportaliasfbxnodes.cpp).
    int convertNode(OxNode* node);
    static bool isInsideClothObject(const OxNode* node);
    // The element's label with every character outside Latin-1 replaced.
    static QString asciiLabel(const OxElement* element);
    KFbxNode* convertPropTree(OxNode* node, KFbxNode* parent);
    int convertCamera(OxCamera* camera);
    int convertDistantLight(OxDistantLight* light);
    int convertPointLight(OxPointLight* light);
    int convertSpotLight(OxSpotLight* light);
    int convertLight(OxLight* light, KFbxLight* fbxLight);
    void animateLight(KFbxNode* fbxNode, OxLight* light);
    void animateCamera(KFbxNode* fbxNode, OxCamera* camera);
    void animateMorphs(KFbxNode* fbxNode, OxNode* node);
    void animateBone(KFbxNode* fbxNode, OxNode* element);
    // The node whose channels move `element`: a conformer's followed bone or figure, else the element.
    static OxNode* animatedNode(OxNode* element);
    int exportMorphShapes(KFbxNode* fbxNode, OxObject* object, const OxVertexMesh* geometry);
    static OxVec3 getBoneParentOffset(const OxNode* node);

    // Figures: their mesh, bones, weights, poses and morph shapes (luexportaliasfbxfigures.cpp).
    int convertFigure(OxSkeleton* figure);
    KFbxNode* convertBone(OxBone* bone, OxNode* parent, LuFigureMesh* figureMesh, KFbxNode* meshNode, KFbxNode* parentNode);
    void convertFigureChildren(OxSkeleton* figure, LuFigureMesh* figureMesh, KFbxNode* meshNode);
    void attachWeightingLinks(OxSkeleton* figure, LuFigureMesh* figureMesh, KFbxNode* meshNode);
    KFbxNode* attachSkinClusters(OxBone* bone, LuFigureMesh* figureMesh, KFbxNode* meshNode);
    int exportFigureMorphShapes(KFbxNode* meshNode, LuFigureMesh* figureMesh);
    void animateFigureMorphs(KFbxNode* meshNode, const LuFigureMesh* figureMesh);
    void createRestPose(const QString& name);
    void createBindPose(KFbxNode* meshNode);
    int addToRestPose(KFbxNode* node);
    // Re-links the clusters of locked conformers to the bones they follow and drops the bones left over.
    void removeUnusedBones();
    const LuNodeXrefList& getNodeXref() const { return nodeXref; }
    KFbxPose* getRestPose() const { return restPose; }
    int getFigureCount() const { return figureCount; }

    // Prop meshes, materials and textures (luexportaliasfbxmeshes.cpp).
    KFbxNode* convertNodeMesh(OxNode* node);
    // A figure's prepared shape as a mesh node named after the shape.
    KFbxNode* convertShapeMesh(OxShape* shape);
    // The kit's number of a rotation order: YZX and YXZ go the other way round.
    static int fbxRotationOrder(int order);
    // The turned layout's axes: (x, y, z) becomes (-z, -x, y).
    static void turnForLightWave(OxVertexMesh& geometry);
    void getNodeExportChoices(const OxNode* node, int& lodLevel, int& uvSet) const;
    KFbxSurfacePhong* createMaterial(OxMaterial* material, const QString& name);
    KFbxTexture* createTexture(const QString& name, const QString& path);
    void connectTexture(OxTexture* texture, KFbxProperty property, const QString& name);
    void setLodSettings(const OxTArray<OxLodSetting>& settings) { lodSettings = settings; }
    void setUvSettings(const OxTArray<OxUvSetting>& settings) { uvSettings = settings; }
    int getMaterialCount() const { return materialCount; }

    // Image copies (luexportaliasfbximages.cpp).
    void mapCopiedImagePath(QString& path) const;
    int copyMaterialImages();
    static int copyImagesOfMaterial(const QString& folder, const OxMaterial* material, QStringList& entries);
    void setImageFolder(const QString& folder) { imageFolder = folder; }

    // Node transforms and animation curves (luexportaliasfbxcurves.cpp).
    void setDefaultTransform(KFbxNode* fbxNode, OxNode* node);
    static void copyKeysOffset(KFCurve* curve, const OxFloatProperty* property, double offset);
    static void copyKeysScaled(KFCurve* curve, const OxFloatProperty* property, double scale, double offset);
    void writeNodeChannels(KFbxNode* fbxNode, OxNode* node, const QString& take);
    void writeNodeChannelsLightWave(KFbxNode* fbxNode, OxNode* node, const QString& take);
    // The node's defaults as its transform curves give them at time 0, so that
    // a reader without the take sees the pose the figure's mesh is bound in.
    void setPoseDefaults(KFbxNode* fbxNode, OxNode* node);
    void writeCameraChannels(KFbxNode* fbxNode, OxNode* camera, const QString& take);
    void writeMorphChannels(KFbxNode* fbxNode, OxNode* node, const QString& take);
    static void writeColorChannels(KFbxLight* light, const OxColorProperty* colorProperty, const QString& take);

    KFbxScene* getScene() const { return scene; }
    KFbxNode* getRootNode() const { return rootNode; }
    QString getTakeName() const { return takeName; }
    int getNodeCount() const { return nodeCount; }
    QString getImageFolder() const { return imageFolder; }

    // Gives a test the scene and root node a write would make, without a file.
    void beginScene();
    void endScene();

private:
    bool layoutIsLightWave() const;
    // The document information, the root node and the take of the scene just made.
    void buildSceneFrame();
    // One FBX material of the node with the textures of its slots.
    void addSurface(KFbxNode* fbxNode, OxMaterial* material);
    // A mesh with layer 0, its material element and a control point per vertex.
    KFbxMesh* createMeshWithPoints(const QString& name, const QString& materialElement, const OxVertexMesh* geometry);
    void prepareImageFolder(const QString& path);
    void fillVersionBox(LuOptionsDlg* dialog, const QString& path);
    // Opens the take on the node (or makes it current) and makes the transform curve nodes.
    void startTransformTake(KFbxNode* fbxNode, const QString& take);
    // The transform curves of either layout.
    void writeTransformChannels(KFbxNode* fbxNode, OxNode* node, const QString& take, bool lightWave);

    LuExportOptions* options;
    KFbxSdkManager* sdkManager = nullptr;
    KFbxScene* scene = nullptr;
    KFbxNode* rootNode = nullptr;
    QString takeName;
    int nodeCount = 0;
    int materialCount = 0;
    std::vector<std::unique_ptr<LuS_MatXrefItem>> materialXref;
    QString fileName;
    QString imageFolder;
    OxTArray<OxLodSetting> lodSettings{16};
    OxTArray<OxUvSetting> uvSettings{16};
    KFbxPose* restPose = nullptr;
    LuNodeXrefList nodeXref;
    // Rigged figures so far, never reset: from the second on, bone names carry " (n)".
    int figureCount = 0;
};

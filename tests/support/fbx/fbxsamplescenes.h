#pragma once

#include <QString>
#include <QVector>

class KFbxLayerElementUV;
class KFbxMesh;
class KFbxScene;
class KFbxSdkManager;

// Small scenes built through the scene model, one per kind of content the
// writers carry, shared by the writer tests and the outside readers' checks.
struct FbxSampleScene {
    const char* name;
    // Fills an empty scene; texture images are named in `imageFolder`.
    void (*build)(KFbxSdkManager& manager, KFbxScene& scene, const QString& imageFolder);
};

namespace FbxSampleScenes {
// A mesh "Panel" of two quads with UVs, each quad with its own textured material ("Red", "Blue"), with the
// document information "Nuvora Scene" by "Nuvora export plugin", "rev. 1.1", and the default viewing mode 1.
void texturedMesh(KFbxSdkManager& manager, KFbxScene& scene, const QString& imageFolder);
// A perspective camera "Cam".
void camera(KFbxSdkManager& manager, KFbxScene& scene, const QString& imageFolder);
// A point light "Bulb", a spot light "Spot" and a distant light "Sun".
void lights(KFbxSdkManager& manager, KFbxScene& scene, const QString& imageFolder);
// A strip of six points "Body" skinned to three chained bones below the node "Rig", with a bind pose.
void skin(KFbxSdkManager& manager, KFbxScene& scene, const QString& imageFolder);
// A mesh with the shapes "Smile" and "Frown", Smile's weight keyed in the take "Scene Anim".
void shapes(KFbxSdkManager& manager, KFbxScene& scene, const QString& imageFolder);
// A node "Mover" with linear translation, rotation and scaling keys in "Scene Anim".
void curves(KFbxSdkManager& manager, KFbxScene& scene, const QString& imageFolder);

QVector<FbxSampleScene> all();
// Gives a mesh without layers its layer 0 with a material element (by polygon, index to direct) and, when
// `withUVs`, the UV element "Model_UV" (by polygon vertex, index to direct), which it returns.
KFbxLayerElementUV* prepareLayerZero(KFbxMesh& mesh, bool withUVs);
// The image files texturedMesh names, made in `folder` (two 2×2 PNG images).
void writeImages(const QString& folder);
} // namespace FbxSampleScenes

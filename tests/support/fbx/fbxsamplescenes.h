#pragma once

#include <QString>
#include <QVector>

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
// A mesh of two quads with UVs, each quad with its own textured material ("Red", "Blue").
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
// The image files texturedMesh names, made in `folder` (two 2×2 PNG images).
void writeImages(const QString& folder);
} // namespace FbxSampleScenes

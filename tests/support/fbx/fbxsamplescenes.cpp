/*
 * Builds small scenes with known contents through the KFbx classes. all() pairs a name with each
 * builder function, and a builder fills the empty scene it is given. The mesh scenes share
 * stripMesh() for the geometry and meshNode() for the node under the root; the animated ones share
 * TAKE and linearKeys(). Point numbers and material indexes set in stripMesh() are relied on by
 * the builders further down, so the two have to change together.
 */
#include "fbxsamplescenes.h"

#include <QColor>
#include <QDir>
#include <QImage>

#include "kfbxcamera.h"
#include "kfbxcluster.h"
#include "kfbxdocumentinfo.h"
#include "kfbxlight.h"
#include "kfbxmesh.h"
#include "kfbxnode.h"
#include "kfbxpose.h"
#include "kfbxscene.h"
#include "kfbxsdkmanager.h"
#include "kfbxshape.h"
#include "kfbxskeleton.h"
#include "kfbxskin.h"
#include "kfbxsurfacephong.h"
#include "kfbxtexture.h"
#include "kfcurvenode.h"

namespace {

// Takes go by name: the name given to createTake() has to be the one used when a curve is asked
// for.
const char TAKE[] = "Scene Anim";

void addDocumentInfo(KFbxSdkManager& manager, KFbxScene& scene)
{
    KFbxDocumentInfo* info = KFbxDocumentInfo::create(&manager, "SceneInfo");
    info->title = "Nuvora Scene";
    info->author = "Nuvora export plugin";
    info->revision = "rev. 1.1";
    scene.setDocumentInfo(info);
    scene.setDefaultViewingMode(1);
}

// A grid strip of `columns` quads along X, in one layer-0 mesh, optionally with UVs.
KFbxMesh* stripMesh(KFbxSdkManager& manager, int columns, bool withUVs)
{
    // Column c has its bottom point at index 2c and its top point at 2c + 1, so two quads have six
    // points, with the top row odd. skin() and shapes() count on this numbering. There must be at
    // least one column, as the UVs divide by it.
    KFbxMesh* mesh = KFbxMesh::create(&manager, "");
    KFbxLayerElementUV* uvs = FbxSampleScenes::prepareLayerZero(*mesh, withUVs);
    mesh->initControlPoints(2 * (columns + 1));
    for (int c = 0; c <= columns; ++c) {
        mesh->setControlPointAt(KFbxVector4(c, 0, 0), 2 * c);
        mesh->setControlPointAt(KFbxVector4(c, 1, 0), 2 * c + 1);
    }
    if (uvs) {
        // Sized before the lock, as the loop writes through a bare pointer meant for use only
        // until writeUnlock().
        uvs->getDirectArray().setCount(2 * (columns + 1));
        KFbxVector2* values = uvs->getDirectArray().writeLock();
        for (int c = 0; c <= columns; ++c) {
            // The cast keeps this from being an integer division: with two columns the middle
            // points get u = 0.5, not 0.
            values[2 * c] = KFbxVector2(double(c) / columns, 0);
            values[2 * c + 1] = KFbxVector2(double(c) / columns, 1);
        }
        uvs->getDirectArray().writeUnlock();
    }
    for (int c = 0; c < columns; ++c) {
        // The argument is the material index, so neighbouring quads alternate between 0 and 1.
        mesh->beginPolygon(c % 2);
        // Quad 0 runs 0, 2, 3, 1 and quad 1 runs 2, 4, 5, 3, counter-clockwise seen from +Z. UVs
        // are stored in point order, so a corner's number is its UV index too; -1 stands for no
        // UV.
        for (int corner : {2 * c, 2 * c + 2, 2 * c + 3, 2 * c + 1})
            mesh->addPolygon(corner, withUVs ? corner : -1);
        mesh->endPolygon();
    }
    // The normals follow from the polygons, so this comes after the last endPolygon().
    mesh->computeVertexNormals(true);
    return mesh;
}

KFbxNode* meshNode(KFbxSdkManager& manager, KFbxScene& scene, const QString& name, KFbxMesh* mesh)
{
    KFbxNode* node = KFbxNode::create(&manager, name);
    node->setNodeAttribute(mesh);
    node->setShadingMode(KFbxNode::eTEXTURE_SHADING);
    scene.getRootNode()->addChild(node);
    return node;
}

KFbxSurfacePhong* texturedMaterial(KFbxSdkManager& manager, const QString& name, const KFbxVector4& colour, const QString& image)
{
    KFbxSurfacePhong* material = KFbxSurfacePhong::create(&manager, name);
    material->findProperty("Diffuse").set(colour);
    material->findProperty("TransparencyFactor").set(0.25);
    KFbxTexture* texture = KFbxTexture::create(&manager, "tex" + name + "Diff");
    texture->setFileName(image);
    material->findProperty("DiffuseColor").connectSrcObject(texture);
    return material;
}

void linearKeys(KFCurve* curve, std::initializer_list<std::pair<double, float>> keys)
{
    curve->keyModifyBegin();
    for (const auto& [seconds, value] : keys) {
        KTime time;
        time.setSecondDouble(seconds);
        const int index = curve->keyAdd(time);
        curve->keySetValue(index, value);
        curve->keySetInterpolation(index, KFCurve::Linear);
    }
    curve->keyModifyEnd();
}

} // namespace

KFbxLayerElementUV* FbxSampleScenes::prepareLayerZero(KFbxMesh& mesh, bool withUVs)
{
    // The mesh must have no layers yet, so that getLayer(0) below is the one made here.
    mesh.createLayer();
    auto* materials = new KFbxLayerElementMaterial("");
    materials->setMappingMode(KFbxLayerElement::eBY_POLYGON);
    materials->setReferenceMode(KFbxLayerElement::eINDEX_TO_DIRECT);
    mesh.getLayer(0)->setMaterials(materials);
    if (!withUVs)
        return nullptr;
    auto* uvs = new KFbxLayerElementUV("Model_UV");
    uvs->setMappingMode(KFbxLayerElement::eBY_POLYGON_VERTEX);
    uvs->setReferenceMode(KFbxLayerElement::eINDEX_TO_DIRECT);
    mesh.getLayer(0)->setUVs(uvs);
    return uvs;
}

// texturedMesh() names these files but does not make them, so both need the same folder. It has to
// exist already, since QImage::save() creates none.
void FbxSampleScenes::writeImages(const QString& folder)
{
    for (const auto& [name, colour] : {std::pair<const char*, QColor>{"red.png", Qt::red}, {"blue.png", Qt::blue}}) {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(colour);
        image.save(QDir(folder).filePath(name));
    }
}

void FbxSampleScenes::texturedMesh(KFbxSdkManager& manager, KFbxScene& scene, const QString& imageFolder)
{
    addDocumentInfo(manager, scene);
    KFbxNode* node = meshNode(manager, scene, "Panel", stripMesh(manager, 2, true));
    // Added in this order, Red is material 0 and Blue is 1, the indexes stripMesh() gave the two
    // quads.
    node->addMaterial(texturedMaterial(manager, "Red", KFbxVector4(1, 0, 0), QDir(imageFolder).filePath("red.png")));
    node->addMaterial(texturedMaterial(manager, "Blue", KFbxVector4(0, 0, 1), QDir(imageFolder).filePath("blue.png")));
}

void FbxSampleScenes::camera(KFbxSdkManager& manager, KFbxScene& scene, const QString&)
{
    KFbxCamera* camera = KFbxCamera::create(&manager, "Cam");
    camera->findProperty("InterestPosition").set(KFbxVector4(0, 0, -10));
    camera->findProperty("CameraProjectionType").set(int(KFbxCamera::ePERSPECTIVE));
    camera->setAspect(KFbxCamera::eFIXED_RESOLUTION, 640, 480);
    camera->setNearPlane(0.5);
    camera->setFarPlane(500);
    camera->findProperty("FieldOfView").set(40.0);
    camera->findProperty("FocalLength").set(50.0);
    KFbxNode* node = KFbxNode::create(&manager, "Cam");
    node->setNodeAttribute(camera);
    node->setDefaultT(KFbxVector4(0, 2, 10));
    node->setDefaultR(KFbxVector4(0, 90, 0));
    scene.getRootNode()->addChild(node);
}

void FbxSampleScenes::lights(KFbxSdkManager& manager, KFbxScene& scene, const QString&)
{
    // Type, colour and intensity differ from row to row, so a value that ends up on the wrong
    // light can be noticed.
    const struct {
        const char* name;
        KFbxLight::ELightType type;
        KFbxVector4 colour;
        double intensity;
    } lights[] = {{"Bulb", KFbxLight::ePOINT, {1, 0.5, 0.25}, 100},
                  {"Spot", KFbxLight::eSPOT, {0, 1, 0}, 50},
                  {"Sun", KFbxLight::eDIRECTIONAL, {1, 1, 1}, 200}};
    for (const auto& entry : lights) {
        KFbxLight* light = KFbxLight::create(&manager, "");
        light->findProperty("LightType").set(int(entry.type));
        light->findProperty("CastLight").set(true);
        light->findProperty("Color").set(entry.colour);
        light->findProperty("Intensity").set(entry.intensity);
        if (entry.type == KFbxLight::eSPOT)
            light->findProperty("ConeAngle").set(30.0);
        KFbxNode* node = KFbxNode::create(&manager, entry.name);
        node->setNodeAttribute(light);
        node->setDefaultT(KFbxVector4(1, 5, 2));
        scene.getRootNode()->addChild(node);
    }
}

void FbxSampleScenes::skin(KFbxSdkManager& manager, KFbxScene& scene, const QString&)
{
    KFbxNode* body = meshNode(manager, scene, "Body", stripMesh(manager, 2, false));
    // The bones hang below a node of their own beside the mesh: Blender drops a skinned mesh whose own children are its bones.
    KFbxNode* rig = KFbxNode::create(&manager, "Rig");
    scene.getRootNode()->addChild(rig);
    KFbxNode* parent = rig;
    KFbxNode* bones[3];
    for (int b = 0; b < 3; ++b) {
        KFbxSkeleton* skeleton = KFbxSkeleton::create(&manager, "");
        skeleton->setSkeletonType(KFbxSkeleton::eLIMB);
        skeleton->setLimbLength(15);
        bones[b] = KFbxNode::create(&manager, QString("Bone%1").arg(b));
        bones[b]->setNodeAttribute(skeleton);
        // Positions are relative to the parent, so the bones stand at x = 0, 1 and 2, right at the
        // strip's three columns of points.
        bones[b]->setDefaultT(KFbxVector4(b == 0 ? 0 : 1, 0, 0));
        parent->addChild(bones[b]);
        parent = bones[b];
    }
    auto* mesh = static_cast<KFbxMesh*>(body->getNodeAttribute());
    KFbxSkin* skin = KFbxSkin::create(&manager, "Skin");
    mesh->addDeformer(skin);
    KFbxPose* bindPose = KFbxPose::create(&manager, "Body-BindPose");
    bindPose->setIsBindPose(true);
    for (int b = 0; b < 3; ++b) {
        KFbxCluster* cluster = KFbxCluster::create(&manager, "");
        cluster->setLink(bones[b]);
        cluster->setLinkMode(KFbxCluster::eNORMALIZE);
        // Bone b moves the two points at x = b fully; the middle bone shares its points half and half with the last.
        cluster->addControlPointIndex(2 * b, b == 1 ? 0.5 : 1.0);
        cluster->addControlPointIndex(2 * b + 1, b == 1 ? 0.5 : 1.0);
        // Points 2 and 3 get 0.5 from Bone1 and 0.5 from Bone2, so the weights of each point add
        // up to 1.
        if (b == 2) {
            cluster->addControlPointIndex(2, 0.5);
            cluster->addControlPointIndex(3, 0.5);
        }
        // Both bind matrices are read from the default positions, so the whole bone chain has to
        // be in place before this loop.
        cluster->setTransformMatrix(body->getGlobalDefaultPosition());
        cluster->setTransformLinkMatrix(bones[b]->getGlobalDefaultPosition());
        skin->addCluster(cluster);
        bindPose->add(bones[b], bones[b]->getGlobalDefaultPosition());
    }
    bindPose->add(body, body->getGlobalDefaultPosition());
    scene.addPose(bindPose);
}

void FbxSampleScenes::shapes(KFbxSdkManager& manager, KFbxScene& scene, const QString&)
{
    scene.createTake(TAKE);
    KFbxMesh* mesh = stripMesh(manager, 1, false);
    meshNode(manager, scene, "Face", mesh);
    for (const auto& [name, lift] : {std::pair<const char*, double>{"Smile", 0.5}, {"Frown", -0.25}}) {
        KFbxShape* shape = KFbxShape::create(&manager, "");
        // A shape holds full positions for all points, not offsets, so the unmoved ones are copied
        // as well. Smile takes the top row from y = 1 to 1.5, Frown to 0.75.
        shape->initControlPoints(mesh->getControlPointsCount());
        for (int i = 0; i < mesh->getControlPointsCount(); ++i) {
            KFbxVector4 p = mesh->getControlPointAt(i);
            // Only the top row moves.
            if (i % 2 == 1)
                p[1] += lift;
            shape->setControlPointAt(p, i);
        }
        mesh->addShape(shape, name);
    }
    // Channel 0 is Smile, the shape added first. Weights are percentages: 35 at one second, 100 at
    // two. Frown gets no keys.
    linearKeys(mesh->getShapeChannel(0, TAKE, true), {{0.0, 0.0f}, {1.0, 35.0f}, {2.0, 100.0f}});
}

void FbxSampleScenes::curves(KFbxSdkManager& manager, KFbxScene& scene, const QString&)
{
    scene.createTake(TAKE);
    KFbxNode* node = KFbxNode::create(&manager, "Mover");
    scene.getRootNode()->addChild(node);
    node->createTakeNode(TAKE);
    KFCurveNode* translation = node->lclTranslation().getKFCurveNode(true, TAKE);
    KFCurveNode* rotation = node->lclRotation().getKFCurveNode(true, TAKE);
    KFCurveNode* scaling = node->lclScaling().getKFCurveNode(true, TAKE);
    // The slope changes at the middle key: X rises by 20 a second up to 0.25 s and by about 6.67
    // after it, so losing that key changes the motion.
    linearKeys(translation->findCurve("X"), {{0.0, 0.0f}, {0.25, 5.0f}, {1.0, 10.0f}});
    linearKeys(rotation->findCurve("Y"), {{0.0, 0.0f}, {1.0, 90.0f}});
    // The first key is at 0.5 s, not 0, so this curve also has a stretch of time before its first
    // key.
    linearKeys(scaling->findCurve("Z"), {{0.5, 1.0f}, {1.0, 2.0f}});
}

// Of these builders only texturedMesh uses the folder it is given.
QVector<FbxSampleScene> FbxSampleScenes::all()
{
    return {{"texturedMesh", texturedMesh},
            {"camera", camera},
            {"lights", lights},
            {"skin", skin},
            {"shapes", shapes},
            {"curves", curves}};
}

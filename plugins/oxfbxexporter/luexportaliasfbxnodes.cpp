// The node conversion of LuExportAliasFbx: which application nodes go into
// the FBX scene and how, cameras and lights with their values and turns,
// the animation hooks, prop morphs as shapes and the offset below a bone.
#include "luexportaliasfbx.h"

#include "luexportoptions.h"

#include "kfbxcamera.h"
#include "kfbxgeometry.h"
#include "kfbxlayer.h"
#include "kfbxlayerelementnormal.h"
#include "kfbxlight.h"
#include "kfbxnode.h"
#include "kfbxscene.h"
#include "kfbxshape.h"
#include "kfcurvenode.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxcamera.h"
#include "oxcolorproperty.h"
#include "oxdistantlight.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxpointlight.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxskeleton.h"
#include "oxspotlight.h"
#include "oxvertexmesh.h"

namespace {

// Tested with inherits(), so subclasses count too. Nodes below such an object are left out, while
// the object itself may still go out as a prop.
const QString ClothClass = QStringLiteral("OCO");

// Looks at the keys alone: a channel without keys gives false, and one non-zero key among zeros is
// enough for true. The channel must not be null.
bool morphHasNonZeroKey(const OxFloatProperty* value)
{
    for (int i = 0; i < value->getNumKeys(); ++i)
        if (value->getKeyValue(i) != 0.0f)
            return true;
    return false;
}

} // namespace

// The detour through Latin-1 is lossy. An "é" survives, but characters outside Latin-1 do not, so
// two labels that differ only in such characters can end up equal.
QString LuExportAliasFbx::asciiLabel(const OxElement* element)
{
    return QString::fromLatin1(element->getLabel().toLatin1());
}

// The walk starts at the parent, so a cloth object is not inside itself. A null node gives false.
bool LuExportAliasFbx::isInsideClothObject(const OxNode* node)
{
    for (const OxNode* above = node ? node->getNodeParent() : nullptr; above; above = above->getNodeParent())
        if (above->inherits(ClothClass))
            return true;
    return false;
}

// Sends one application node to the converter for its kind. 0 covers both a finished node and one
// skipped on purpose (option off, bone, child reached through its parent); 1 means the kind has no
// converter here or no prop could be made. nodeCount goes up only after the option checks, so
// skipped nodes do not count.
int LuExportAliasFbx::convertNode(OxNode* node)
{
    if (!node || isInsideClothObject(node))
        return 0;
    // Nodes of the plain class skip all the kind tests and go straight to the prop part below.
    if (!node->isA(QStringLiteral("OxNode"))) {
        if (node->inherits(QStringLiteral("OxSkeleton"))) {
            if (!options->exportFigures())
                return 0;
            ++nodeCount;
            return convertFigure(static_cast<OxSkeleton*>(node));
        }
        if (node->inherits(QStringLiteral("OxBone")))
            return 0;
        if (node->inherits(QStringLiteral("OxBasicCamera"))) {
            if (!options->exportCameras())
                return 0;
            ++nodeCount;
            return convertCamera(static_cast<OxCamera*>(node));
        }
        const bool light = node->inherits(QStringLiteral("OxSpotLight")) || node->inherits(QStringLiteral("OxPointLight")) ||
                           node->inherits(QStringLiteral("OxDistantLight"));
        // One check for all three light kinds, ahead of the branches, so that lights switched off
        // never reach nodeCount.
        if (light && !options->exportLights())
            return 0;
        if (node->inherits(QStringLiteral("OxSpotLight"))) {
            ++nodeCount;
            return convertSpotLight(static_cast<OxSpotLight*>(node));
        }
        if (node->inherits(QStringLiteral("OxPointLight"))) {
            ++nodeCount;
            return convertPointLight(static_cast<OxPointLight*>(node));
        }
        if (node->inherits(QStringLiteral("OxDistantLight"))) {
            ++nodeCount;
            return convertDistantLight(static_cast<OxDistantLight*>(node));
        }
        if (node->inherits(QStringLiteral("OxWarpen")) || node->inherits(QStringLiteral("OxWarpenBase")) ||
            node->inherits(QStringLiteral("OxWarpenZone")))
            return 1;
        // Past this test only cloth objects are left of the special kinds; they go on as props
        // like plain nodes.
        if (!node->inherits(ClothClass))
            return 1;
    }
    if (!options->exportProps())
        return 0;
    // Only the top of a prop tree starts a conversion. With plain nodes A > B > C, the call for A
    // builds all three through convertPropTree, and the calls for B and C end here, so the tree
    // adds 1 to nodeCount and B and C are not made twice.
    if (const OxNode* parent = node->getNodeParent())
        if (parent->isA(QStringLiteral("OxNode")) || parent->isA(QStringLiteral("OxSkeleton")) ||
            parent->isA(QStringLiteral("OxBone")))
            return 0;
    // No parent is passed, so the finished tree is still loose and is hung under rootNode below.
    // The count goes up even when nothing was made.
    KFbxNode* made = convertPropTree(node, nullptr);
    ++nodeCount;
    if (!made)
        return 1;
    rootNode->addChild(made);
    return 0;
}

// Builds the node, hangs it under `parent` and then recurses into its children, depth first. When
// convertNodeMesh gives nothing, everything below that node is dropped with it, but its siblings
// still go on because the result of the recursive call is not looked at.
KFbxNode* LuExportAliasFbx::convertPropTree(OxNode* node, KFbxNode* parent)
{
    KFbxNode* made = convertNodeMesh(node);
    if (!made)
        return nullptr;
    if (parent)
        parent->addChild(made);
    for (int i = 0; i < node->getNumNodeChildren(); ++i) {
        OxNode* child = node->getNodeChild(i);
        // Only plain nodes join the tree; children of any other class are passed over along with
        // what hangs below them.
        if (child->isA(QStringLiteral("OxNode")))
            convertPropTree(child, made);
    }
    return made;
}

// Builds the camera attribute and its node under one label, sets the static values and the default
// transform, and adds keys last, once the node hangs under rootNode.
int LuExportAliasFbx::convertCamera(OxCamera* camera)
{
    const QString name = asciiLabel(camera);
    KFbxCamera* fbxCamera = KFbxCamera::create(sdkManager, name);
    KFbxNode* node = KFbxNode::create(sdkManager, name);
    node->setNodeAttribute(fbxCamera);
    const OxVec3 focus = camera->getFocalPoint();
    fbxCamera->findProperty(QStringLiteral("InterestPosition")).set(KFbxVector4(focus.x, focus.y, focus.z));
    fbxCamera->findProperty(QStringLiteral("CameraProjectionType"))
        .set(int(camera->isPerspective() ? KFbxCamera::ePERSPECTIVE : KFbxCamera::eORTHOGONAL));
    // Without an application, render manager or render options the aspect is not set here and the
    // new camera keeps the one it was created with.
    if (oxApp && oxApp->getRenderMgr() && oxApp->getRenderMgr()->getRenderOptions()) {
        const QSize size = oxApp->getRenderMgr()->getRenderOptions()->getImageSize();
        fbxCamera->setAspect(KFbxCamera::eFIXED_RESOLUTION, size.width(), size.height());
    }
    fbxCamera->setNearPlane(camera->getNearPlane());
    fbxCamera->setFarPlane(camera->getFarPlane());
    // Radians to degrees: 0.7854 * 57.29578 is about 45.
    fbxCamera->findProperty(QStringLiteral("FieldOfView")).set(double(camera->getFieldOfView() * 57.29578f));
    fbxCamera->findProperty(QStringLiteral("FocalLength")).set(double(camera->getFocalLength()));
    fbxCamera->findProperty(QStringLiteral("OrthoZoom")).set(double(camera->getOrthoZoom()));
    setDefaultTransform(node, camera);
    // An FBX camera looks along the positive X axis of its node, and a quarter turn about Y takes
    // +X to -Z. A Y angle of 10 becomes 110 - 10 = 100. This has to follow setDefaultTransform,
    // whose rotation is read back and changed here.
    if (!layoutIsLightWave()) {
        KFbxVector4 rotation = node->getDefaultR();
        rotation[1] += 90;
        node->setDefaultR(rotation);
    }
    rootNode->addChild(node);
    if (options->exportAnimations())
        animateCamera(node, camera);
    return 0;
}

int LuExportAliasFbx::convertDistantLight(OxDistantLight* light)
{
    KFbxLight* fbxLight = KFbxLight::create(sdkManager, QString());
    fbxLight->findProperty(QStringLiteral("LightType")).set(int(KFbxLight::eDIRECTIONAL));
    convertLight(light, fbxLight);
    return 0;
}

int LuExportAliasFbx::convertPointLight(OxPointLight* light)
{
    KFbxLight* fbxLight = KFbxLight::create(sdkManager, QString());
    fbxLight->findProperty(QStringLiteral("LightType")).set(int(KFbxLight::ePOINT));
    convertLight(light, fbxLight);
    return 0;
}

int LuExportAliasFbx::convertSpotLight(OxSpotLight* light)
{
    KFbxLight* fbxLight = KFbxLight::create(sdkManager, QString());
    fbxLight->findProperty(QStringLiteral("LightType")).set(int(KFbxLight::eSPOT));
    convertLight(light, fbxLight);
    // The spread angle goes in unscaled, in the same unit as the cone keys animateLight writes.
    fbxLight->findProperty(QStringLiteral("ConeAngle")).set(double(light->getSpreadAngleControl()->getValue()));
    return 0;
}

// The part shared by the three light kinds, which set LightType on the attribute before they call
// it. Fills in the common values, then makes the node that carries the attribute and hangs it
// under rootNode.
int LuExportAliasFbx::convertLight(OxLight* light, KFbxLight* fbxLight)
{
    if (!light || !fbxLight)
        return 1;
    fbxLight->findProperty(QStringLiteral("CastLight")).set(light->isOn());
    const QColor color = light->getDiffuseColor();
    fbxLight->findProperty(QStringLiteral("Color")).set(KFbxVector4(color.redF(), color.greenF(), color.blueF()));
    // Readers take the intensity in percent, as the keys give it.
    fbxLight->findProperty(QStringLiteral("Intensity")).set(double(light->getIntensity()) * 100);
    KFbxNode* node = KFbxNode::create(sdkManager, asciiLabel(light));
    node->setNodeAttribute(fbxLight);
    setDefaultTransform(node, light);
    const KFbxVector4 r = node->getDefaultR();
    // An FBX light shines along the negative Y axis of its node; 90 degrees about X take -Y to -Z.
    // A default rotation of (10, 20, 30) becomes (100, 20, 30), or (10, 30, 70) in the LightWave
    // layout. animateLight puts the same 90 degrees into its keys, so a change to one needs the
    // other.
    node->setDefaultR(layoutIsLightWave() ? KFbxVector4(r[0], r[2], 90 - r[1]) : KFbxVector4(r[0] + 90, r[1], r[2]));
    rootNode->addChild(node);
    if (options->exportAnimations())
        animateLight(node, light);
    return 0;
}

// Writes the transform keys first, then those of the light attribute. Without a take name nothing
// is written. startTransformTake comes before the curve nodes of that take are fetched.
void LuExportAliasFbx::animateLight(KFbxNode* fbxNode, OxLight* light)
{
    if (!fbxNode || !light || takeName.isEmpty())
        return;
    startTransformTake(fbxNode, takeName);
    KFCurveNode* translation = fbxNode->lclTranslation().getKFCurveNode(true, takeName);
    KFCurveNode* rotation = fbxNode->lclRotation().getKFCurveNode(true, takeName);
    KFCurveNode* scaling = fbxNode->lclScaling().getKFCurveNode(true, takeName);
    const auto curve = [](KFCurveNode* node, const char* channel) { return node->findCurve(QLatin1String(channel)); };
    if (layoutIsLightWave()) {
        // The LightWave layout maps X to -Z, Y to -X and Z to Y: a position of (1, 2, 3) is keyed
        // as (-3, -1, 2). Scales change places in the same way but keep their sign, as they have
        // no direction.
        copyKeysScaled(curve(translation, "X"), light->getZPosControl(), -1, 0);
        copyKeysScaled(curve(translation, "Y"), light->getXPosControl(), -1, 0);
        copyKeysScaled(curve(translation, "Z"), light->getYPosControl(), 1, 0);
        copyKeysOffset(curve(rotation, "X"), light->getXRotControl(), 0);
        copyKeysScaled(curve(rotation, "Y"), light->getZRotControl(), -1, 0);
        copyKeysOffset(curve(rotation, "Z"), light->getYRotControl(), 90);
        copyKeysOffset(curve(scaling, "X"), light->getZScaleControl(), 0);
        copyKeysOffset(curve(scaling, "Y"), light->getXScaleControl(), 0);
        copyKeysOffset(curve(scaling, "Z"), light->getYScaleControl(), 0);
    } else {
        copyKeysOffset(curve(translation, "X"), light->getXPosControl(), 0);
        copyKeysOffset(curve(translation, "Y"), light->getYPosControl(), 0);
        copyKeysOffset(curve(translation, "Z"), light->getZPosControl(), 0);
        // The same quarter turn that convertLight adds to the default rotation; without it the
        // light would swing away as soon as the keys apply.
        copyKeysOffset(curve(rotation, "X"), light->getXRotControl(), 90);
        copyKeysOffset(curve(rotation, "Y"), light->getYRotControl(), 0);
        copyKeysOffset(curve(rotation, "Z"), light->getZRotControl(), 0);
        copyKeysOffset(curve(scaling, "X"), light->getXScaleControl(), 0);
        copyKeysOffset(curve(scaling, "Y"), light->getYScaleControl(), 0);
        copyKeysOffset(curve(scaling, "Z"), light->getZScaleControl(), 0);
    }
    auto* fbxLight = dynamic_cast<KFbxLight*>(fbxNode->getNodeAttribute());
    if (!fbxLight)
        return;
    // `true` creates the curve node if the take has none yet. The factor matches the percent value
    // convertLight sets: a key of 0.5 becomes 50.
    if (KFCurveNode* intensity = fbxLight->findProperty(QStringLiteral("Intensity")).getKFCurveNode(true, takeName))
        copyKeysScaled(intensity->findCurve(QStringLiteral("Intensity")), light->getIntensityControl(), 100, 0);
    // Called for its side effect alone: the color gets its curve node in this take before
    // writeColorChannels runs.
    fbxLight->findProperty(QStringLiteral("Color")).getKFCurveNode(true, takeName);
    writeColorChannels(fbxLight, light->getDiffuseColorControl(), takeName);
    if (light->isA(QStringLiteral("OxSpotLight")))
        if (KFCurveNode* cone = fbxLight->findProperty(QStringLiteral("ConeAngle")).getKFCurveNode(true, takeName))
            copyKeysScaled(cone->findCurve(QStringLiteral("Cone angle")),
                           static_cast<OxSpotLight*>(light)->getSpreadAngleControl(), 1, 0);
}

void LuExportAliasFbx::animateCamera(KFbxNode* fbxNode, OxCamera* camera)
{
    if (fbxNode && camera)
        writeCameraChannels(fbxNode, camera, takeName);
}

void LuExportAliasFbx::animateMorphs(KFbxNode* fbxNode, OxNode* node)
{
    if (fbxNode && node)
        writeMorphChannels(fbxNode, node, takeName);
}

// Picks the node whose keys are to be read. A bone or skeleton that follows another gives the one
// it follows, one step only, not to the end of a chain; any other node gives itself. `element`
// must not be null.
OxNode* LuExportAliasFbx::animatedNode(OxNode* element)
{
    if (element->isA(QStringLiteral("OxBone"))) {
        if (OxBone* follow = static_cast<OxBone*>(element)->getFollowBone())
            return follow;
    } else if (element->isA(QStringLiteral("OxSkeleton"))) {
        if (OxSkeleton* target = static_cast<OxSkeleton*>(element)->getFollowTarget())
            return target;
    }
    return element;
}

// The keys may come from a followed bone or figure, but they are written to the FBX node of the
// follower.
void LuExportAliasFbx::animateBone(KFbxNode* fbxNode, OxNode* element)
{
    if (!fbxNode || !element)
        return;
    OxNode* animated = animatedNode(element);
    if (layoutIsLightWave())
        writeNodeChannelsLightWave(fbxNode, animated, takeName);
    else
        writeNodeChannels(fbxNode, animated, takeName);
}

// Turns each used morph into a shape with one control point for each vertex of `geometry`. Base
// points are copied as they are and only the deltas get the LightWave axes, so `geometry` must
// already be in the layout of the export. The result is 0 in every case, also when there was
// nothing to do.
int LuExportAliasFbx::exportMorphShapes(KFbxNode* fbxNode, OxObject* object, const OxVertexMesh* geometry)
{
    auto* target = fbxNode ? dynamic_cast<KFbxGeometry*>(fbxNode->getNodeAttribute()) : nullptr;
    if (!object || !geometry || !target)
        return 0;
    // The shape follows the geometry it morphs: deltas for vertices it lacks are left out.
    const int count = geometry->getNumVertices();
    for (int m = 0; m < object->getNumModifiers(); ++m) {
        OxModifier* modifier = object->getModifier(m);
        if (!modifier->isA(QStringLiteral("OxMorph")))
            continue;
        auto* morph = static_cast<OxMorph*>(modifier);
        const OxMorphDeltas* deltas = morph->getDeltas();
        // A morph whose channel holds no non-zero key never shows in the animation, so it gets no
        // shape, whatever its value is outside the keys.
        if (!morphHasNonZeroKey(morph->getValueChannel()) || count < 1 || !deltas || !deltas->hasDeltas())
            continue;
        KFbxShape* shape = KFbxShape::create(sdkManager, QString());
        shape->initControlPoints(count);
        if (shape->getLayerCount() == 0)
            shape->createLayer();
        auto* normals = new KFbxLayerElementNormal(QString());
        normals->setMappingMode(KFbxLayerElement::eBY_CONTROL_POINT);
        normals->setReferenceMode(KFbxLayerElement::eDIRECT);
        // Every control point gets the same normal (0, 1, 0); the morphed surface is not used to
        // work them out.
        for (int i = 0; i < count; ++i)
            normals->getDirectArray().add(KFbxVector4(0, 1, 0, 0));
        shape->getLayer(0)->setNormals(normals);
        // A shape holds whole positions, not differences, so it starts as a copy of the base;
        // vertices without a delta then stay where they are.
        for (int i = 0; i < count; ++i) {
            const OxVec3 v = geometry->getVertex(i);
            shape->setControlPointAt(KFbxVector4(v.x, v.y, v.z, 1), i);
        }
        for (int d = 0; d < deltas->getNumDeltas(); ++d) {
            const int index = deltas->getDeltaIndex(d);
            if (index < 0 || index >= count)
                continue;
            const OxVec3 delta = deltas->getDeltaVec(d);
            // Reading the point back from the shape lets several deltas for one vertex add up.
            KFbxVector4 point = shape->getControlPointAt(index);
            // The same axis change as for the light positions: a delta of (1, 2, 3) moves the
            // point by (-3, -1, 2).
            if (layoutIsLightWave())
                point = KFbxVector4(point[0] - delta.z, point[1] - delta.x, point[2] + delta.y, 1);
            else
                point = KFbxVector4(point[0] + delta.x, point[1] + delta.y, point[2] + delta.z, 1);
            shape->setControlPointAt(point, index);
        }
        target->addShape(shape, morph->getName());
    }
    return 0;
}

// Gives what must be added to a point to make it relative to the parent bone: a bone origin of (0,
// 50, 0) gives (0, -50, 0). Without a parent, or with one of another class, the offset is zero.
OxVec3 LuExportAliasFbx::getBoneParentOffset(const OxNode* node)
{
    const OxNode* parent = node ? node->getNodeParent() : nullptr;
    if (!parent || !parent->isA(QStringLiteral("OxBone")))
        return OxVec3(0, 0, 0);
    const OxVec3 origin = parent->getOrigin();
    return OxVec3(-origin.x, -origin.y, -origin.z);
}

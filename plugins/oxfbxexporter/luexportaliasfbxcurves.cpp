// Node transforms and animation curves of LuExportAliasFbx: the rest
// transform of an FBX node and the copy of application keys into the curves
// of the animation take, for both file layouts.
#include "luexportaliasfbx.h"

#include "luexportoptions.h"

#include "kfbxgeometry.h"
#include "kfbxlight.h"
#include "kfbxnode.h"
#include "kfcurvenode.h"
#include "oxcolorproperty.h"
#include "oxfloatproperty.h"
#include "oxmatrix3.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxquat.h"
#include "oxskeleton.h"

#include <QColor>

namespace {

const double RadiansToDegrees = 180.0 / 3.1415927;

// One FBX curve fed by one application property: value × scale + offset.
struct ChannelFeed {
    // Null means no keys are copied, and valuesAtZero() then gives the offset alone.
    const OxFloatProperty* property = nullptr;
    double scale = 1;
    double offset = 0;
};

KTime keyTime(OxTime ticks)
{
    KTime time;
    // There are 4800 ticks to the second, so a key at tick 2400 lands at 0.5 seconds.
    time.setSecondDouble(double(ticks) / 4800.0);
    return time;
}

// The curves "X", "Y" and "Z" of a property's curve node, in that order.
void feedChannels(KFCurveNode* curves, const ChannelFeed& x, const ChannelFeed& y, const ChannelFeed& z)
{
    // A missing curve node is passed over, and copyKeysScaled() does the same for a missing curve
    // or property.
    if (!curves)
        return;
    const ChannelFeed* feeds[] = {&x, &y, &z};
    const char* names[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i)
        LuExportAliasFbx::copyKeysScaled(curves->findCurve(QLatin1String(names[i])), feeds[i]->property, feeds[i]->scale,
                                         feeds[i]->offset);
}

KFCurveNode* curvesOf(const KFbxProperty& property, const QString& take)
{
    // The first argument asks for the curve node to be created when the take has none yet.
    return property.getKFCurveNode(true, take);
}

// The property, or null when a hidden property must not feed its curve.
const OxFloatProperty* unlessHidden(const OxFloatProperty* property)
{
    return property && !property->isHidden() ? property : nullptr;
}

// The feeds of a node's translation, rotation and scaling curves in the
// file's layout. A bone's translation is fed only where it hangs from its
// figure, offset by where its node stands at rest.
struct TransformFeeds {
    // False for a bone that hangs from another bone: neither its translation curves nor its
    // default translation are then written.
    bool translated = true;
    ChannelFeed translation[3];
    ChannelFeed rotation[3];
    ChannelFeed scaling[3];
};

// The curve writers and setPoseDefaults() both take their channels from here, which keeps the
// animation and the defaults in agreement. For a bone, the default translation of fbxNode must
// already hold the rest position, as it is read back as the offset.
TransformFeeds transformFeeds(const KFbxNode* fbxNode, const OxNode* node, bool lightWave)
{
    TransformFeeds feeds;
    KFbxVector4 o(0, 0, 0);
    const bool bone = node->isA(QStringLiteral("OxBone"));
    if (bone) {
        feeds.translated = node->getNodeParent() && node->getNodeParent() == node->getSkeleton();
        // Keys are added to this rest position: with a default of (0, 40, 0), a Y position key of
        // 2 is written as 42.
        o = fbxNode->getDefaultT();
    } else if (node->isA(QStringLiteral("OxNode"))) {
        const OxVec3 offset = LuExportAliasFbx::getBoneParentOffset(node);
        o = KFbxVector4(offset.x, offset.y, offset.z);
    }
    if (!lightWave) {
        feeds.translation[0] = {unlessHidden(node->getXPosControl()), 1, o[0]};
        feeds.translation[1] = {unlessHidden(node->getYPosControl()), 1, o[1]};
        feeds.translation[2] = {unlessHidden(node->getZPosControl()), 1, o[2]};
        feeds.rotation[0] = {node->getXRotControl(), 1, 0};
        feeds.rotation[1] = {node->getYRotControl(), 1, 0};
        feeds.rotation[2] = {node->getZRotControl(), 1, 0};
        feeds.scaling[0] = {node->getXScaleControl(), 1, 0};
        feeds.scaling[1] = {node->getYScaleControl(), 1, 0};
        feeds.scaling[2] = {node->getZScaleControl(), 1, 0};
        return feeds;
    }
    // The turned layout: a bone's offset is already turned, another node's is turned here.
    const KFbxVector4 turnedOffset = bone ? o : KFbxVector4(-o[2], -o[0], o[1]);
    // The scale applies to the value alone and the offset is added afterwards, so the offset must
    // have its signs turned beforehand. An offset of (1, 2, 3) becomes (-3, -1, 2), and a Z
    // position of 10 then feeds the first curve with 10 × -1 - 3 = -13.
    feeds.translation[0] = {node->getZPosControl(), -1, turnedOffset[0]};
    feeds.translation[1] = {node->getXPosControl(), -1, turnedOffset[1]};
    feeds.translation[2] = {node->getYPosControl(), 1, turnedOffset[2]};
    // Angles follow the same exchange of axes and signs as positions: 30 degrees about Z become
    // -30 about the first axis.
    feeds.rotation[0] = {node->getZRotControl(), -1, 0};
    feeds.rotation[1] = {node->getXRotControl(), -1, 0};
    feeds.rotation[2] = {node->getYRotControl(), 1, 0};
    // Scale factors have no direction, so their axes are exchanged without a change of sign.
    feeds.scaling[0] = {node->getZScaleControl(), 1, 0};
    feeds.scaling[1] = {node->getXScaleControl(), 1, 0};
    feeds.scaling[2] = {node->getYScaleControl(), 1, 0};
    return feeds;
}

// What three feeds give at time 0: a curve without keys leaves its default, the offset.
KFbxVector4 valuesAtZero(const ChannelFeed (&feeds)[3])
{
    double values[3];
    for (int i = 0; i < 3; ++i)
        values[i] = feeds[i].property ? feeds[i].property->getValue(0) * feeds[i].scale + feeds[i].offset : feeds[i].offset;
    return KFbxVector4(values[0], values[1], values[2]);
}

} // namespace

void LuExportAliasFbx::setDefaultTransform(KFbxNode* fbxNode, OxNode* node)
{
    if (!fbxNode || !node)
        return;
    OxVec3 p;
    OxQuat rotation;
    OxMatrix3 scale;
    node->getLocalTransform(p, rotation, scale);
    // Only a node with a parent gets the offset added; one at the top keeps its local position as
    // it is.
    if (node->getNodeParent()) {
        const OxVec3 offset = getBoneParentOffset(node);
        p = OxVec3(p.x + offset.x, p.y + offset.y, p.z + offset.z);
    }
    // The overall scale is multiplied into each axis, so an overall 0.5 with an X scale of 2 gives
    // 1 on X.
    const double s = node->getScaleControl()->getValue();
    KFbxVector4 S(node->getXScaleControl()->getValue() * s, node->getYScaleControl()->getValue() * s,
                  node->getZScaleControl()->getValue() * s);
    OxVec3 angles;
    KFbxVector4 T(p.x, p.y, p.z);
    KFbxVector4 R;
    if (layoutIsLightWave()) {
        // The turned layout reads the angles in XYZ order whatever order the node uses; the other
        // layout keeps the node's own order.
        rotation.getValue(OxRotationOrder(OxRotationOrder::XYZ), angles);
        T = KFbxVector4(-p.z, -p.x, p.y);
        R = KFbxVector4(-angles.z * RadiansToDegrees, -angles.x * RadiansToDegrees, angles.y * RadiansToDegrees);
        // The new vector is built in full before it replaces S, so reading and overwriting S in
        // one statement is sound: (1, 2, 3) becomes (3, 1, 2).
        S = KFbxVector4(S[2], S[0], S[1]);
    } else {
        rotation.getValue(node->getRotationOrder(), angles);
        R = KFbxVector4(angles.x * RadiansToDegrees, angles.y * RadiansToDegrees, angles.z * RadiansToDegrees);
    }
    fbxNode->setDefaultT(T);
    fbxNode->setDefaultS(S);
    fbxNode->setDefaultR(R);
}

void LuExportAliasFbx::copyKeysOffset(KFCurve* curve, const OxFloatProperty* property, double offset)
{
    copyKeysScaled(curve, property, 1.0, offset);
}

void LuExportAliasFbx::copyKeysScaled(KFCurve* curve, const OxFloatProperty* property, double scale, double offset)
{
    // A property without keys passes this test but adds nothing, so the curve keeps its default
    // value.
    if (!curve || !property)
        return;
    curve->keyModifyBegin();
    for (int i = 0; i < property->getNumKeys(); ++i) {
        const int key = curve->keyAdd(keyTime(property->getKeyTime(i)));
        // The scale comes before the offset: a key of 5 with scale -1 and offset 2 is written as
        // -3.
        curve->keySetValue(key, float(property->getKeyValue(i) * scale + offset));
        // Each key is made linear, so the interpolation set in the application is not carried
        // over.
        curve->keySetInterpolation(key, KFCurve::Linear);
    }
    curve->keyModifyEnd();
}

void LuExportAliasFbx::startTransformTake(KFbxNode* fbxNode, const QString& take)
{
    fbxNode->createTakeNode(take);
    fbxNode->setCurrentTakeNode(take);
    // The results are dropped on purpose: the calls are made so that the three curve nodes exist
    // in the take.
    curvesOf(fbxNode->lclTranslation(), take);
    curvesOf(fbxNode->lclRotation(), take);
    curvesOf(fbxNode->lclScaling(), take);
}

void LuExportAliasFbx::writeNodeChannels(KFbxNode* fbxNode, OxNode* node, const QString& take)
{
    writeTransformChannels(fbxNode, node, take, false);
}

void LuExportAliasFbx::writeNodeChannelsLightWave(KFbxNode* fbxNode, OxNode* node, const QString& take)
{
    writeTransformChannels(fbxNode, node, take, true);
}

void LuExportAliasFbx::writeTransformChannels(KFbxNode* fbxNode, OxNode* node, const QString& take, bool lightWave)
{
    if (!fbxNode || !node || take.isEmpty())
        return;
    startTransformTake(fbxNode, take);
    const TransformFeeds feeds = transformFeeds(fbxNode, node, lightWave);
    // A bone under another bone stays at its default translation and is animated by rotation and
    // scaling alone.
    if (feeds.translated)
        feedChannels(curvesOf(fbxNode->lclTranslation(), take), feeds.translation[0], feeds.translation[1], feeds.translation[2]);
    feedChannels(curvesOf(fbxNode->lclRotation(), take), feeds.rotation[0], feeds.rotation[1], feeds.rotation[2]);
    feedChannels(curvesOf(fbxNode->lclScaling(), take), feeds.scaling[0], feeds.scaling[1], feeds.scaling[2]);
}

// Replaces the rest defaults by the values the curves have at time 0. For a bone attached to its
// figure, the default translation read as the offset is overwritten here with offset plus value.
// The curves must therefore be written first, and a second call would add the value again: rest 40
// and value 2 give 42, then 44.
void LuExportAliasFbx::setPoseDefaults(KFbxNode* fbxNode, OxNode* node)
{
    if (!fbxNode || !node)
        return;
    const TransformFeeds feeds = transformFeeds(fbxNode, node, layoutIsLightWave());
    if (feeds.translated)
        fbxNode->setDefaultT(valuesAtZero(feeds.translation));
    fbxNode->setDefaultR(valuesAtZero(feeds.rotation));
    fbxNode->setDefaultS(valuesAtZero(feeds.scaling));
}

void LuExportAliasFbx::writeCameraChannels(KFbxNode* fbxNode, OxNode* camera, const QString& take)
{
    if (!fbxNode || !camera || take.isEmpty())
        return;
    startTransformTake(fbxNode, take);
    KFCurveNode* translation = curvesOf(fbxNode->lclTranslation(), take);
    KFCurveNode* rotation = curvesOf(fbxNode->lclRotation(), take);
    // Cameras do not go through transformFeeds(): no parent offset is added, and hidden position
    // controls are fed like the others.
    if (layoutIsLightWave()) {
        feedChannels(translation, {camera->getZPosControl(), -1, 0}, {camera->getXPosControl(), -1, 0},
                     {camera->getYPosControl(), 1, 0});
        feedChannels(rotation, {camera->getZRotControl(), -1, 0}, {camera->getXRotControl(), -1, 0},
                     {camera->getYRotControl(), 1, 0});
    } else {
        feedChannels(translation, {camera->getXPosControl(), 1, 0}, {camera->getYPosControl(), 1, 0},
                     {camera->getZPosControl(), 1, 0});
        // An FBX camera looks along its own +X axis, and a quarter turn about Y points it down -Z.
        // A Y rotation of 30 is therefore written as 120.
        feedChannels(rotation, {camera->getXRotControl(), 1, 0}, {camera->getYRotControl(), 1, 90},
                     {camera->getZRotControl(), 1, 0});
    }
    feedChannels(curvesOf(fbxNode->lclScaling(), take), {camera->getXScaleControl(), 1, 0}, {camera->getYScaleControl(), 1, 0},
                 {camera->getZScaleControl(), 1, 0});
}

void LuExportAliasFbx::writeMorphChannels(KFbxNode* fbxNode, OxNode* node, const QString& take)
{
    if (!fbxNode || !node || take.isEmpty())
        return;
    // The attribute of a light or camera node is no geometry, so the cast gives null and the node
    // is left alone.
    auto* mesh = dynamic_cast<KFbxGeometry*>(fbxNode->getNodeAttribute());
    OxObject* object = node->getObject();
    if (!mesh || !object)
        return;
    startTransformTake(fbxNode, take);
    for (int i = 0; i < mesh->getShapeCount(); ++i) {
        // Shapes and morphs are paired by name alone, so a shape must carry its modifier's name to
        // be animated. One that finds no morph gets no keys.
        OxModifier* modifier = object->findModifier(mesh->getShapeName(i));
        // The type test is what makes the static cast valid. FBX counts shape weights in per cent,
        // so a morph value of 0.75 is written as 75.
        if (modifier && modifier->isA(QStringLiteral("OxMorph")))
            copyKeysScaled(mesh->getShapeChannel(i, take, true), static_cast<OxMorph*>(modifier)->getValueChannel(), 100, 0);
    }
}

void LuExportAliasFbx::writeColorChannels(KFbxLight* light, const OxColorProperty* colorProperty, const QString& take)
{
    if (!light || !colorProperty || take.isEmpty())
        return;
    // False means that no curve node is created, so the light's color must already have one in
    // this take; otherwise nothing is written.
    KFCurveNode* curves = light->findProperty(QStringLiteral("Color")).getKFCurveNode(false, take);
    if (!curves)
        return;
    const char* names[] = {"X", "Y", "Z"};
    // Each channel has a curve with its own key list, so the color keys are walked once for each
    // of the three.
    for (int channel = 0; channel < 3; ++channel) {
        KFCurve* curve = curves->findCurve(QLatin1String(names[channel]));
        if (!curve)
            continue;
        curve->keyModifyBegin();
        for (int i = 0; i < colorProperty->getNumKeys(); ++i) {
            // A key holds the packed ARGB number as a double. The unsigned conversion makes room
            // for the top alpha byte: 4294934528 is 0xFFFF8000, which gives red 1, green about
            // 0.502 and blue 0. Alpha is not written.
            const QColor color = QColor::fromRgba(QRgb(quint32(colorProperty->getKeyDoubleValue(i))));
            const double fractions[] = {color.redF(), color.greenF(), color.blueF()};
            const int key = curve->keyAdd(keyTime(colorProperty->getKeyTime(i)));
            curve->keySetValue(key, float(fractions[channel]));
            curve->keySetInterpolation(key, KFCurve::Linear);
        }
        curve->keyModifyEnd();
    }
}

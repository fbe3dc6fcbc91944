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
    const OxFloatProperty* property;
    double scale;
    double offset;
};

KTime keyTime(OxTime ticks)
{
    KTime time;
    time.setSecondDouble(double(ticks) / 4800.0);
    return time;
}

// The curves "X", "Y" and "Z" of a property's curve node, in that order.
void feedChannels(KFCurveNode* curves, const ChannelFeed& x, const ChannelFeed& y, const ChannelFeed& z)
{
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
    return property.getKFCurveNode(true, take);
}

// The property, or null when a hidden property must not feed its curve.
const OxFloatProperty* unlessHidden(const OxFloatProperty* property)
{
    return property && !property->isHidden() ? property : nullptr;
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
    if (node->getNodeParent()) {
        const OxVec3 offset = getBoneParentOffset(node);
        p = OxVec3(p.x + offset.x, p.y + offset.y, p.z + offset.z);
    }
    const double s = node->getScaleControl()->getValue();
    KFbxVector4 S(node->getXScaleControl()->getValue() * s, node->getYScaleControl()->getValue() * s,
                  node->getZScaleControl()->getValue() * s);
    OxVec3 angles;
    KFbxVector4 T(p.x, p.y, p.z);
    KFbxVector4 R;
    if (layoutIsLightWave()) {
        rotation.getValue(OxRotationOrder(OxRotationOrder::XYZ), angles);
        T = KFbxVector4(-p.z, -p.x, p.y);
        R = KFbxVector4(-angles.z * RadiansToDegrees, -angles.x * RadiansToDegrees, angles.y * RadiansToDegrees);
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
    if (!curve || !property)
        return;
    curve->keyModifyBegin();
    for (int i = 0; i < property->getNumKeys(); ++i) {
        const int key = curve->keyAdd(keyTime(property->getKeyTime(i)));
        curve->keySetValue(key, float(property->getKeyValue(i) * scale + offset));
        curve->keySetInterpolation(key, KFCurve::Linear);
    }
    curve->keyModifyEnd();
}

void LuExportAliasFbx::startTransformTake(KFbxNode* fbxNode, const QString& take)
{
    fbxNode->createTakeNode(take);
    fbxNode->setCurrentTakeNode(take);
    curvesOf(fbxNode->lclTranslation(), take);
    curvesOf(fbxNode->lclRotation(), take);
    curvesOf(fbxNode->lclScaling(), take);
}

void LuExportAliasFbx::writeNodeChannels(KFbxNode* fbxNode, OxNode* node, const QString& take)
{
    if (!fbxNode || !node || take.isEmpty())
        return;
    startTransformTake(fbxNode, take);
    OxVec3 o(0, 0, 0);
    bool translated = true;
    if (node->isA(QStringLiteral("OxBone"))) {
        translated = node->getNodeParent() && node->getNodeParent() == node->getSkeleton();
        const KFbxVector4 d = fbxNode->getDefaultT();
        o = OxVec3(float(d[0]), float(d[1]), float(d[2]));
    } else if (node->isA(QStringLiteral("OxNode"))) {
        o = getBoneParentOffset(node);
    }
    if (translated)
        feedChannels(curvesOf(fbxNode->lclTranslation(), take), {unlessHidden(node->getXPosControl()), 1, o.x},
                     {unlessHidden(node->getYPosControl()), 1, o.y}, {unlessHidden(node->getZPosControl()), 1, o.z});
    feedChannels(curvesOf(fbxNode->lclRotation(), take), {node->getXRotControl(), 1, 0}, {node->getYRotControl(), 1, 0},
                 {node->getZRotControl(), 1, 0});
    feedChannels(curvesOf(fbxNode->lclScaling(), take), {node->getXScaleControl(), 1, 0}, {node->getYScaleControl(), 1, 0},
                 {node->getZScaleControl(), 1, 0});
}

void LuExportAliasFbx::writeNodeChannelsLightWave(KFbxNode* fbxNode, OxNode* node, const QString& take)
{
    if (!fbxNode || !node || take.isEmpty())
        return;
    startTransformTake(fbxNode, take);
    KFCurveNode* translation = curvesOf(fbxNode->lclTranslation(), take);
    if (node->isA(QStringLiteral("OxBone"))) {
        if (node->getNodeParent() && node->getNodeParent() == node->getSkeleton()) {
            const KFbxVector4 d = fbxNode->getDefaultT();
            feedChannels(translation, {node->getZPosControl(), -1, d[0]}, {node->getXPosControl(), -1, d[1]},
                         {node->getYPosControl(), 1, d[2]});
        }
    } else {
        const OxVec3 o = node->isA(QStringLiteral("OxNode")) ? getBoneParentOffset(node) : OxVec3(0, 0, 0);
        feedChannels(translation, {node->getZPosControl(), -1, -o.z}, {node->getXPosControl(), -1, -o.x},
                     {node->getYPosControl(), 1, o.y});
    }
    feedChannels(curvesOf(fbxNode->lclRotation(), take), {node->getZRotControl(), -1, 0}, {node->getXRotControl(), -1, 0},
                 {node->getYRotControl(), 1, 0});
    feedChannels(curvesOf(fbxNode->lclScaling(), take), {node->getZScaleControl(), 1, 0}, {node->getXScaleControl(), 1, 0},
                 {node->getYScaleControl(), 1, 0});
}

void LuExportAliasFbx::writeCameraChannels(KFbxNode* fbxNode, OxNode* camera, const QString& take)
{
    if (!fbxNode || !camera || take.isEmpty())
        return;
    startTransformTake(fbxNode, take);
    KFCurveNode* translation = curvesOf(fbxNode->lclTranslation(), take);
    KFCurveNode* rotation = curvesOf(fbxNode->lclRotation(), take);
    if (layoutIsLightWave()) {
        feedChannels(translation, {camera->getZPosControl(), -1, 0}, {camera->getXPosControl(), -1, 0},
                     {camera->getYPosControl(), 1, 0});
        feedChannels(rotation, {camera->getZRotControl(), -1, 0}, {camera->getXRotControl(), -1, 0},
                     {camera->getYRotControl(), 1, 0});
    } else {
        feedChannels(translation, {camera->getXPosControl(), 1, 0}, {camera->getYPosControl(), 1, 0},
                     {camera->getZPosControl(), 1, 0});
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
    auto* mesh = dynamic_cast<KFbxGeometry*>(fbxNode->getNodeAttribute());
    OxObject* object = node->getObject();
    if (!mesh || !object)
        return;
    startTransformTake(fbxNode, take);
    for (int i = 0; i < mesh->getShapeCount(); ++i) {
        OxModifier* modifier = object->findModifier(mesh->getShapeName(i));
        if (modifier && modifier->isA(QStringLiteral("OxMorph")))
            copyKeysScaled(mesh->getShapeChannel(i, take, true), static_cast<OxMorph*>(modifier)->getValueChannel(), 100, 0);
    }
}

void LuExportAliasFbx::writeColorChannels(KFbxLight* light, const OxColorProperty* colorProperty, const QString& take)
{
    if (!light || !colorProperty || take.isEmpty())
        return;
    KFCurveNode* curves = light->findProperty(QStringLiteral("Color")).getKFCurveNode(false, take);
    if (!curves)
        return;
    const char* names[] = {"X", "Y", "Z"};
    for (int channel = 0; channel < 3; ++channel) {
        KFCurve* curve = curves->findCurve(QLatin1String(names[channel]));
        if (!curve)
            continue;
        curve->keyModifyBegin();
        for (int i = 0; i < colorProperty->getNumKeys(); ++i) {
            const QColor color = QColor::fromRgba(QRgb(quint32(colorProperty->getKeyDoubleValue(i))));
            const double fractions[] = {color.redF(), color.greenF(), color.blueF()};
            const int key = curve->keyAdd(keyTime(colorProperty->getKeyTime(i)));
            curve->keySetValue(key, float(fractions[channel]));
            curve->keySetInterpolation(key, KFCurve::Linear);
        }
        curve->keyModifyEnd();
    }
}

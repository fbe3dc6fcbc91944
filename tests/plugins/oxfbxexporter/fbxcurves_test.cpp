/*
 * Checks the animation curves the exporter writes for nodes, bones, cameras, lights and morphs. A
 * typical test keys application properties, calls begin() to start a scene, runs one exporter
 * method and reads the curves back through keys() and value(), which both go through curve().
 * Expected times follow from 4800 ticks to the second. Expected values differ by layout, because
 * the turned one (format 1) exchanges axes and flips some signs. begin() has to come before
 * anything that uses the root node or the take name.
 */
#include "fbxexportfixture.h"

#include "kfbxlight.h"
#include "kfbxmesh.h"
#include "kfbxnode.h"
#include "kfbxshape.h"
#include "kfcurvenode.h"
#include "oxbasiccamera.h"
#include "oxbone.h"
#include "oxcolorproperty.h"
#include "oxdistantlight.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxskeleton.h"
#include "oxspotlight.h"

namespace {

// A spot light of a class of its own: its cone is not animated.
class OxNarrowSpot : public OxSpotLight {
    Q_OBJECT
public:
    using OxSpotLight::OxSpotLight;
};

class FbxCurves : public FbxExportTest {
protected:
    KFCurve* curve(const KFbxProperty& property, const char* channel)
    {
        KFCurveNode* node = property.getKFCurveNode(false, exporter.getTakeName());
        return node ? node->findCurve(QLatin1String(channel)) : nullptr;
    }
    // Returns -1 when there is no curve and 0 when the curve exists but is empty, so a test can
    // tell the two apart.
    int keys(const KFbxProperty& property, const char* channel)
    {
        KFCurve* c = curve(property, channel);
        return c ? c->keyGetCount() : -1;
    }
    // A missing curve yields a value that no test expects, so the check fails with a readable
    // number instead of a null dereference.
    float value(const KFbxProperty& property, const char* channel, int key = 0)
    {
        KFCurve* c = curve(property, channel);
        return c ? c->keyGetValue(key) : -12345.0f;
    }
    // Hangs a bare node below the root, so that a test can call a single writer method without
    // convertNode(). It needs begin() first, as the root supplies the manager.
    KFbxNode* fbxNode(const QString& name)
    {
        KFbxNode* node = KFbxNode::create(exporter.getRootNode()->getManager(), name);
        exporter.getRootNode()->addChild(node);
        return node;
    }
    // Keys the three position and three rotation controls with one value; scale is left unkeyed,
    // which the scaling check below relies on.
    static void keyAll(OxNode* node, OxTime time, float v)
    {
        for (OxFloatProperty* p : {node->getXPosControl(), node->getYPosControl(), node->getZPosControl(), node->getXRotControl(),
                                   node->getYRotControl(), node->getZRotControl()})
            p->setKey(time, v);
    }
};

TEST_F(FbxCurves, keysLandAtTheirSecondsLinearAndOncePerTime)
{
    OxFloatProperty property(QStringLiteral("p"), true);
    property.setKey(1200, 2.0f);
    property.setKey(4800, 3.0f);
    KFCurve curve(QStringLiteral("X"));
    LuExportAliasFbx::copyKeysOffset(&curve, &property, 0.5);
    // This copy hits the same two times as the one before and must replace its values: 2 * 10 + 1
    // = 21 and 3 * 10 + 1 = 31, with nothing left of the 0.5 offset.
    LuExportAliasFbx::copyKeysScaled(&curve, &property, 10, 1);
    ASSERT_EQ(curve.keyGetCount(), 2);
    // 1200 / 4800 gives 0.25 s, and 4800 / 4800 gives 1 s.
    EXPECT_DOUBLE_EQ(curve.keyGetTime(0).getSecondDouble(), 0.25);
    EXPECT_DOUBLE_EQ(curve.keyGetTime(1).getSecondDouble(), 1.0);
    EXPECT_FLOAT_EQ(curve.keyGetValue(0), 21.0f);
    EXPECT_FLOAT_EQ(curve.keyGetValue(1), 31.0f);
    EXPECT_EQ(curve.keyGetInterpolation(0), KFCurve::Linear);
    EXPECT_FALSE(curve.isBeingModified());
    // A null curve or a null property makes the copy do nothing; the existing keys survive.
    LuExportAliasFbx::copyKeysOffset(nullptr, &property, 0);
    LuExportAliasFbx::copyKeysOffset(&curve, nullptr, 0);
    EXPECT_EQ(curve.keyGetCount(), 2);
}

TEST_F(FbxCurves, aHiddenTranslationGetsNoKeysInTheStandardLayoutOnly)
{
    auto* prop = make<OxNode>(QStringLiteral("prop"));
    keyAll(prop, 0, 1);
    prop->getYPosControl()->setHidden(true);
    begin(0x8, 0);
    KFbxNode* standard = fbxNode(QStringLiteral("standard"));
    exporter.writeNodeChannels(standard, prop, exporter.getTakeName());
    EXPECT_EQ(keys(standard->lclTranslation(), "X"), 1);
    // Zero rather than -1: the curve is there, but the hidden control's key was not copied. Only
    // the translation is hidden, so rotation about Y keeps its key.
    EXPECT_EQ(keys(standard->lclTranslation(), "Y"), 0);
    EXPECT_EQ(keys(standard->lclRotation(), "Y"), 1);
    EXPECT_EQ(keys(standard->lclScaling(), "Y"), 0);
    KFbxNode* turned = fbxNode(QStringLiteral("turned"));
    exporter.writeNodeChannelsLightWave(turned, prop, exporter.getTakeName());
    for (const char* channel : {"X", "Y", "Z"})
        EXPECT_EQ(keys(turned->lclTranslation(), channel), 1) << channel;
    // With every control at 1 the source of an axis could not be told. Distinct values show it: Z
    // position 4 arrives as X -4 and Z rotation 7 as X -7. This second write must also replace the
    // key at time 0, since value() reads key 0.
    prop->getZPosControl()->setKey(0, 4);
    prop->getZRotControl()->setKey(0, 7);
    exporter.writeNodeChannelsLightWave(turned, prop, exporter.getTakeName());
    EXPECT_FLOAT_EQ(value(turned->lclTranslation(), "X"), -4.0f);
    EXPECT_FLOAT_EQ(value(turned->lclRotation(), "X"), -7.0f);
    // Two writes to one node still leave a single entry for the take.
    EXPECT_EQ(turned->getTakeNodeNames(), QStringList(QStringLiteral("Scene Anim")));
}

TEST_F(FbxCurves, aChildBoneGetsNoTranslationKeysAndARootBoneItsRestOffset)
{
    auto* figure = make<OxSkeleton>(QStringLiteral("figure"));
    auto* hip = make<OxBone>(QStringLiteral("hip"), figure);
    auto* thigh = make<OxBone>(QStringLiteral("thigh"), hip);
    keyAll(hip, 0, 1);
    keyAll(thigh, 0, 1);
    for (int format : {0, 1}) {
        SCOPED_TRACE(format);
        begin(0x4, format);
        KFbxNode* child = fbxNode(QStringLiteral("thigh"));
        KFbxNode* root = fbxNode(QStringLiteral("hip"));
        // The rest offset must be set before animateBone(), which adds it to the translation keys
        // of a root bone.
        root->setDefaultT(KFbxVector4(10, 20, 30));
        exporter.animateBone(child, thigh);
        exporter.animateBone(root, hip);
        EXPECT_EQ(keys(child->lclTranslation(), "X"), 0);
        EXPECT_EQ(keys(child->lclRotation(), "X"), 1);
        EXPECT_EQ(keys(root->lclTranslation(), "X"), 1);
        // Standard adds the key to the rest offset, 10 + 1 = 11. Turned takes X from the negated Z
        // position, 10 - 1 = 9, while Z is 30 + 1 = 31 either way.
        EXPECT_FLOAT_EQ(value(root->lclTranslation(), "X"), format == 0 ? 11.0f : 9.0f);
        EXPECT_FLOAT_EQ(value(root->lclTranslation(), "Z"), format == 0 ? 31.0f : 31.0f);
    }
}

TEST_F(FbxCurves, cameraRotationKeysOfEachLayout)
{
    auto* camera = make<OxBasicCamera>(QStringLiteral("cam"));
    camera->getYRotControl()->setKey(0, 10);
    camera->getXPosControl()->setKey(0, 2);
    for (int format : {0, 1}) {
        SCOPED_TRACE(format);
        // Each begin() must supply a fresh root: exported() returns the first child of that name,
        // so a camera left from the previous round would be read instead.
        begin(0x1, format);
        exporter.convertNode(camera);
        KFbxNode* node = exported(QStringLiteral("cam"));
        ASSERT_TRUE(node);
        if (format == 0) {
            // The standard layout adds 90 degrees to the camera's Y rotation, 10 + 90 = 100.
            EXPECT_FLOAT_EQ(value(node->lclRotation(), "Y"), 100.0f);
            EXPECT_FLOAT_EQ(value(node->lclTranslation(), "X"), 2.0f);
        } else {
            // In the turned layout the Y rotation moves to Z without the 90 degrees, and X
            // position 2 becomes Y -2.
            EXPECT_FLOAT_EQ(value(node->lclRotation(), "Z"), 10.0f);
            EXPECT_FLOAT_EQ(value(node->lclTranslation(), "Y"), -2.0f);
        }
    }
    // The camera still has its keys here; with animation switched off the exported node must carry
    // no take at all.
    begin(0x1, 0, false);
    exporter.convertNode(camera);
    EXPECT_TRUE(exported(QStringLiteral("cam"))->getTakeNodeNames().isEmpty());
}

TEST_F(FbxCurves, lightChannelsWithIntensityColourAndCone)
{
    auto* spot = make<OxSpotLight>(QStringLiteral("spot"));
    auto* narrow = make<OxNarrowSpot>(QStringLiteral("narrow"));
    // The cast gives both list elements one pointer type, without which the braced list has no
    // deducible type.
    for (OxSpotLight* light : {spot, static_cast<OxSpotLight*>(narrow)}) {
        light->setIntensity(1);
        light->getIntensityControl()->setKey(1200, 1);
        light->getDiffuseColorControl()->setColorValue(1200, QColor(Qt::red));
        light->getSpreadAngleControl()->setKey(1200, 40);
        light->getXRotControl()->setKey(1200, 5);
        light->getYRotControl()->setKey(1200, 10);
    }
    struct {
        int format;
        const char* xFrom;
        float x;
        const char* turnedY;
        // The 90 degrees fall on a different axis in each layout. Standard turns X rotation 5 into
        // 95 and leaves Y at 10; turned leaves X at 5 and writes Y rotation 10 to Z as 100.
        float y;
    } const layouts[] = {{0, "X", 95, "Y", 10}, {1, "X", 5, "Z", 100}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.format);
        begin(0x2, layout.format);
        exporter.convertNode(spot);
        exporter.convertNode(narrow);
        KFbxNode* node = exported(QStringLiteral("spot"));
        ASSERT_TRUE(node);
        auto* light = dynamic_cast<KFbxLight*>(node->getNodeAttribute());
        EXPECT_FLOAT_EQ(value(node->lclRotation(), layout.xFrom), layout.x);
        EXPECT_FLOAT_EQ(value(node->lclRotation(), layout.turnedY), layout.y);
        // Percent, the static value as the keys.
        EXPECT_DOUBLE_EQ(light->findProperty(QStringLiteral("Intensity")).getDouble(), 100.0);
        EXPECT_FLOAT_EQ(value(light->findProperty(QStringLiteral("Intensity")), "Intensity"), 100.0f);
        // The colour is one property with a curve per component, X, Y and Z for red, green and
        // blue, so pure red reads 1, 0, 0.
        const float rgb[] = {value(light->findProperty(QStringLiteral("Color")), "X"),
                             value(light->findProperty(QStringLiteral("Color")), "Y"),
                             value(light->findProperty(QStringLiteral("Color")), "Z")};
        EXPECT_FLOAT_EQ(rgb[0], 1.0f);
        EXPECT_FLOAT_EQ(rgb[1], 0.0f);
        EXPECT_FLOAT_EQ(rgb[2], 0.0f);
        EXPECT_DOUBLE_EQ(curve(light->findProperty(QStringLiteral("Color")), "X")->keyGetTime(0).getSecondDouble(), 0.25);
        EXPECT_FLOAT_EQ(value(light->findProperty(QStringLiteral("ConeAngle")), "Cone angle"), 40.0f);
        auto* narrowLight = dynamic_cast<KFbxLight*>(exported(QStringLiteral("narrow"))->getNodeAttribute());
        EXPECT_DOUBLE_EQ(narrowLight->findProperty(QStringLiteral("ConeAngle")).getDouble(), 40.0);
        // The subclass gets the static cone angle of 40 but no keys; either a missing curve (-1)
        // or an empty one (0) is accepted.
        EXPECT_LE(keys(narrowLight->findProperty(QStringLiteral("ConeAngle")), "Cone angle"), 0);
    }
}

TEST_F(FbxCurves, morphWeightsBecomePercentOnTheShapeChannel)
{
    auto* prop = make<OxNode>(QStringLiteral("prop"));
    auto* object = new OxObject(QStringLiteral("prop"));
    auto* morph = new OxMorph(new OxMorphDeltas(QStringLiteral("smile"), 1));
    morph->setName(QStringLiteral("smile"));
    // Tick 2400 is 0.5 s, and the weight 0.35 must come out as 35 percent.
    morph->getValueChannel()->setKey(2400, 0.35f);
    object->addModifier(morph);
    prop->setObject(object);
    begin(0x8, 0);
    KFbxNode* node = fbxNode(QStringLiteral("prop"));
    auto* mesh = KFbxMesh::create(node->getManager(), QStringLiteral("prop"));
    node->setNodeAttribute(mesh);
    // Shapes are matched to morphs by name. The prop has no morph called "unknown", so that second
    // shape must end up without a channel.
    mesh->addShape(KFbxShape::create(node->getManager(), QString()), QStringLiteral("smile"));
    mesh->addShape(KFbxShape::create(node->getManager(), QString()), QStringLiteral("unknown"));
    exporter.animateMorphs(node, prop);
    KFCurve* weights = mesh->getShapeChannel(0, exporter.getTakeName(), false);
    ASSERT_TRUE(weights);
    ASSERT_EQ(weights->keyGetCount(), 1);
    EXPECT_FLOAT_EQ(weights->keyGetValue(0), 35.0f);
    EXPECT_DOUBLE_EQ(weights->keyGetTime(0).getSecondDouble(), 0.5);
    EXPECT_FALSE(mesh->getShapeChannel(1, exporter.getTakeName(), false));
}

} // namespace

#include "fbxcurves_test.moc"

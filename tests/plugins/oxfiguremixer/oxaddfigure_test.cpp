/*
 * Checks the mixing of one figure into another at three levels: whether a pair may be mixed and
 * with what reason it is refused, how properties the base lacks are copied to it, and what a
 * complete mix of two arms looks like. The table of pairs builds two fresh arms per case and
 * clears the scene after each. The complete mix keeps meshes and rigging values taken before
 * mixing as its reference, then checks the result as made, after a save and load, and from a
 * stored seed. Figures are found again by name after each load, because pointers into a cleared
 * scene no longer hold.
 */
#include "figuremixertest.h"
#include "linkedplugin.h"
#include "oxaddfigure.h"
#include "oxapp.h"
#include "oxarmfigure.h"
#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxfiguremixerhub.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxposertwistparam.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfigure.h"
#include "oxtestfolder.h"
#include "oxvec3.h"
#include "oxvertexmesh.h"
#include "oxwarpen.h"
#include "oxwarpenmodifier.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using oxtest::ArmFigure;
using oxtest::largestDistance;

using AddFigure = oxtest::ClearedSceneTest;

// Geometry unlike the arm's own, 2 wide, 10 high and 2 deep, for the cases where one bone's object
// has to differ.
OxObject* box()
{
    return oxtest::makeBoxObject(QStringLiteral("box"), OxVec3(-1, 0, -1), OxVec3(1, 10, 1));
}

// Which candidates may be mixed into a base, and which not.
TEST_F(AddFigure, canMixCases)
{
    // One pair to judge. The arms passed to make are new for each case, so a change made here
    // never reaches the next one.
    struct Case {
        const char* name;
        // Changes the base arm and the candidate arm, and tells which
        // skeleton is the candidate (the candidate arm's by default).
        std::function<OxSkeleton*(ArmFigure& base, ArmFigure& candidate)> make;
        // A part of the reason the user reads; empty when it mixes.
        const char* refusal;
    };
    const auto candidate = [](ArmFigure&, ArmFigure& c) { return c.skeleton; };
    const std::vector<Case> cases = {
        {"an arm like the base", candidate, ""},
        {"the base itself", [](ArmFigure& b, ArmFigure&) { return b.skeleton; }, "is the base figure itself"},
        {"a mix base",
         [](ArmFigure&, ArmFigure& c) {
             // The hub data item alone marks a skeleton as a mix; no figure has to be mixed in for
             // the refusal.
             c.skeleton->addDataItem(new OxFigureMixerHub(QLatin1String(OxFigureMixerHub::kDataName)));
             return c.skeleton;
         },
         "is a mix itself"},
        {"a figure already in the mix",
         [](ArmFigure& b, ArmFigure& c) {
             // Membership is told by a control on the base that bears the candidate's name, so
             // adding that dial is enough to be refused.
             b.addControl(c.skeleton->getName(), 0.5f);
             return c.skeleton;
         },
         "is already in the mix"},
        {"one bone more",
         [](ArmFigure&, ArmFigure& c) {
             // Only the start of the reason is matched, so the bone counts that follow are not
             // pinned down.
             auto* extra = new OxBone(QStringLiteral("hand"));
             c.forearm->addNodeChild(extra);
             return c.skeleton;
         },
         "FigB has "},
        {"two hidden bones of different geometry",
         [](ArmFigure& b, ArmFigure& c) {
             // Geometry is not compared when both bones are hidden. The next case hides only the
             // base's bone, and there the same box is refused.
             b.upper->setHidden(true, false);
             c.upper->setHidden(true, false);
             c.upper->setObject(box());
             return c.skeleton;
         },
         ""},
        {"a hidden bone against a visible one of different geometry",
         [](ArmFigure& b, ArmFigure& c) {
             b.upper->setHidden(true, false);
             c.upper->setObject(box());
             return c.skeleton;
         },
         "The bone \"upperArm\" of FigB differs"},
        {"a bone without an object against one with",
         [](ArmFigure&, ArmFigure& c) {
             c.upper->setObject(nullptr);
             return c.skeleton;
         },
         "The bone \"upperArm\" of FigB differs"},
        {"two bones without objects",
         [](ArmFigure& b, ArmFigure& c) {
             b.upper->setObject(nullptr);
             c.upper->setObject(nullptr);
             return c.skeleton;
         },
         ""},
        {"a joint parameter only in the candidate",
         [](ArmFigure&, ArmFigure& c) {
             // A parameter that one side lacks does not prevent a mix. The case after this gives
             // both sides a parameter named "extra", one a twist and one a bend, and that pair is
             // refused.
             auto* extra = new OxPoserTwistParam(c.forearm->getXRotControl(), OxPoserJointParam::XAxis);
             extra->setName(QStringLiteral("extra"));
             c.elbow->addJointParam(extra);
             return c.skeleton;
         },
         ""},
        {"a joint parameter of the same name and another kind",
         [](ArmFigure& b, ArmFigure& c) {
             auto* twist = new OxPoserTwistParam(b.forearm->getXRotControl(), OxPoserJointParam::XAxis);
             twist->setName(QStringLiteral("extra"));
             b.elbow->addJointParam(twist);
             auto* bend = new OxPoserBendParam(c.forearm->getXRotControl(), OxPoserJointParam::XAxis);
             bend->setName(QStringLiteral("extra"));
             c.elbow->addJointParam(bend);
             return c.skeleton;
         },
         "The bone \"forearm\" of FigB differs"},
        {"a joint only in the candidate",
         [](ArmFigure& b, ArmFigure& c) {
             // Taking the joint off the base leaves the candidate with the only one. Unlike a
             // single missing parameter, a whole missing joint is a refusal.
             b.forearm->getObject()->removeModifier(b.elbow);
             return c.skeleton;
         },
         "The bone \"forearm\" of FigB differs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArmFigure base(QStringLiteral("FigA"));
        ArmFigure other(QStringLiteral("FigB"));
        OxSkeleton* candidate = c.make(base, other);
        const QString refusal = mixRefusal(base.skeleton, candidate);
        // Each string contains the empty one, so for the pairs that mix this line proves nothing
        // and the canMix check below decides.
        EXPECT_TRUE(refusal.contains(QLatin1String(c.refusal))) << refusal.toStdString();
        // The first character of an empty refusal is the terminating zero, so !*c.refusal is true
        // for the pairs that have to mix and false for the others.
        EXPECT_EQ(canMix(base.skeleton, candidate), !*c.refusal) << refusal.toStdString();
        // The next case names its arms FigA and FigB again, so the present ones must be gone
        // first.
        oxScene->clear();
    }
    {
        SCOPED_TRACE("a second copy of the base figure");
        ArmFigure base(QStringLiteral("FigA"));
        ArmFigure copy(QStringLiteral("FigA"));
        // With the label differing from the name, the full text compared below shows where the
        // reason uses each: the labels say which copy is meant, the shared name says why it is
        // refused.
        copy.skeleton->setLabel(QStringLiteral("FigA (2)"));
        EXPECT_EQ(mixRefusal(base.skeleton, copy.skeleton).toStdString(),
                  "FigA (2) is another copy of the same figure as FigA (both are \"FigA\"); a figure mixed with "
                  "itself does not change.");
        oxScene->clear();
    }
    EXPECT_FALSE(canMix(nullptr, nullptr));
}

// The base takes a copy of each property of the figure it lacks by name, of
// the property's class, with its value, label, hidden state and path.
TEST_F(AddFigure, missingPropertiesAreCopiedByTheirClassFactory)
{
    OxNode figure(QStringLiteral("figure"));
    OxNode base(QStringLiteral("base"));
    auto* extra = new OxFloatProperty(QStringLiteral("Extra"), true, true, 0.3f);
    extra->setLabel(QStringLiteral("Extra Dial"));
    extra->setHidden(true);
    extra->setPath(QStringLiteral("/Figure Mix/More"));
    figure.addProperty(extra);
    // Both nodes own a "Flag", true in the figure and false in the base. The checks at the end
    // want the same pointer and still false, so neither a replacement nor a copied value would
    // pass.
    auto* figureFlag = new OxBoolProperty(QStringLiteral("Flag"));
    figureFlag->setBoolValue(true);
    figure.addProperty(figureFlag);
    auto* baseFlag = new OxBoolProperty(QStringLiteral("Flag"));
    base.addProperty(baseFlag);
    copyMissingProperties(&figure, &base);
    // The cast gives null for a property of another class as well as for a missing one, so the
    // assertion below covers both.
    auto* copy = qobject_cast<OxFloatProperty*>(base.findProperty(QStringLiteral("Extra")));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, extra);
    EXPECT_FLOAT_EQ(copy->getValue(), 0.3f);
    EXPECT_EQ(copy->getLabel(), QStringLiteral("Extra Dial"));
    EXPECT_TRUE(copy->isHidden());
    EXPECT_EQ(copy->getPath(), QStringLiteral("/Figure Mix/More"));
    EXPECT_EQ(base.findProperty(QStringLiteral("Flag")), baseFlag);
    EXPECT_FALSE(baseFlag->getBoolValue()) << "a property the base has is left alone";
}

// What a figure of the mix is made of, to compare before and after.
struct Snapshot {
    // Values of the rigging, in the order rigProperties gives them; later comparisons go index by
    // index and rely on that order.
    QList<double> rig;
    // Names only, as "node.property" and "node:modifier", so an added, removed or reordered part
    // shows up but a changed value does not.
    QStringList parts;
    explicit Snapshot(const ArmFigure& arm)
    {
        for (const OxFloatProperty* property : arm.rigProperties())
            rig << property->getDoubleValue();
        for (const OxNode* node : arm.nodes()) {
            for (const OxProperty* property : node->propertyList())
                parts << node->getName() + QLatin1Char('.') + property->getName();
            // A node without an object has no modifiers to list; testing the object in the
            // condition ends the loop before it is used.
            for (int i = 0; node->getObject() && i < node->getObject()->getNumModifiers(); ++i)
                parts << node->getName() + QLatin1Char(':') + node->getObject()->getModifier(i)->getName();
        }
    }
};

// The mean of two meshes of one size, vertex by vertex.
std::unique_ptr<OxVertexMesh> meanMesh(const OxVertexMesh& a, const OxVertexMesh& b)
{
    // The clone supplies everything but the positions, which are all overwritten. The loop counts
    // a's vertices, so b must have at least as many. Heights of 2 and 4 give 3.
    std::unique_ptr<OxVertexMesh> mean(a.clone());
    for (int i = 0; i < a.getNumVertices(); ++i)
        mean->getVerticesPtr()[i] = (a.getVertex(i) + b.getVertex(i)) * 0.5f;
    return mean;
}

// FigB mixed into FigA: the shape, the dials and the rigging of FigA become
// the means of both arms', as the core evaluates them; FigB stays as it was.
TEST_F(AddFigure, aMixedArmIsTheMeanOfBothArms)
{
    oxtest::registerLinkedPlugin();
    oxtest::ArmsMix arms;
    // FigA as it was, to pose it beside the mix.
    ArmFigure plainA(QStringLiteral("PlainA"));
    // Everything used as a reference is taken before arms.mix(), which changes FigA in place.
    // These are copied values and separately held meshes, so they also outlast the scene being
    // cleared later.
    const Snapshot a(arms.a);
    const Snapshot b(arms.b);
    std::unique_ptr<OxVertexMesh> restA(arms.a.posedForearm());
    std::unique_ptr<OxVertexMesh> restB(arms.b.posedForearm());
    QList<OxNode*> descendants;
    arms.b.skeleton->getNodeChildren(descendants, true);
    // The spy records only what is emitted after it is made, so it has to exist before the mix
    // starts.
    QSignalSpy progress(oxApp, &OxApp::progressStarted);
    arms.mix();
    // At least two signals must have come before index 1 is read below.
    ASSERT_GE(progress.size(), 2);
    EXPECT_EQ(progress[1][0].toString(), QStringLiteral("Adding figure FigB..."));
    // The 2 added at the end stands for the upper arm and the forearm; five descendants, for
    // example, would give 12 steps.
    EXPECT_EQ(progress[1][1].toInt(), 2 * descendants.size() + 2) << "two steps per descendant, one per bone";

    // FigB's deformer is copied under FigA's forearm and applied to it.
    OxNode* anchor = arms.a.forearm->findNodeChild(QStringLiteral("WBase"), false);
    ASSERT_NE(anchor, nullptr);
    EXPECT_NE(anchor->findNodeChild(QStringLiteral("WPull"), false), nullptr);
    EXPECT_NE(arms.a.forearm->findNodeChild(QStringLiteral("WZone"), false), nullptr);
    const OxModifier* pull = arms.a.forearm->getObject()->findModifier(QStringLiteral("WPull"));
    ASSERT_NE(pull, nullptr);
    // The modifier must refer to the copied deformer under FigA's forearm, not to the one that
    // still belongs to FigB.
    EXPECT_EQ(qobject_cast<const OxWarpenModifier*>(pull)->getWarpen(), anchor->findNodeChild(QStringLiteral("WPull"), false));
    const Snapshot unchanged(arms.b);
    // Compared exactly, without a tolerance: FigB's values may not move even by rounding.
    EXPECT_EQ(unchanged.rig, b.rig);
    EXPECT_EQ(unchanged.parts, b.parts);
    OxFloatProperty* figA = arms.control(QStringLiteral("FigA"));
    OxFloatProperty* figB = arms.control(QStringLiteral("FigB"));
    ASSERT_TRUE(figA && figB);
    EXPECT_EQ(figB->getPath(), QStringLiteral("/Figure Mix"));
    auto* dial = qobject_cast<OxFloatProperty*>(arms.a.forearm->findProperty(QStringLiteral("Smile")));
    ASSERT_NE(dial, nullptr);

    OxTestFolder folder;
    const QString path = folder.filePath(QStringLiteral("mix.kys"));
    // Checked as made, saved and loaded back, then as the fuzz seed holds it.
    const QStringList loads = {path, QStringLiteral(OXFIGUREMIXER_SEEDS "/mix.kys"), QString()};
    // Each entry is the scene loaded at the end of a pass, not the one being checked. The first
    // pass checks the mix as made, the second the saved scene, the third the seed, and the empty
    // entry then ends the loop.
    for (const QString& next : loads) {
        SCOPED_TRACE(next.toStdString());
        const ArmFigure mixed = ArmFigure::find(QStringLiteral("FigA"));
        ASSERT_TRUE(mixed.forearm);
        figA = qobject_cast<OxFloatProperty*>(mixed.skeleton->findProperty(QStringLiteral("FigA")));
        figB = qobject_cast<OxFloatProperty*>(mixed.skeleton->findProperty(QStringLiteral("FigB")));
        dial = qobject_cast<OxFloatProperty*>(mixed.forearm->findProperty(QStringLiteral("Smile")));
        ASSERT_TRUE(figA && figB && dial);
        const std::unique_ptr<OxVertexMesh> mean = meanMesh(*restA, *restB);
        for (const float weightA : {0.5f, 1.0f, 0.0f}) {
            // Only FigA's dial is set; FigB's must follow so that the two add up to 1, for example
            // 0 and 1. At either end the mix has to give back one arm's rest shape.
            figA->setValue(weightA);
            EXPECT_NEAR(figB->getValue(), 1.0f - weightA, 1e-6f);
            const std::unique_ptr<OxVertexMesh> blended(mixed.posedForearm());
            const OxVertexMesh& expected = weightA == 0.5f ? *mean : weightA == 1.0f ? *restA : *restB;
            EXPECT_LT(largestDistance(*blended, expected), 1e-5f) << weightA;
        }
        // The loop above ended at weight 0, and the checks from here on expect an even mix.
        figA->setValue(0.5f);
        dial->setValue(1.0f);
        const std::unique_ptr<OxVertexMesh> smiling(mixed.posedForearm());
        // Smile at full lifts these vertices by 0.4 in one arm and by 1.0 in the other, so at half
        // weight each the lift is 0.2 + 0.5 = 0.7.
        for (int i = 80; i < 88; ++i)
            EXPECT_NEAR(smiling->getVertex(i).y - mean->getVertex(i).y, 0.5f * 0.4f + 0.5f * 1.0f, 1e-5f) << i;
        // The dial goes back to zero, or the lift would spoil the comparison of the bent arms,
        // which are posed without it.
        dial->setValue(0.0f);
        const QList<OxFloatProperty*> rig = mixed.rigProperties();
        // The loop below indexes both snapshots by the size of this list, so a different length
        // must stop the test here.
        ASSERT_EQ(rig.size(), a.rig.size());
        for (int i = 0; i < rig.size(); ++i)
            EXPECT_NEAR(rig[i]->getDoubleValue(), 0.5 * (a.rig[i] + b.rig[i]), 1e-5) << rig[i]->getName().toStdString();

        // Bent at the elbow, the mixed forearm lies between the two arms bent alike.
        for (const ArmFigure* arm : {&mixed, static_cast<const ArmFigure*>(&plainA)})
            arm->forearm->getZRotControl()->setValue(60.0f);
        // The seed has to hold FigB beside FigA, as its forearm is posed here in the last pass
        // too.
        const ArmFigure figureB = ArmFigure::find(QStringLiteral("FigB"));
        figureB.forearm->getZRotControl()->setValue(60.0f);
        const std::unique_ptr<OxVertexMesh> bent(mixed.posedForearm());
        const std::unique_ptr<OxVertexMesh> bentA(plainA.posedForearm());
        const std::unique_ptr<OxVertexMesh> bentB(figureB.posedForearm());
        const std::unique_ptr<OxVertexMesh> bentMean = meanMesh(*bentA, *bentB);
        // The mixed vertex need not hit the mean, only stay within half the distance between the
        // two bent arms. Where these lie 2 apart, it may be off by 1.001.
        for (int i = 0; i < bent->getNumVertices(); ++i)
            EXPECT_LE((bent->getVertex(i) - bentMean->getVertex(i)).length(),
                      0.5f * (bentA->getVertex(i) - bentB->getVertex(i)).length() + 1e-3f)
                << i;
        // The arms are straightened before the save, since the next pass begins by comparing rest
        // shapes.
        for (const ArmFigure* arm : {&mixed, static_cast<const ArmFigure*>(&plainA), &figureB})
            arm->forearm->getZRotControl()->setValue(0.0f);

        if (next.isEmpty())
            break;
        if (next == path)
            ASSERT_TRUE(oxScene->saveScene(path));
        // From here the pointers in mixed, figureB and plainA are stale; plainA is renewed after
        // the load, the other two at their next lookup.
        oxScene->clear();
        ASSERT_EQ(oxScene->loadScene(next), OxScene::Ok) << oxScene->getLastError().toStdString();
        // The seed holds the mix alone.
        plainA = ArmFigure::find(QStringLiteral("PlainA"));
        // The saved scene contains PlainA and the lookup finds it; after the seed it comes back
        // without a skeleton and a new arm is built.
        if (!plainA.skeleton)
            plainA = ArmFigure(QStringLiteral("PlainA"));
    }
}

} // namespace

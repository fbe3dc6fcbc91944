/*
 * Blends the bones of one arm figure into those of a prepared second one and checks what the base
 * then holds: morphs, controller links, weight maps, deformers and linked properties. Each case
 * builds a MixedArms, changes the two figures while they are still apart, runs mix() and then
 * reads the base. Changes must come before mix(), because the blend reads the figure at that
 * moment. With two figures the controls end at 0.5 each, a factor that returns in the expected
 * numbers. The last two tests go past the structure and compare evaluated strengths, posing shares
 * and vertex positions.
 */
#include "figuremixertest.h"
#include "oxaddfigure.h"
#include "oxarmfigure.h"
#include "oxblendbone.h"
#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxenumproperty.h"
#include "oxerclink.h"
#include "oxfiguremixerhub.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxmainwindowtest.h"
#include "oxmixbase.h"
#include "oxmixkeys.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxvertexmesh.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"
#include "oxweightmap.h"
#include "oxweightmapvalues.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using oxtest::ArmFigure;

// A mix base FigA, prepared, and a figure FigB of the given parts, which
// `setUp` may change before FigB is added and the controls made equal.
struct MixedArms {
    // Both figures are built here but stay separate until mix(), so a case can still add dials,
    // links or modifiers to either.
    MixedArms(const ArmFigure::Parts& baseParts, const ArmFigure::Parts& figureParts,
              const QString& figureName = QStringLiteral("FigB"))
        : base(QStringLiteral("FigA"), baseParts), figure(figureName, figureParts)
    {
    }
    // The order matters: the preparation puts the hub on the base skeleton, so the hub can be
    // looked up only afterwards, and the controls are made equal once both figures have theirs.
    // FigA and FigB then stand at 1 / 2 = 0.5.
    void mix()
    {
        prepareMixBase(base.skeleton);
        hub = qobject_cast<OxFigureMixerHub*>(base.skeleton->findDataItem(QLatin1String(OxFigureMixerHub::kDataName)));
        addFigureToMix(base.skeleton, figure.skeleton);
        hub->setControlsEqual();
    }
    // Finds a figure's control on the base skeleton under the figure's name. Gives null for a
    // missing property as well as for one that is not a float.
    OxFloatProperty* control(const QString& name) const
    {
        return qobject_cast<OxFloatProperty*>(base.skeleton->findProperty(name));
    }
    // Looks on the base's forearm only, which must still have its object.
    OxModifier* baseModifier(const QString& name) const { return base.forearm->getObject()->findModifier(name); }
    // Null means that the name is absent or that the modifier of that name is not a morph.
    OxMorph* baseMorph(const QString& name) const { return qobject_cast<OxMorph*>(baseModifier(name)); }
    // Gives the place of the first modifier of that name in the base forearm's stack, for checks
    // of the order around the joint.
    int baseIndex(const QString& name) const
    {
        const OxObject* object = base.forearm->getObject();
        for (int i = 0; i < object->getNumModifiers(); ++i)
            if (object->getModifier(i)->getName() == name)
                return i;
        // An absent name gives -1, which sorts before each real index.
        return -1;
    }

    ArmFigure base;
    ArmFigure figure;
    // Stays null in a case that calls the blend directly without mix().
    OxFigureMixerHub* hub = nullptr;
};

// A strength of 0 gives a Smile morph that exists but has no deltas, which the blend treats
// differently from one with deltas.
ArmFigure::Parts smiling(float smile = 1.0f)
{
    ArmFigure::Parts parts;
    parts.smileMorph = true;
    parts.smile = smile;
    return parts;
}

// Adds a float property to the node and returns it, so that a case can set it or compare its
// limits later.
OxFloatProperty* addDial(OxNode* node, const QString& name, float min, float max)
{
    auto* dial = new OxFloatProperty(name, true, true, 0.0f);
    dial->setMinMax(min, max);
    node->addProperty(dial);
    return dial;
}

// Gives null when the controller at that place is not an ERC link.
const OxERCLink* controllerLink(const OxProperty* property, int index)
{
    return qobject_cast<const OxERCLink*>(property->getController(index));
}

// The name of the link at `index`, "driver:type:name", for short checks.
std::string describeLink(const OxProperty* property, int index)
{
    const OxERCLink* link = controllerLink(property, index);
    // A controller of another kind reads "none", so a wrong controller fails as a string
    // comparison instead of through a null pointer.
    if (!link)
        return "none";
    // The type is printed as its number: a DeltaAdd link from Raise without a name reads
    // "Raise:0:", and a Times link from Lift reads "Lift:3:".
    return QStringLiteral("%1:%2:%3")
        .arg(link->getProperty() ? link->getProperty()->getName() : QStringLiteral("?"))
        .arg(link->getType())
        .arg(link->getName())
        .toStdString();
}

using BlendBone = oxtest::ClearedSceneTest;

// What blending a figure bone into a base bone leaves on the base.
TEST_F(BlendBone, partCases)
{
    // Each entry pairs a description with a lambda that builds its own figures. A failed ASSERT
    // returns only from the lambda it stands in.
    oxtest::runChecks({
        {"a driven Smile keeps the dial's range against a channel of 0 to 1",
         [] {
             MixedArms arms({}, smiling());
             // The base has no Smile morph, just this dial, so the figure's morph has to be hooked
             // to a dial that was there before.
             OxFloatProperty* dial = addDial(arms.base.forearm, QStringLiteral("Smile"), -1.0f, 1.0f);
             arms.mix();
             OxMorph* mix = arms.baseMorph(QStringLiteral("__morph_FigB_Smile"));
             ASSERT_NE(mix, nullptr);
             EXPECT_EQ(mix->getLabel(), QStringLiteral("__morph_FigB_Smile"));
             const OxFloatProperty* channel = mix->getValueChannel();
             EXPECT_TRUE(channel->isHidden());
             // The raw value is zero so that the dial is the only source. The first link adds it
             // and the last multiplies by the figure's control: with Smile at 1 and FigB at 0.5
             // the channel reads (0 + 1) * 0.5 = 0.5.
             EXPECT_EQ(channel->getRawValue(), 0.0);
             EXPECT_EQ(channel->getPath(), QStringLiteral("Morphs/Smile"));
             EXPECT_EQ(describeLink(channel, 0), "Smile:0:DriveLink");
             EXPECT_EQ(describeLink(channel, channel->getNumControllers() - 1), "FigB:3:FigureLink");
             // The lesser of each pair of limits wins: of -1 and 0 the minimum stays -1, and of 1
             // and 1 the maximum stays 1.
             EXPECT_EQ(dial->getMin(), -1.0f);
             EXPECT_EQ(dial->getMax(), 1.0f);
             // The morph was found above, so the left index is a real place and not the -1 of a
             // missing name.
             EXPECT_LT(arms.baseIndex(QStringLiteral("__morph_FigB_Smile")), arms.baseIndex(QStringLiteral("elbow")))
                 << "before the joint as on the figure";
         }},
        {"a driven Smile against a channel of -2 to 0.5 takes the lesser limits",
         [] {
             MixedArms arms({}, smiling());
             // The range is set on the figure's own channel before the mix, where the blend reads
             // it.
             arms.figure.smile->getValueChannel()->setMinMax(-2.0f, 0.5f);
             OxFloatProperty* dial = addDial(arms.base.forearm, QStringLiteral("Smile"), -1.0f, 1.0f);
             arms.mix();
             // The lesser value wins for the maximum too: of -1 and -2 the minimum becomes -2, and
             // of 1 and 0.5 the maximum drops to 0.5.
             EXPECT_EQ(dial->getMin(), -2.0f);
             EXPECT_EQ(dial->getMax(), 0.5f);
         }},
        {"a morph without deltas and a base dial of its name makes nothing but asks for updates",
         [] {
             MixedArms arms({}, smiling(0.0f));
             addDial(arms.base.forearm, QStringLiteral("Smile"), 0.0f, 1.0f);
             arms.mix();
             // Neither form may appear: not the scaled morph under its mix name, nor a plain clone
             // under its own name.
             EXPECT_EQ(arms.baseMorph(QStringLiteral("__morph_FigB_Smile")), nullptr);
             EXPECT_EQ(arms.baseMorph(QStringLiteral("Smile")), nullptr);
             // An armed hub has no request pending. The next request posts an update and disarms
             // it, so the check after the delta means something only if the hub is armed here.
             ASSERT_TRUE(arms.hub->isUpdateArmed());
             // The delta goes into the figure's morph, not into one of the base, so the hub must
             // be listening to the figure that was mixed in.
             arms.figure.smile->getDeltas()->addDelta(3, OxVec3(0, 1, 0));
             EXPECT_FALSE(arms.hub->isUpdateArmed()) << "the figure's morph posted an update";
         }},
        {"a morph without deltas and nothing of its name on the base is cloned unscaled",
         [] {
             MixedArms arms({}, smiling(0.0f));
             // Without a dial on the base the name Smile is free, which is what leads to a clone
             // here and to nothing in the case before.
             arms.mix();
             OxMorph* clone = arms.baseMorph(QStringLiteral("Smile"));
             ASSERT_NE(clone, nullptr);
             // No controllers means that FigB does not scale the clone, and the next check shows
             // that no dial was made to drive it.
             EXPECT_EQ(clone->getValueChannel()->getNumControllers(), 0);
             EXPECT_EQ(arms.base.forearm->findProperty(QStringLiteral("Smile")), nullptr);
             // This time the base's clone is edited, so it is the clone's own connection to the
             // hub that is tested.
             clone->getDeltas()->addDelta(3, OxVec3(0, 1, 0));
             EXPECT_FALSE(arms.hub->isUpdateArmed()) << "the clone posted an update";
         }},
        {"a morph after the figure's joint is appended to the base stack",
         [] {
             MixedArms arms({}, smiling());
             auto* late = new OxMorph(new OxMorphDeltas(QString(), 88));
             late->setName(QStringLiteral("Late"));
             late->getDeltas()->addDelta(0, OxVec3(1, 0, 0));
             // Index -1 puts Late at the end of the figure's stack, behind the joint, while Smile
             // stays in front of it.
             arms.figure.forearm->getObject()->addModifier(late, -1);
             arms.mix();
             // Each morph keeps its side of the joint: Late goes last on the base, and Smile goes
             // before elbow.
             EXPECT_EQ(arms.baseIndex(QStringLiteral("__morph_FigB_Late")),
                       arms.base.forearm->getObject()->getNumModifiers() - 1);
             EXPECT_LT(arms.baseIndex(QStringLiteral("__morph_FigB_Smile")), arms.baseIndex(QStringLiteral("elbow")));
         }},
        {"a bone without an object has its deformer moved and its paths set, and nothing else",
         [] {
             ArmFigure::Parts parts;
             parts.warpen = true;
             MixedArms arms({}, parts);
             // Only the base is prepared, because this case calls addBlendBone() itself. Since
             // mix() never runs, arms.hub is still null when it is passed on below.
             prepareMixBase(arms.base.skeleton);
             auto* copy = new OxWarpenBase(QStringLiteral("WBase"));
             oxScene->addNode(copy);
             // The copy starts under the skeleton, so finding it under the forearm afterwards
             // shows that the blend moved it.
             arms.base.skeleton->addNodeChild(copy, false);
             // Marks the figure's deformer with a position that must turn up on the copy.
             arms.figure.forearm->getNodeChild(0)->getXPosControl()->setValue(0.25f);
             // Only the figure's bone loses its object. The base keeps its own, whose modifier
             // count is noted next to show that nothing was added.
             arms.figure.forearm->setObject(nullptr);
             const int modifiers = arms.base.forearm->getObject()->getNumModifiers();
             // A free control on the stack stands in for the one that adding the figure would have
             // made.
             OxFloatProperty control(QStringLiteral("FigB"));
             OxFigureMixerHub::addBlendBone(arms.base.skeleton, arms.figure.forearm, arms.base.forearm, &control, arms.hub);
             EXPECT_EQ(copy->getNodeParent(), arms.base.forearm);
             EXPECT_FLOAT_EQ(copy->getXPosControl()->getValue(), 0.25f);
             EXPECT_EQ(arms.base.forearm->getObject()->getNumModifiers(), modifiers);
         }},
        {"links on a mix morph come to the front or the end, one per driver",
         [] {
             MixedArms arms({}, smiling());
             // Both figures get the same dials, so that each driver on the figure has a
             // counterpart of the same name on the base.
             for (const ArmFigure* arm : {&arms.base, &arms.figure}) {
                 addDial(arm->upper, QStringLiteral("Lift"), -10.0f, 10.0f);
                 addDial(arm->upper, QStringLiteral("Raise"), -10.0f, 10.0f);
             }
             OxFloatProperty* channel = arms.figure.smile->getValueChannel();
             const auto dial = [&](const char* name) {
                 return qobject_cast<OxFloatProperty*>(arms.figure.upper->findProperty(QLatin1String(name)));
             };
             // Three links from two drivers: one that multiplies from Lift and two from Raise,
             // told apart by their scalars 3 and 4.
             channel->insertController(new OxERCLink(OxERCLink::Times, dial("Lift"), 2.0f, 0.0f));
             channel->insertController(new OxERCLink(OxERCLink::DeltaAdd, dial("Raise"), 3.0f, 0.0f));
             channel->insertController(new OxERCLink(OxERCLink::Plus, dial("Raise"), 4.0f, 0.0f));
             arms.mix();
             const OxFloatProperty* mixChannel = arms.baseMorph(QStringLiteral("__morph_FigB_Smile"))->getValueChannel();
             // The four are DriveLink, FigureLink, one link from Raise and one from Lift. The
             // second link from Raise is left out.
             ASSERT_EQ(mixChannel->getNumControllers(), 4);
             // The adding link goes to the front, so its part is summed before FigB multiplies.
             // The multiplying link from Lift goes to the end.
             EXPECT_EQ(describeLink(mixChannel, 0), "Raise:0:");
             // The scalar 3 shows which of the two links from Raise was kept.
             EXPECT_EQ(controllerLink(mixChannel, 0)->getScalar(), 3.0f);
             EXPECT_EQ(describeLink(mixChannel, 1), "Smile:0:DriveLink");
             EXPECT_EQ(describeLink(mixChannel, 2), "FigB:3:FigureLink");
             EXPECT_EQ(describeLink(mixChannel, 3), "Lift:3:");
             // The link must read the dial on the base's own upper bone and not the one on the
             // figure it came from.
             EXPECT_EQ(controllerLink(mixChannel, 3)->getProperty()->getOwner(), arms.base.upper);
         }},
        {"node links on a standard property are interposed in their place",
         [] {
             MixedArms arms({}, {});
             for (const ArmFigure* arm : {&arms.base, &arms.figure}) {
                 addDial(arm->upper, QStringLiteral("Lift"), -10.0f, 10.0f)->setValue(2.0f);
                 addDial(arm->upper, QStringLiteral("Raise"), -10.0f, 10.0f)->setValue(3.0f);
             }
             OxFloatProperty* xRot = arms.figure.forearm->getXRotControl();
             // With scalar and offset both 0 this link adds nothing to the value. It is there to
             // take the first place, so that the second link's position can be checked.
             xRot->insertController(new OxERCLink(OxERCLink::DeltaAdd, arms.figure.upper->getXRotControl(), 0.0f, 0.0f));
             // With Raise at 3 this link gives 3 * 1 + 0.5 = 3.5.
             xRot->insertController(new OxERCLink(
                 OxERCLink::DeltaAdd, qobject_cast<OxFloatProperty*>(arms.figure.upper->findProperty(QStringLiteral("Raise"))),
                 1.0f, 0.5f));
             arms.mix();
             const OxFloatProperty* baseXRot = arms.base.forearm->getXRotControl();
             ASSERT_EQ(baseXRot->getNumControllers(), 2);
             // The base's rotation is not driven by the figure's drivers directly but through
             // properties named after the driven property and its driver, here xRot and Raise.
             EXPECT_EQ(describeLink(baseXRot, 0), "__inter_xRot_xRot:0:");
             EXPECT_EQ(describeLink(baseXRot, 1), "__inter_xRot_Raise:0:") << "at k, its place among the links";
             // The first link gives 0 and the second 3.5, which FigB at 0.5 halves to 1.75.
             EXPECT_NEAR(baseXRot->getDoubleValue(), 0.5 * (3.0 + 0.5), 1e-5) << "the link's part times FigB";
         }},
        {"a master and slave pair of the figure becomes one of the base",
         [] {
             MixedArms arms({}, {});
             for (const ArmFigure* arm : {&arms.base, &arms.figure}) {
                 addDial(arm->upper, QStringLiteral("Lift"), -10.0f, 10.0f);
                 addDial(arm->forearm, QStringLiteral("Follow"), -10.0f, 10.0f);
             }
             const auto dial = [](OxNode* node, const char* name) {
                 return qobject_cast<OxFloatProperty*>(node->findProperty(QLatin1String(name)));
             };
             // Makes Follow the slave of Lift on the figure alone. The base has the same two
             // dials, still unconnected.
             ASSERT_TRUE(dial(arms.figure.forearm, "Follow")->linkTo(dial(arms.figure.upper, "Lift")));
             arms.mix();
             // The pair is rebuilt between the base's own dials. A link across to the figure's
             // Lift would fail here.
             EXPECT_EQ(dial(arms.base.forearm, "Follow")->getLinkProperty(), dial(arms.base.upper, "Lift"));
             EXPECT_TRUE(dial(arms.base.upper, "Lift")->isMaster());
             // The figure keeps its own pair; the blend does not take it apart.
             EXPECT_EQ(dial(arms.figure.forearm, "Follow")->getLinkProperty(), dial(arms.figure.upper, "Lift"));
         }},
        {"each warning goes out verbatim",
         [] {
             MixedArms arms({}, smiling());
             // The set-up holds one cause for each warning. This bool takes the name of the dial
             // that the Smile morph needs.
             arms.base.forearm->addProperty(new OxBoolProperty(QStringLiteral("Smile")));
             // This dial has the name of the forearm's joint.
             addDial(arms.base.forearm, QStringLiteral("elbow"), 0.0f, 1.0f);
             auto* late = new OxMorph;
             late->setName(QStringLiteral("Late"));
             arms.figure.forearm->getObject()->addModifier(late, -1);
             // A modifier of another kind already holds the name Late on the base, where there is
             // no dial of that name either.
             auto* stray = new OxWarpenModifier;
             stray->setName(QStringLiteral("Late"));
             arms.base.forearm->getObject()->addModifier(stray, -1);
             // Gives the figure's upper bone a joint that the base's does not have.
             arms.figure.upper->getObject()->addModifier(new OxPoserJoint(QStringLiteral("shoulder")));
             // Created after the set-up and just before the mix, so that it is in place when the
             // warnings go out.
             const oxtest::WarningCatcher catcher;
             arms.mix();
             const QStringList warnings = catcher.warnings();
             // Each text must match in full, but the order does not matter and further warnings
             // are allowed.
             for (const char* warning :
                  {"Driver Property of wrong type in OxFigureMixerHub::addBlendBone()",
                   "A node property shares the same name as a OxPoserJointOxFigureMixerHub::addBlendBone",
                   "A morph/deformer: Late exists without a drive prop in OxFigureMixerHub::addBlendBone().",
                   "Blend to figure has more jonts than the base figure in OxFigureMixerHub::addBlendBone()"})
                 EXPECT_TRUE(warnings.contains(QLatin1String(warning))) << warning << "\n" << warnings.join('\n').toStdString();
         }},
    });
}

// The figure's weight maps on the base's bend: where their values are kept
// and how strongly they act, through the core's posing shares.
TEST_F(BlendBone, weightMapsAreCopiedScaledAndSwitched)
{
    ArmFigure::Parts parts;
    parts.weightMaps = true;
    // The second name holds characters that have a meaning in paths. In the file name "../x"
    // becomes "__x", giving "__x_default.wmv".
    for (const QString& name : {QStringLiteral("FigB"), QStringLiteral("../x")}) {
        SCOPED_TRACE(name.toStdString());
        MixedArms arms(parts, parts, name);
        // Both pointers are taken before the mix, so that afterwards a copy can be told from a
        // shared object by its address.
        const OxWeightMapValues* figureValues0 = arms.figure.bend->getWeightMap(0)->getWeightMapValues();
        OxWeightMapValues* figureValues1 = arms.figure.bend->getWeightMap(1)->getWeightMapValues();
        arms.mix();
        OxPoserBendParam* bend = arms.base.bend;
        // Indices 0 and 1 are the base's own maps, 2 is the copy from the preparation, and 3 and 4
        // come from the figure. The checks below rely on this order.
        ASSERT_EQ(bend->getNumWeightMaps(), 5) << "two own, the default copy and two of the figure";
        const OxWeightMapValues* copied0 = bend->getWeightMap(3)->getWeightMapValues();
        EXPECT_NE(copied0, figureValues0) << "detached";
        EXPECT_EQ(copied0->getValues(), figureValues0->getValues());
        const QString folder = QStringLiteral("runtime/maps/%1").arg(name);
        const QString file =
            name == QStringLiteral("FigB") ? QStringLiteral("FigB_default.wmv") : QStringLiteral("__x_default.wmv");
        EXPECT_EQ(copied0->getOverrideStorablePath(), folder + QLatin1Char('/') + file);
        // Unlike the first map, the second keeps the figure's value object, so the path is
        // expected on the figure's own values as well.
        EXPECT_EQ(bend->getWeightMap(4)->getWeightMapValues(), figureValues1) << "shared";
        EXPECT_EQ(figureValues1->getOverrideStorablePath(), folder + QStringLiteral("/bend1.wmv"));

        auto* mixType = qobject_cast<OxEnumProperty*>(arms.base.skeleton->findProperty(QStringLiteral("WeightMapSwitch")));
        ASSERT_NE(mixType, nullptr);
        const OxFloatProperty* figB = arms.control(name);
        // With FigB at 0.5, type 0 gives the figure's maps 0.5 * 1.0 = 0.5 and 0.5 * 0.8 = 0.4.
        // Type 1 turns both off.
        for (const int type : {0, 1}) {
            SCOPED_TRACE(type);
            mixType->setValue(type);
            const float inverse = 1.0f - float(type);
            EXPECT_NEAR(bend->getWeightMap(3)->getStrengthController()->getValue(), figB->getValue() * 1.0f * inverse, 1e-6f);
            EXPECT_NEAR(bend->getWeightMap(4)->getStrengthController()->getValue(), figB->getValue() * 0.8f * inverse, 1e-6f);
            // The base's first map runs the other way: 0 at type 0 and 1 at type 1. No figure
            // control scales it.
            const OxFloatProperty* own = bend->getWeightMap(0)->getStrengthController();
            EXPECT_EQ(own->getNumControllers(), 1) << "only the switch";
            EXPECT_NEAR(own->getValue(), float(type), 1e-6f);
            // The posing share of each vertex follows the maps.
            for (const int vertex : {0, 40, 87}) {
                // Sums strength times value over all the maps, as the bend should, then limits the
                // sum to 0 to 1: a sum of 1.3 would count as 1.
                float share = 0.0f;
                for (int m = 0; m < bend->getNumWeightMaps(); ++m)
                    share += bend->getWeightMap(m)->getStrengthController()->getValue() *
                             bend->getWeightMap(m)->getWeightMapValues()->getValue(vertex);
                EXPECT_NEAR(bend->weightMapShare(vertex), qBound(0.0f, share, 1.0f), 1e-6f) << vertex;
            }
        }
        // The next round builds a base named FigA again, so the scene is emptied first. The
        // pointers of this round are not used after this.
        oxScene->clear();
    }
}

// The base forearm's mesh, evaluated by the core, moves from the base's
// shape to the figure's as the figure's control goes from 0 to 1, and its
// Smile dial adds the figure's smile scaled by the control.
TEST_F(BlendBone, theBaseMeshBlendsTowardsTheFigure)
{
    // The base's Smile has no deltas, so whatever the dial moves later comes from the figure's
    // morph alone. The radius of 3 gives the figure a shape of its own.
    ArmFigure::Parts baseParts = smiling(0.0f);
    ArmFigure::Parts figureParts = smiling(1.5f);
    figureParts.radius = 3.0f;
    MixedArms arms(baseParts, figureParts);
    arms.mix();
    OxFloatProperty* figB = arms.control(QStringLiteral("FigB"));
    // Preparation makes no dial for a morph without deltas, so this one came with the figure.
    auto* dial = qobject_cast<OxFloatProperty*>(arms.base.forearm->findProperty(QStringLiteral("Smile")));
    ASSERT_NE(dial, nullptr);
    // The mix left both controls at 0.5. At 0 the hub gives the whole weight to FigA, so the mesh
    // taken next is the base's pure shape.
    figB->setValue(0.0f);
    // The caller owns each posed mesh. These two are taken once, before the loop changes the
    // controls, and serve as the end points of the blend.
    const std::unique_ptr<OxVertexMesh> base(arms.base.posedForearm());
    const std::unique_ptr<OxVertexMesh> figure(arms.figure.posedForearm());
    for (const float control : {0.0f, 0.5f, 1.0f}) {
        for (const float smile : {0.0f, 1.0f}) {
            SCOPED_TRACE(QStringLiteral("control %1, smile %2").arg(control).arg(smile).toStdString());
            figB->setValue(control);
            dial->setValue(smile);
            const std::unique_ptr<OxVertexMesh> blended(arms.base.posedForearm());
            // The loop below indexes both meshes by the same number, so a difference in size has
            // to stop the test here.
            ASSERT_EQ(blended->getNumVertices(), base->getNumVertices());
            for (int i = 0; i < base->getNumVertices(); ++i) {
                // A straight line between the two shapes: control 0 gives the base, 0.5 the
                // midpoint and 1 the figure.
                OxVec3 expected = base->getVertex(i) + (figure->getVertex(i) - base->getVertex(i)) * control;
                // Smile moves only the vertices from 80 on. At control 0.5 and smile 1 they rise
                // by 1.5 * 0.5 * 1 = 0.75; at control 0 the dial has no effect.
                if (i >= 80)
                    expected.y += 1.5f * control * smile;
                EXPECT_LT((blended->getVertex(i) - expected).length(), 1e-5f) << i;
            }
        }
    }
}

} // namespace

// The freeze steps of one node and one modifier, and the freeze of a whole
// mix by the hub.
#include "oxapp.h"
#include "oxarmfigure.h"
#include "oxbone.h"
#include "oxerclink.h"
#include "oxfiguremixerhub.h"
#include "oxfloatproperty.h"
#include "oxfreezesteps.h"
#include "oxgeomsourcefiledata.h"
#include "oxintproperty.h"
#include "oxmap.h"
#include "oxmixkeys.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxposerjointsphere.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxsourcefiledata.h"
#include "oxvertexmesh.h"
#include "oxwarpenmodifier.h"
#include "oxweightmap.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using oxtest::ArmFigure;

// The name matters as much as the driver: the freeze steps tell the links of a mix from other
// links by it. The addend is always 0 here, so a link from control A at 0.7 with scalar 10
// contributes 7.
OxERCLink* namedLink(OxNumericProperty* driver, const QString& name, float scalar = 1.0f, int type = OxERCLink::DeltaAdd)
{
    auto* link = new OxERCLink(type, driver, scalar, 0.0f);
    link->setName(name);
    return link;
}

// An arm as a mix base: controls A at 0.7 and B at 0.3 on its skeleton,
// registered with its hub.
struct ArmMixBase {
    // The members are set up in the order they are declared, so the arm and the hub both exist
    // when this body runs. The controls have their values before the hub gets them, and 0.7 and
    // 0.3 already sum to one.
    ArmMixBase() : arm(QStringLiteral("Base"))
    {
        a = arm.addControl(QStringLiteral("A"), 0.7f);
        b = arm.addControl(QStringLiteral("B"), 0.3f);
        arm.skeleton->addDataItem(hub);
        hub->addControl(a);
        hub->addControl(b);
    }
    // The arm comes first because the constructor body needs its skeleton for the controls and the
    // hub.
    ArmFigure arm;
    OxFigureMixerHub* hub = new OxFigureMixerHub(QLatin1String(OxFigureMixerHub::kDataName));
    OxFloatProperty* a = nullptr;
    OxFloatProperty* b = nullptr;
};

// A morph on the forearm that moves vertex 0 up by one at full value.
OxMorph* addRaisingMorph(const ArmFigure& arm, const QString& name, bool weightMap)
{
    // The delta of one and the channel value of one together raise vertex 0 by exactly 1, which
    // the bake cases below measure.
    auto* deltas = new OxMorphDeltas;
    deltas->addDelta(0, OxVec3(0, 1, 0));
    auto* morph = new OxMorph(deltas);
    morph->setName(name);
    morph->getValueChannel()->setValue(1.0f);
    // This flag decides whether `bakeWeightMapModifiers` takes the morph into the mesh or leaves
    // it.
    morph->setIsWeightMapModifier(weightMap);
    arm.forearm->getObject()->addModifier(morph, 0);
    return morph;
}

// A mix deformer modifier on the forearm whose pre-mix name is Bulge, scaled
// by control A.
OxWarpenModifier* addMixDeformer(const ArmMixBase& mix)
{
    auto* warpen = new OxWarpenModifier;
    // The name is made of a prefix, the control A and the pre-mix name Bulge, and the freeze gets
    // the pre-mix name back from it.
    warpen->setName(QStringLiteral("__warpen_A_Bulge"));
    mix.arm.forearm->getObject()->addModifier(warpen);
    // The link makes the strength depend on control A, so the freeze has something to bake.
    warpen->getValueChannel()->insertController(namedLink(mix.a, OxMixKeys::kFigureLink));
    return warpen;
}

class FreezeSteps : public ::testing::Test {
protected:
    void TearDown() override { oxScene->clear(); }
};

// Each case gets a fresh `ArmMixBase` and does its own arranging, step and checks.
struct StepCase {
    const char* what;
    std::function<void(ArmMixBase&)> check;
};

const StepCase kStepCases[] = {
    {"FigureLink, another link and DriveLink: the other link stays, the shown value becomes the value",
     [](ArmMixBase& mix) {
         // The channel ends up with three controllers, and the two carrying mix names surround the
         // one that must stay.
         OxFloatProperty* channel = mix.arm.forearm->getXRotControl();
         channel->setValue(0.1f);
         channel->insertController(namedLink(mix.a, OxMixKeys::kFigureLink));
         channel->insertController(namedLink(mix.b, QStringLiteral("Other")));
         channel->insertController(namedLink(mix.a, OxMixKeys::kDriveLink, 2.0f));
         // The shown value is read while all three links still act, since afterwards it can't be
         // worked out from the channel alone.
         const float shown = channel->getValue();
         bakeLinkedValue(channel);
         ASSERT_EQ(channel->getNumControllers(), 1);
         EXPECT_EQ(channel->getController(0)->getName(), QStringLiteral("Other"));
         // The raw value is checked because the link named Other is still on the channel and would
         // act on `getValue`.
         EXPECT_NEAR(channel->getRawValue(), shown, 1e-6);
     }},
    {"a deformer modifier whose pre-mix name is Bulge takes the name and keeps its strength",
     [](ArmMixBase& mix) {
         OxObject* object = mix.arm.forearm->getObject();
         OxWarpenModifier* warpen = addMixDeformer(mix);
         // The strength is read while the link from A is still in place. The freeze must store
         // that number and then drop the link.
         const float shown = warpen->getValueChannel()->getValue();
         mix.hub->freezeModifier(warpen, object, false);
         EXPECT_EQ(warpen->getName(), QStringLiteral("Bulge"));
         EXPECT_EQ(warpen->getValueChannel()->getNumControllers(), 0);
         EXPECT_NEAR(warpen->getValueChannel()->getValue(), shown, 1e-6);
     }},
    {"a deformer modifier whose pre-mix name is taken is left alone",
     [](ArmMixBase& mix) {
         // With a plain Bulge on the same object, renaming the mix deformer would give two
         // modifiers one name. The freeze leaves it whole, with both its mix name and its link.
         OxObject* object = mix.arm.forearm->getObject();
         auto* plain = new OxWarpenModifier;
         plain->setName(QStringLiteral("Bulge"));
         object->addModifier(plain);
         OxWarpenModifier* warpen = addMixDeformer(mix);
         mix.hub->freezeModifier(warpen, object, false);
         EXPECT_EQ(warpen->getName(), QStringLiteral("__warpen_A_Bulge"));
         EXPECT_EQ(warpen->getValueChannel()->getNumControllers(), 1);
     }},
    {"a joint parameter with three weight maps keeps map 0 at strength 1, its rigging baked; "
     "the joint is frozen with its name unchanged",
     [](ArmMixBase& mix) {
         for (const char* name : {"m0", "m1", "m2"})
             mix.arm.bend->addWeightMap(new OxWeightMap(QLatin1String(name)));
         // The pointer is kept so the test can tell that map 0 itself survives and not a map like
         // it.
         OxWeightMap* first = mix.arm.bend->getWeightMap(0);
         // The 0.2 and the link are there to be overridden: the strength must end at 1 whatever
         // the mix had made of it.
         first->getStrengthController()->setValue(0.2f);
         first->getStrengthController()->insertController(namedLink(mix.a, OxMixKeys::kFigureLink));
         // The angle starts at 0, so its baked value is the link's share alone: 0.7 * 10 = 7.
         OxFloatProperty* angle = mix.arm.bend->getStaticSphere()->getXRotControl();
         angle->setValue(0.0f);
         angle->insertController(namedLink(mix.a, OxMixKeys::kRigLink, 10.0f));
         // The joint's name is already its pre-mix name, which makes the freeze skip a morph, as
         // the next case shows. This states that the joint is in that same position and is frozen
         // all the same.
         ASSERT_EQ(mix.hub->getOriginalModifierName(mix.arm.elbow), mix.arm.elbow->getName());
         mix.hub->freezeModifier(mix.arm.elbow, mix.arm.forearm->getObject(), true);
         ASSERT_EQ(mix.arm.bend->getNumWeightMaps(), 1);
         EXPECT_EQ(mix.arm.bend->getWeightMap(0), first);
         EXPECT_EQ(first->getStrengthController()->getNumControllers(), 0);
         EXPECT_FLOAT_EQ(first->getStrengthController()->getValue(), 1.0f);
         EXPECT_EQ(angle->getNumControllers(), 0);
         EXPECT_NEAR(angle->getValue(), 7.0f, 1e-5f);
     }},
    {"a morph whose name is its pre-mix name is skipped",
     [](ArmMixBase& mix) {
         // Smile is already a pre-mix name, so the freeze takes the morph for the figure's own and
         // must leave even its mix-named link.
         OxMorph* morph = addRaisingMorph(mix.arm, QStringLiteral("Smile"), false);
         morph->getValueChannel()->insertController(namedLink(mix.a, OxMixKeys::kFigureLink));
         mix.hub->freezeModifier(morph, mix.arm.forearm->getObject(), false);
         EXPECT_EQ(morph->getName(), QStringLiteral("Smile"));
         EXPECT_EQ(morph->getValueChannel()->getNumControllers(), 1);
     }},
    {"baking weight-map modifiers into a node without geometry does nothing",
     [](ArmMixBase& mix) {
         // The skeleton node has no object to bake into, and the call must leave the node as it
         // found it, without making an object.
         const int before = mix.arm.skeleton->getNumNodeChildren();
         bakeWeightMapModifiers(mix.arm.skeleton);
         EXPECT_EQ(mix.arm.skeleton->getObject(), nullptr);
         EXPECT_EQ(mix.arm.skeleton->getNumNodeChildren(), before);
     }},
    {"a mesh with two UV sets takes its weight-map morph and is marked changed, with its source data",
     [](ArmMixBase& mix) {
         OxShape* shape = mix.arm.forearm->getObject()->getCurrentShape();
         OxVertexMesh* mesh = shape->getGeometry();
         mesh->addUVSet(new OxMap(OxMap::Pnt2Map, QStringLiteral("first")));
         mesh->addUVSet(new OxMap(OxMap::Pnt2Map, QStringLiteral("second")));
         auto* source = new OxGeomSourceFileData(QStringLiteral("/content/arm.obj"), QStringLiteral("forearm"));
         shape->addDataItem(source);
         // Both morphs stand at full value and move the same vertex, but only the second is
         // flagged as a weight-map modifier. A rise of 1 instead of 2 shows that the plain morph
         // wasn't baked too.
         OxMorph* plain = addRaisingMorph(mix.arm, QStringLiteral("Smile"), false);
         addRaisingMorph(mix.arm, QStringLiteral("__morph_A_geometry"), true);
         // The position and the change count are read before the bake, because the mesh is changed
         // in place and its old state is gone afterwards.
         const OxVec3 before = mesh->getVertex(0);
         const int changes = mesh->getChangeCount();
         bakeWeightMapModifiers(mix.arm.forearm);
         OxVertexMesh* baked = shape->getGeometry();
         EXPECT_EQ(baked, mesh) << "a mesh of its own is changed in place";
         EXPECT_NEAR(baked->getVertex(0).y, before.y + 1.0f, 1e-5f);
         EXPECT_GT(baked->getChangeCount(), changes);
         // The UV sets must still be there after the bake, as it is meant to move vertices and
         // nothing else.
         EXPECT_EQ(baked->getNumUVSets(), 2);
         EXPECT_TRUE(source->isGeometryChanged());
         OxObject* object = mix.arm.forearm->getObject();
         EXPECT_EQ(object->findModifier(QStringLiteral("__morph_A_geometry")), nullptr);
         EXPECT_EQ(object->findModifier(QStringLiteral("Smile")), plain);
     }},
    {"a base mesh shared with an unmixed copy leaves the copy unchanged",
     [](ArmMixBase& mix) {
         OxShape* shape = mix.arm.forearm->getObject()->getCurrentShape();
         OxVertexMesh* shared = shape->getGeometry();
         auto* copyShape = new OxShape(QStringLiteral("copy"));
         // Two shapes now hold one mesh, so baking in place would deform the unmixed node as well.
         // The bake has to give the mixed shape a mesh of its own.
         copyShape->setGeometry(shared);
         auto* copy = new OxObject(QStringLiteral("copy"));
         copy->addShape(copyShape);
         auto* unmixed = new OxNode(QStringLiteral("unmixed"));
         unmixed->setObject(copy);
         // The copy is put in the scene, so the clear after the case releases it.
         oxScene->addNode(unmixed);
         const OxVec3 before = shared->getVertex(0);
         addRaisingMorph(mix.arm, QStringLiteral("__morph_A_geometry"), true);
         bakeWeightMapModifiers(mix.arm.forearm);
         EXPECT_EQ(copyShape->getGeometry(), shared);
         EXPECT_NE(shape->getGeometry(), shared);
         // The comparison is exact, since the shared mesh must not be written at all.
         EXPECT_EQ(shared->getVertex(0), before);
         EXPECT_NEAR(shape->getGeometry()->getVertex(0).y, before.y + 1.0f, 1e-5f);
     }},
    {"a merged mix morph goes, its plain morph's channel taking the settings of the dial, which goes too",
     [](ArmMixBase& mix) {
         // Three things belong to one morph here: the plain modifier Smile, the merged mix morph
         // marked for deletion, and a dial on the node that is also called Smile.
         OxMorph* plain = addRaisingMorph(mix.arm, QStringLiteral("Smile"), false);
         addRaisingMorph(mix.arm, QStringLiteral("__del_me__morph_A_Smile"), false);
         auto* dial = new OxFloatProperty(QStringLiteral("Smile"), true, true);
         dial->setMinMax(-2.0f, 3.0f);
         dial->setPath(QStringLiteral("/Face"));
         mix.arm.forearm->addProperty(dial);
         // The dial's range and path have to be copied to the plain morph's channel before the
         // dial goes, or they would be lost with it.
         mix.hub->removeDeletedItems(mix.arm.forearm);
         OxObject* object = mix.arm.forearm->getObject();
         EXPECT_EQ(object->findModifier(QStringLiteral("__del_me__morph_A_Smile")), nullptr);
         EXPECT_EQ(object->findModifier(QStringLiteral("Smile")), plain);
         // With the dial gone, the name Smile belongs to the morph alone.
         EXPECT_EQ(mix.arm.forearm->findProperty(QStringLiteral("Smile")), nullptr);
         EXPECT_FLOAT_EQ(plain->getValueChannel()->getMin(), -2.0f);
         EXPECT_FLOAT_EQ(plain->getValueChannel()->getMax(), 3.0f);
         EXPECT_EQ(plain->getValueChannel()->getPath(), QStringLiteral("/Face"));
     }},
    {"node properties named __del_me... go, a name holding it inside stays",
     [](ArmMixBase& mix) {
         // The two names differ in where the marker stands: only a name that begins with it is
         // marked for deletion.
         for (const char* name : {"__del_meSmile", "keep__del_me"}) {
             auto* property = new OxFloatProperty(QLatin1String(name), false, true);
             mix.arm.forearm->addProperty(property);
         }
         mix.hub->removeDeletedItems(mix.arm.forearm);
         EXPECT_EQ(mix.arm.forearm->findProperty(QStringLiteral("__del_meSmile")), nullptr);
         EXPECT_NE(mix.arm.forearm->findProperty(QStringLiteral("keep__del_me")), nullptr);
     }},
};

TEST_F(FreezeSteps, eachStepBakesWhatItIsGiven)
{
    for (const StepCase& c : kStepCases) {
        SCOPED_TRACE(c.what);
        // Every case builds a new mix in an empty scene, so one case can't disturb the next.
        ArmMixBase mix;
        // A fatal assertion inside the case leaves only its own function, so the scene below is
        // still cleared.
        c.check(mix);
        oxScene->clear();
    }
}

// A hub that notes the progress total the freeze announced.
class CountingHub : public OxFigureMixerHub {
public:
    // The hub carries the usual data name, so a lookup by that name finds it like any other hub.
    CountingHub() : OxFigureMixerHub(QLatin1String(kDataName)) {}
    void freezeBone(OxBone* bone) override
    {
        // The total has to be read while the freeze is running, because the progress is over by
        // the time `freezeFigure` returns. Each bone overwrites it with the same announced total.
        steps = oxApp->getProgressSteps();
        OxFigureMixerHub::freezeBone(bone);
    }
    // The -1 remains if `freezeBone` is never called, which keeps that apart from a total of 0.
    int steps = -1;
};

// Unlike a step case, this one is split in two because the freeze of the whole figure runs between
// `arrange` and `check`.
struct FigureCase {
    const char* what;
    std::function<void(ArmMixBase&)> arrange;
    std::function<void(ArmMixBase&)> check;
};

const FigureCase kFigureCases[] = {
    {"controls 0.7 and 0.3 end hidden, clamped, fixed user properties, and the hub holds none", [](ArmMixBase&) {},
     [](ArmMixBase& mix) {
         EXPECT_EQ(mix.hub->getNumControls(), 0);
         // With clamping on and both limits at the control's own value, for example 0.7 and 0.7,
         // the control can't be moved off its share any more.
         for (const auto& [control, value] : {std::make_pair(mix.a, 0.7f), std::make_pair(mix.b, 0.3f)}) {
             SCOPED_TRACE(control->getName().toStdString());
             EXPECT_TRUE(control->isHidden());
             EXPECT_TRUE(control->isClamped());
             EXPECT_TRUE(control->isUserProperty());
             EXPECT_FLOAT_EQ(control->getMin(), value);
             EXPECT_FLOAT_EQ(control->getMax(), value);
             EXPECT_FLOAT_EQ(control->getValue(), value);
         }
         EXPECT_EQ(mix.arm.skeleton->getName(), QStringLiteral("Frozen"));
     }},
    {"a scalar-2 link from the channel of __morph_B_Smile, B at 0.3, reads Smile with scalar 0.6",
     [](ArmMixBase& mix) {
         // The morph's channel is scaled by control B at 0.3, and the position reads that channel
         // twice over. Once the morph is renamed to Smile it runs at full strength, so the share
         // moves into the link: 2 * 0.3 = 0.6.
         OxMorph* morph = addRaisingMorph(mix.arm, QStringLiteral("__morph_B_Smile"), false);
         morph->getValueChannel()->insertController(namedLink(mix.b, OxMixKeys::kFigureLink));
         mix.arm.forearm->getXPosControl()->insertController(
             new OxERCLink(OxERCLink::DeltaAdd, morph->getValueChannel(), 2.0f, 0.0f));
     },
     [](ArmMixBase& mix) {
         // The link is fetched again from the position channel and not kept from `arrange`, so the
         // check sees whatever link the freeze left there.
         const auto* link = qobject_cast<OxERCLink*>(mix.arm.forearm->getXPosControl()->getController(0));
         ASSERT_NE(link, nullptr);
         const OxModifier* smile = mix.arm.forearm->getObject()->findModifier(QStringLiteral("Smile"));
         ASSERT_NE(smile, nullptr);
         // The link must read the channel of the morph that now bears the plain name.
         EXPECT_EQ(link->getProperty(), smile->getValueChannel());
         EXPECT_NEAR(link->getScalar(), 0.6f, 1e-6f);
     }},
    {"an interposed (delta-add, D, 2, 0.5) then a control at 0.25 gives D with scalar 0.5, the interposed property gone",
     [](ArmMixBase& mix) {
         // Setting A to 0.75 makes the hub lower B to 0.25, the factor this case needs.
         mix.a->setValue(0.75f);
         auto* interposed = new OxFloatProperty(QStringLiteral("__inter_xTran_yTran"), false, true);
         mix.arm.forearm->addProperty(interposed);
         // The position reads the interposed property, which reads D with scalar 2 and multiplies
         // by B. The chain folds into one link straight to D with scalar 1 * 2 * 0.25 = 0.5.
         interposed->insertController(new OxERCLink(OxERCLink::DeltaAdd, mix.arm.upper->getYRotControl(), 2.0f, 0.5f));
         interposed->insertController(new OxERCLink(OxERCLink::Times, mix.b, 1.0f, 0.0f));
         mix.arm.forearm->getXPosControl()->insertController(new OxERCLink(OxERCLink::DeltaAdd, interposed, 1.0f, 0.0f));
     },
     [](ArmMixBase& mix) {
         const auto* link = qobject_cast<OxERCLink*>(mix.arm.forearm->getXPosControl()->getController(0));
         ASSERT_NE(link, nullptr);
         EXPECT_EQ(link->getProperty(), mix.arm.upper->getYRotControl());
         EXPECT_NEAR(link->getScalar(), 0.5f, 1e-6f);
         EXPECT_NEAR(link->getAddend(), 0.0f, 1e-6f);
         EXPECT_EQ(mix.arm.forearm->findProperty(QStringLiteral("__inter_xTran_yTran")), nullptr);
         // The property is looked up under its marked name too, so one that was only renamed for
         // deletion and never removed also fails the test.
         EXPECT_EQ(mix.arm.forearm->findProperty(QStringLiteral("__del_me__inter_xTran_yTran")), nullptr);
     }},
    {"an interposed property with three controllers and a times link stay as they are",
     [](ArmMixBase& mix) {
         auto* interposed = new OxFloatProperty(QStringLiteral("__inter_xTran_yTran"), false, true);
         mix.arm.forearm->addProperty(interposed);
         interposed->insertController(new OxERCLink(OxERCLink::DeltaAdd, mix.arm.upper->getYRotControl(), 2.0f, 0.0f));
         interposed->insertController(new OxERCLink(OxERCLink::Times, mix.b, 1.0f, 0.0f));
         // The third controller breaks the pair of a delta-add and a times link that the case
         // before folds, so one scalar can't stand for the chain and it must stay.
         interposed->insertController(new OxERCLink(OxERCLink::Plus, mix.arm.upper->getXRotControl(), 1.0f, 0.0f));
         mix.arm.forearm->getXPosControl()->insertController(new OxERCLink(OxERCLink::DeltaAdd, interposed, 1.0f, 0.0f));
         // A times link straight from a control to a channel must be kept as well, and it still
         // reads B afterwards.
         mix.arm.forearm->getYPosControl()->insertController(new OxERCLink(OxERCLink::Times, mix.b, 3.0f, 0.0f));
     },
     [](ArmMixBase& mix) {
         const OxProperty* interposed = mix.arm.forearm->findProperty(QStringLiteral("__inter_xTran_yTran"));
         ASSERT_NE(interposed, nullptr);
         const auto* link = qobject_cast<OxERCLink*>(mix.arm.forearm->getXPosControl()->getController(0));
         ASSERT_NE(link, nullptr);
         EXPECT_EQ(link->getProperty(), interposed);
         EXPECT_FLOAT_EQ(link->getScalar(), 1.0f);
         const auto* times = qobject_cast<OxERCLink*>(mix.arm.forearm->getYPosControl()->getController(0));
         ASSERT_NE(times, nullptr);
         EXPECT_EQ(times->getProperty(), mix.b);
         EXPECT_FLOAT_EQ(times->getScalar(), 3.0f);
     }},
    {"an int private property of the skeleton keeps its value without controllers",
     [](ArmMixBase& mix) {
         // The property starts at 2 and its link adds 0.7 * 10 = 7, so the value to keep is 9. It
         // is private, so the freeze has to look beyond the skeleton's ordinary properties.
         auto* count = new OxIntProperty(QStringLiteral("count"), false, false, 2);
         mix.arm.skeleton->addPrivateProperty(count);
         count->insertController(new OxERCLink(OxERCLink::DeltaAdd, mix.a, 10.0f, 0.0f));
     },
     [](ArmMixBase& mix) {
         auto* count = qobject_cast<OxIntProperty*>(mix.arm.skeleton->findPrivateProperty(QStringLiteral("count")));
         ASSERT_NE(count, nullptr);
         EXPECT_EQ(count->getNumControllers(), 0);
         EXPECT_EQ(count->getValue(), 9);
     }},
    {"the skeleton's source-file data reads changed",
     [](ArmMixBase& mix) {
         // Two kinds of source record sit on the skeleton under different names, and both have to
         // be marked.
         mix.arm.skeleton->addDataItem(new OxSourceFileData(QStringLiteral("/content/arm.cr2")));
         mix.arm.skeleton->addDataItem(new OxGeomSourceFileData(QStringLiteral("/content/arm.obj")));
     },
     [](ArmMixBase& mix) {
         for (const char* name : {"SourceFileData", "GeomSourceFileData"}) {
             // The geometry record is also a source-file record, so one cast serves for both
             // names.
             const auto* source = qobject_cast<OxSourceFileData*>(mix.arm.skeleton->findDataItem(QLatin1String(name)));
             ASSERT_NE(source, nullptr) << name;
             EXPECT_TRUE(source->isGeometryChanged()) << name;
         }
     }},
};

TEST_F(FreezeSteps, freezingAMixBakesItsLinksAndReleasesItsControls)
{
    for (const FigureCase& c : kFigureCases) {
        SCOPED_TRACE(c.what);
        {
            // The inner block ends the mix before the scene is cleared, so none of its pointers
            // can be used afterwards.
            ArmMixBase mix;
            c.arrange(mix);
            mix.hub->freezeFigure(QStringLiteral("Frozen"));
            c.check(mix);
        }
        oxScene->clear();
    }
}

// 3 passes over 10 bones, 3 controls and 25 modifiers of the bones' objects.
TEST_F(FreezeSteps, theProgressCountsThreeStepsABoneAndOneForEachControlAndModifier)
{
    auto* skeleton = new OxSkeleton(QStringLiteral("Base"));
    OxNode* parent = skeleton;
    for (int i = 0; i < 10; ++i) {
        auto* bone = new OxBone(QStringLiteral("bone%1").arg(i));
        // Only the first five bones have an object, with five morphs each, which gives the 25
        // modifiers. The other five show that a bone without an object still counts its three
        // steps.
        if (i < 5) {
            auto* object = new OxObject;
            for (int m = 0; m < 5; ++m)
                object->addModifier(new OxMorph);
            bone->setObject(object);
        }
        parent->addNodeChild(bone);
        // Each bone hangs below the one before, so the count has to go down the whole chain and
        // not stop at the skeleton's direct children.
        parent = bone;
    }
    oxScene->addNode(skeleton);
    auto* hub = new CountingHub;
    skeleton->addDataItem(hub);
    for (const char* name : {"A", "B", "C"}) {
        auto* control = new OxFloatProperty(QLatin1String(name), false, true, 1.0f / 3.0f);
        skeleton->addProperty(control);
        hub->addControl(control);
    }
    hub->freezeFigure(QStringLiteral("Frozen"));
    // The total is 3 * 10 + 3 + 25 = 58.
    EXPECT_EQ(hub->steps, 58);
    // The application object is shared by the tests, so a progress left open would carry over into
    // the next one.
    EXPECT_FALSE(oxApp->progressIsActive());
}

} // namespace

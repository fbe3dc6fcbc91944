/*
 * Prepares a single figure as the base of a mix and checks what that adds: the hub, the figure's
 * control, dials and links for its morphs, extra weight maps and the switch between the two mix
 * types. Each case builds an ArmFigure, sets its parts, calls prepareMixBase() and inspects the
 * same figure, since the preparation changes it in place. Values and pointers needed for a
 * comparison are read before that call.
 */
#include "figuremixertest.h"
#include "oxarmfigure.h"
#include "oxbone.h"
#include "oxenumproperty.h"
#include "oxerclink.h"
#include "oxfiguremixerhub.h"
#include "oxfloatproperty.h"
#include "oxmixbase.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxposerbendparam.h"
#include "oxposertwistparam.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfigure.h"
#include "oxweightmap.h"
#include "oxweightmapvalues.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using oxtest::ArmFigure;

// Null when the skeleton carries no hub, which one case uses to show that no preparation took
// place.
OxFigureMixerHub* hubOf(const OxSkeleton* skeleton)
{
    return qobject_cast<OxFigureMixerHub*>(skeleton->findDataItem(QLatin1String(OxFigureMixerHub::kDataName)));
}

// A smile of 0 gives a morph without deltas, which the preparation must leave unscaled. The weight
// maps are two on the bend parameter and none on the twist.
ArmFigure::Parts smilingWithMaps(float smile)
{
    ArmFigure::Parts parts;
    parts.smileMorph = true;
    parts.smile = smile;
    parts.weightMaps = true;
    return parts;
}

using MixBasePreparation = oxtest::ClearedSceneTest;

// What base preparation puts on a figure.
TEST_F(MixBasePreparation, partCases)
{
    oxtest::runChecks({
        {"a prepared figure gives its control back without a second hub or link",
         [] {
             ArmFigure arm(QStringLiteral("FigA"), smilingWithMaps(1.0f));
             OxFloatProperty* control = prepareMixBase(arm.skeleton);
             ASSERT_NE(control, nullptr);
             EXPECT_EQ(control->getName(), QStringLiteral("FigA"));
             EXPECT_EQ(control->getPath(), QStringLiteral("/Figure Mix"));
             EXPECT_EQ(hubOf(arm.skeleton)->getControl(0), control);
             // The counts are taken between the two calls, so they already include what the first
             // one added.
             const int properties = arm.skeleton->getNumProperties();
             const int links = arm.smile->getValueChannel()->getNumControllers();
             EXPECT_EQ(arm.smile->getName(), QStringLiteral("__morph_FigA_Smile"));
             // The second call must find the control and stop. Going on would add a second link to
             // the morph or a fourth weight map to the bend.
             EXPECT_EQ(prepareMixBase(arm.skeleton), control);
             EXPECT_EQ(arm.skeleton->getNumDataItems(), 1);
             EXPECT_EQ(arm.skeleton->getNumProperties(), properties);
             EXPECT_EQ(arm.smile->getValueChannel()->getNumControllers(), links);
             EXPECT_EQ(arm.bend->getNumWeightMaps(), 3);
         }},
        {"a float property named like the skeleton counts as prepared",
         [] {
             ArmFigure arm(QStringLiteral("FigA"));
             // The control is recognised by its name and type alone, so this property is returned
             // as it is and neither the hub nor the mix type is made.
             OxFloatProperty* own = arm.addControl(QStringLiteral("FigA"), 0.3f);
             EXPECT_EQ(prepareMixBase(arm.skeleton), own);
             EXPECT_EQ(hubOf(arm.skeleton), nullptr);
             EXPECT_EQ(arm.skeleton->findProperty(QStringLiteral("WeightMapSwitch")), nullptr);
         }},
        {"a morph without deltas gets no link but asks for updates",
         [] {
             ArmFigure arm(QStringLiteral("FigA"), smilingWithMaps(0.0f));
             prepareMixBase(arm.skeleton);
             EXPECT_EQ(arm.smile->getName(), QStringLiteral("Smile"));
             EXPECT_EQ(arm.smile->getValueChannel()->getNumControllers(), 0);
             EXPECT_EQ(arm.forearm->findProperty(QStringLiteral("Smile")), nullptr);
             // The hub must be armed first, or the drop to disarmed after the delta would prove
             // nothing.
             ASSERT_TRUE(hubOf(arm.skeleton)->isUpdateArmed());
             // A morph with its first delta can now be mixed, so the change has to reach the hub
             // as a request.
             arm.smile->getDeltas()->addDelta(3, OxVec3(0, 1, 0));
             EXPECT_FALSE(hubOf(arm.skeleton)->isUpdateArmed());
         }},
        {"a morph with deltas is scaled by the control and driven by a dial",
         [] {
             ArmFigure arm(QStringLiteral("FigA"), smilingWithMaps(1.0f));
             // A value other than 0 shows whether the dial takes it over.
             arm.smile->getValueChannel()->setValue(0.25f);
             prepareMixBase(arm.skeleton);
             const OxFloatProperty* channel = arm.smile->getValueChannel();
             // The dial's link comes first and the figure's second, so the dial's value is in
             // place when the control multiplies it.
             ASSERT_EQ(channel->getNumControllers(), 2);
             const auto* drive = qobject_cast<OxERCLink*>(channel->getController(0));
             const auto* figure = qobject_cast<OxERCLink*>(channel->getController(1));
             ASSERT_TRUE(drive && figure);
             EXPECT_EQ(drive->getName(), QStringLiteral("DriveLink"));
             EXPECT_EQ(figure->getName(), QStringLiteral("FigureLink"));
             auto* dial = qobject_cast<OxFloatProperty*>(arm.forearm->findProperty(QStringLiteral("Smile")));
             ASSERT_EQ(drive->getProperty(), dial);
             // The value moves from the channel to the dial. If it stayed in the channel as well,
             // the sum would read 0.25 + 0.25 = 0.5.
             EXPECT_FLOAT_EQ(dial->getValue(), 0.25f) << "the dial takes the morph's value";
             EXPECT_FLOAT_EQ(channel->getValue(), 0.25f) << "and the morph reads it once";
         }},
        {"a joint parameter with two maps ends with three, switched by the mix type",
         [] {
             ArmFigure arm(QStringLiteral("FigA"), smilingWithMaps(1.0f));
             // Kept from before the preparation, so that the new map can be shown to hold equal
             // values in an object of its own.
             const OxWeightMapValues* values = arm.bend->getWeightMap(0)->getWeightMapValues();
             prepareMixBase(arm.skeleton);
             ASSERT_EQ(arm.bend->getNumWeightMaps(), 3);
             const OxWeightMap* copy = arm.bend->getWeightMap(2);
             EXPECT_EQ(copy->getName(), QStringLiteral("FigA_default"));
             EXPECT_NE(copy->getWeightMapValues(), values);
             EXPECT_EQ(copy->getWeightMapValues()->getValues(), values->getValues());
             // Names the property that multiplies the map's strength through its last controller.
             // An empty string means that the last controller is no such link.
             const auto switchOf = [](const OxWeightMap* map) {
                 const OxFloatProperty* strength = map->getStrengthController();
                 const auto* link = qobject_cast<OxERCLink*>(strength->getController(strength->getNumControllers() - 1));
                 return link && link->getType() == OxERCLink::Times ? link->getProperty()->getName() : QString();
             };
             // The first map acts at type 1. The second map and the copy act at type 0, where the
             // copy brings in the first map's values while that map is off.
             EXPECT_EQ(switchOf(arm.bend->getWeightMap(0)), QStringLiteral("WeightMapSwitch"));
             EXPECT_EQ(switchOf(arm.bend->getWeightMap(1)), QStringLiteral("WeightMapSwitchInverse"));
             EXPECT_EQ(switchOf(copy), QStringLiteral("WeightMapSwitchInverse"));
             EXPECT_EQ(arm.twist->getNumWeightMaps(), 0) << "a parameter without maps gets none";
         }},
        {"the mix type's inverse reads 1 at Vertex Weights and 0 at Joint Params",
         [] {
             ArmFigure arm(QStringLiteral("FigA"));
             prepareMixBase(arm.skeleton);
             auto* mixType = qobject_cast<OxEnumProperty*>(arm.skeleton->findProperty(QStringLiteral("WeightMapSwitch")));
             auto* inverse = qobject_cast<OxFloatProperty*>(arm.skeleton->findProperty(QStringLiteral("WeightMapSwitchInverse")));
             ASSERT_TRUE(mixType && inverse);
             EXPECT_EQ(mixType->getLabel(), QStringLiteral("Mix Type"));
             EXPECT_EQ(mixType->getItem(0), QStringLiteral("Vertex Weights"));
             EXPECT_EQ(mixType->getItem(1), QStringLiteral("Joint Params"));
             EXPECT_TRUE(inverse->isHidden());
             // The inverse is 1 - type, and going back to 0 shows that it follows in both
             // directions.
             for (const int type : {0, 1, 0}) {
                 mixType->setValue(type);
                 EXPECT_FLOAT_EQ(inverse->getValue(), 1.0f - float(type)) << type;
             }
         }},
        {"the base node is handled last",
         [] {
             ArmFigure arm(QStringLiteral("FigA"), smilingWithMaps(1.0f));
             OxObject* object = oxtest::makeBoxObject(QStringLiteral("body"), OxVec3(-1, -1, -1), OxVec3(1, 1, 1));
             // The box has 8 corners, one for each entry of the deltas.
             auto* brow = new OxMorph(new OxMorphDeltas(QString(), 8));
             brow->setName(QStringLiteral("Brow"));
             brow->getDeltas()->addDelta(0, OxVec3(0, 1, 0));
             object->addModifier(brow);
             // The skeleton node normally has no morph to handle here, so it gets an object with a
             // Brow of its own.
             arm.skeleton->setObject(object);
             QStringList dials;
             // Connected before the preparation, so the list records the dials in the order they
             // are made. Other properties, such as the control and the switch, are also added to
             // the skeleton and are filtered out by name.
             for (OxNode* node : arm.nodes())
                 QObject::connect(node, &OxElement::propertyAdded, node, [&dials, node](OxProperty* property) {
                     if (property->getName() == QLatin1String("Smile") || property->getName() == QLatin1String("Brow"))
                         dials << node->getName();
                 });
             prepareMixBase(arm.skeleton);
             // Smile appears on the forearm first, and Brow on the skeleton node FigA after it.
             EXPECT_EQ(dials, QStringList({"forearm", "FigA"}));
         }},
    });
}

} // namespace

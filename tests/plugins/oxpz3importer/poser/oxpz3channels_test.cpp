/*
 * Imports small Poser files written as text and checks the scene that comes out: rotations,
 * morphs, links between channels, joint parameters, property groups, deformers, limits and keys.
 * Most tests append further actor sections to one shared test figure, import it through the
 * fixture and then look up bones, morphs and properties by name. Poses act on the selected figure,
 * so those tests import and select the figure before they read the pose. Lengths are expected in
 * centimetres, at 243.84 to one Poser unit, while angles and plain dial values stay as written.
 */
#include "oxpz3importer.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxposersmoothscale.h"
#include "oxposertwistparam.h"
#include "oxpropertygrouptree.h"
#include "oxpropertykey.h"
#include "oxpz3testfiles.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxscenekeys.h"
#include "oxskeleton.h"
#include "oxundostack.h"
#include "oxvertexmesh.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenzone.h"

#include <gtest/gtest.h>

namespace {

// The position in this list is the actor number that poseAngle takes, and the loops below count to
// six, so both must follow a change here.
const char* const actors[] = {"hip", "abdomen", "chest", "head", "lArm", "rArm"};

// The rotation a pose gives one axis of one actor, in degrees.
float poseAngle(int actor, int axis)
{
    // Each actor and axis gets its own nonzero value, so a mixed-up channel or a missed undo
    // shows. For the chest (actor 2) and Y (axis 1) it is -(20 + 3 + 1) = -24.
    return float(actor * 10 + axis * 3 + 1) * (axis == 1 ? -1.0f : 1.0f);
}

// A pose of the test figure: every rotation keyed at frame 0.
QByteArray poseFile()
{
    QByteArray text = "{\nversion\n{\nnumber 4.01\n}\n";
    for (int actor = 0; actor < 6; ++actor) {
        text += QByteArray("actor ") + actors[actor] + "\n{\nchannels\n{\n";
        for (int axis = 0; axis < 3; ++axis) {
            // Picks the axis letter out of the string; axis 1 gives the channel line "rotateY
            // yrot".
            const QByteArray letter(1, "XYZ"[axis]);
            text += "rotate" + letter + " " + letter.toLower() + "rot\n{\nkeys\n{\nstatic 0\nk 0 " +
                    QByteArray::number(poseAngle(actor, axis)) + "\n}\n}\n";
        }
        text += "}\n}\n";
    }
    return text + "}\n";
}

// A binary morph file with the morph Grow of the hip: vertex 1 moves 0.1 up.
QByteArray growMorph()
{
    return oxpz3test::binaryMorphFile("Grow", "hip", {{1, 0.0f, 0.1f, 0.0f}});
}

// The test figure with morphs and links: the head's Smile (text deltas) is
// driven by the chest's Dial; the hip's Grow (binary deltas) by the right
// arm's Lift, declared later in the file; a second chest section tries to
// make Smile drive Dial.
QByteArray linkedFigure()
{
    QByteArray figure = oxtest::poserFigureCr2();
    figure.chop(2); // the closing brace of the file
    // The inserted path names the file that SetUp writes; Grow's own section has no deltas, only
    // useBinaryMorph.
    figure.replace("figureResFile", "morphBinaryFile :Runtime:Geometries:test:fig.pmd\nfigureResFile");
    // The order of the sections matters. Smile is linked to Dial first, so the link back from the
    // last chest section is the one that closes the loop. Grow names Lift before the section that
    // declares it. The last brace replaces the one chopped off above.
    return figure + R"(actor chest:1
	{
	channels
		{
		valueParm Dial
			{
			name Dial
			initValue 0
			}
		}
	}
actor head:1
	{
	channels
		{
		targetGeom Smile
			{
			name Smile
			min -1
			max 1
			indexes 1
			numbDeltas 4
			deltas
				{
				d 0 0.001 0 0
				d 2 0 0.002 0
				}
			valueOpDeltaAdd
				Figure 1
				chest:1
				Dial
			deltaAddDelta 0.5
			}
		}
	}
actor hip:1
	{
	channels
		{
		targetGeom Grow
			{
			useBinaryMorph 1
			valueOpTimes
				Figure 1
				rArm:1
				Lift
			}
		}
	}
actor rArm:1
	{
	channels
		{
		valueParm Lift
			{
			initValue 0
			}
		}
	}
actor chest:1
	{
	channels
		{
		valueParm Dial
			{
			valueOpPlus
				Figure 1
				head:1
				Smile
			}
		}
	}
}
)";
}

class OxPz3ChannelsTest : public oxpz3test::FigureImporterTest {
protected:
    void SetUp() override
    {
        FigureImporterTest::SetUp();
        // The figure text names this file, so it has to be in place before linkedFigure is
        // imported.
        m_folder.write(QStringLiteral("Runtime/Geometries/test/fig.pmd"), growMorph());
    }

    // ASSERT macros need a function returning void, so the figure is handed on through m_figure
    // instead of a return value.
    void importFigure(const QByteArray& text)
    {
        const QString path = m_folder.write(QStringLiteral("Runtime/Libraries/Character/Walker.cr2"), text);
        ASSERT_EQ(oxpz3test::importFile(m_importer, path), OxPZ3Importer::ReadOk) << oxpz3test::takeLog().toStdString();
        // The scene must hold this one figure alone, since it is then fetched by index 0.
        ASSERT_EQ(oxScene->getNumSkeletons(), 1);
        m_figure = oxScene->getSkeleton(0);
    }

    OxBone* bone(const char* name) const { return m_figure->findBone(QString::fromLatin1(name)); }

    // Gives null if the actor has no object or the named modifier is not a morph. The actor itself
    // must exist, because its bone is used unchecked.
    OxMorph* morph(const char* actor, const char* name) const
    {
        OxObject* object = bone(actor)->getObject();
        return object ? qobject_cast<OxMorph*>(object->findModifier(QString::fromLatin1(name))) : nullptr;
    }

    // Looks up by the channel's internal name, which can differ from the label shown. Gives null
    // if the property is missing or holds no float.
    OxFloatProperty* floatProperty(const char* actor, const char* name) const
    {
        return qobject_cast<OxFloatProperty*>(bone(actor)->findProperty(QString::fromLatin1(name)));
    }

    // Set by importFigure; the lookups above may only be used after it has succeeded.
    OxSkeleton* m_figure = nullptr;
};

TEST_F(OxPz3ChannelsTest, APoseSetsEveryRotationInOneUndoStep)
{
    importFigure(oxtest::poserFigureCr2());
    oxScene->setPrimarySelection(m_figure);
    // Drops the steps recorded so far, so that what is on the stack afterwards comes from the pose
    // alone.
    oxUndoStack->clear();
    const QString pose = m_folder.write(QStringLiteral("Runtime/Libraries/Pose/Wave.pz2"), poseFile());
    ASSERT_EQ(oxpz3test::importFile(m_importer, pose), OxPZ3Importer::ReadOk) << oxpz3test::takeLog().toStdString();

    for (int actor = 0; actor < 6; ++actor) {
        OxBone* part = bone(actors[actor]);
        EXPECT_FLOAT_EQ(part->getXRotControl()->getValue(), poseAngle(actor, 0)) << actors[actor];
        EXPECT_FLOAT_EQ(part->getYRotControl()->getValue(), poseAngle(actor, 1)) << actors[actor];
        EXPECT_FLOAT_EQ(part->getZRotControl()->getValue(), poseAngle(actor, 2)) << actors[actor];
        EXPECT_EQ(part->getRotationOrder().getOrder(), OxRotationOrder::XYZ);
    }
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("\"Wave.pz2\""));

    oxUndoStack->undo();
    for (int actor = 0; actor < 6; ++actor) {
        OxBone* part = bone(actors[actor]);
        EXPECT_FLOAT_EQ(part->getXRotControl()->getValue(), 0.0f) << actors[actor];
        EXPECT_FLOAT_EQ(part->getYRotControl()->getValue(), 0.0f) << actors[actor];
        // Undo has to take the key away as well; a key with value 0 would pass the value checks
        // above.
        EXPECT_FALSE(part->getZRotControl()->hasKeys()) << actors[actor];
    }
    // One undo has emptied the stack, so all eighteen rotations were in a single step.
    EXPECT_FALSE(oxUndoStack->canUndo());
}

TEST_F(OxPz3ChannelsTest, RotationChannelOrderSetsTheRotationOrder)
{
    QByteArray figure = oxtest::poserFigureCr2();
    figure.chop(2);
    // The head gets a fourth rotation channel, a second rotateX, to bring up the message checked
    // below. The chest section lists rotateZ alone.
    importFigure(figure + "actor head:1\n{\nchannels\n{\nrotateY y\n{\n}\nrotateZ z\n{\n}\nrotateX x\n{\n}\n"
                          "rotateX again\n{\n}\n}\n}\nactor chest:1\n{\nchannels\n{\nrotateZ z\n{\nkeys\n{\nk 0 5\n}\n}\n"
                          "}\n}\n}\n");
    // The axis listed comes first and the other two follow in X, Y order.
    EXPECT_EQ(bone("chest")->getRotationOrder().getOrder(), OxRotationOrder::ZXY);
    EXPECT_TRUE(oxpz3test::takeLog().contains(QStringLiteral("Too many rotational degrees of freedom specified")));
}

TEST_F(OxPz3ChannelsTest, MorphsAndLinksImportAndTheDriverMovesTheMorph)
{
    importFigure(linkedFigure());
    const QString log = oxpz3test::takeLog();

    OxMorph* smile = morph("head", "Smile");
    ASSERT_TRUE(smile);
    ASSERT_EQ(smile->getDeltas()->getNumDeltas(), 2);
    // The second delta belongs to vertex 2: vertex 1 has no delta, so the position in the list is
    // not the vertex number.
    EXPECT_EQ(smile->getDeltas()->getDeltaIndex(1), 2);
    // 0.001 Poser units are 0.24384 cm.
    EXPECT_FLOAT_EQ(smile->getDeltas()->getDeltaVec(0).x, 0.001f * 243.84f);
    // The file's numbDeltas of 4 is taken over because it equals the number of vertices in the
    // head's geometry.
    EXPECT_EQ(smile->getDeltas()->getVertCount(), 4);
    EXPECT_EQ(smile->getValueChannel()->getLabel(), QStringLiteral("Smile"));

    OxMorph* grow = morph("hip", "Grow");
    ASSERT_TRUE(grow);
    ASSERT_EQ(grow->getDeltas()->getNumDeltas(), 1);
    EXPECT_FLOAT_EQ(grow->getDeltas()->getDeltaVec(0).y, 0.1f * 243.84f);

    // The chest's Dial drives Smile; setting it moves the morph.
    OxFloatProperty* dial = floatProperty("chest", "Dial");
    ASSERT_TRUE(dial);
    ASSERT_EQ(smile->getValueChannel()->getNumControllers(), 1);
    auto* link = qobject_cast<OxERCLink*>(smile->getValueChannel()->getController(0));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->getProperty(), dial);
    EXPECT_EQ(link->objectName(), QStringLiteral("Imported ERC Control"));
    dial->setValue(1.0f);
    // deltaAddDelta 0.5 scales the driver: 1 * 0.5 = 0.5, which lies within Smile's limits of -1
    // and 1.
    EXPECT_FLOAT_EQ(smile->getValueChannel()->getValue(), 0.5f);
    OxVertexMesh* posed = bone("head")->getDeformedGeometry();
    OxVertexMesh* rest = bone("head")->getObject()->getGeometry();
    ASSERT_TRUE(posed && rest);
    // Half of the 0.24384 cm delta of vertex 0 is about 0.122 cm. The deformed mesh is compared
    // with the rest mesh, so the link is followed right through to the geometry.
    EXPECT_NEAR(posed->getVertex(0).x - rest->getVertex(0).x, 0.5f * 0.001f * 243.84f, 1e-3f);

    // Lift is declared after Grow's value operation: the placeholder became the link.
    OxFloatProperty* lift = floatProperty("rArm", "Lift");
    ASSERT_TRUE(lift);
    ASSERT_EQ(grow->getValueChannel()->getNumControllers(), 1);
    auto* growLink = qobject_cast<OxERCLink*>(grow->getValueChannel()->getController(0));
    ASSERT_TRUE(growLink);
    EXPECT_EQ(growLink->getProperty(), lift);
    EXPECT_EQ(growLink->getType(), int(OxERCLink::Times));
    EXPECT_EQ(growLink->objectName(), QStringLiteral("Imported ERC Control"));

    // A dial driving a morph is shown with the morphs.
    EXPECT_EQ(dial->getPath(), OxSceneKeys::kMorphGroup);

    // Smile driving Dial would close a loop: refused with a note.
    EXPECT_EQ(dial->getNumControllers(), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("Attempted to create circular ERC: Chest:Dial => head:Smile"))) << log.toStdString();
}

// A link may name a channel that comes later in the file, as Grow does with Lift. If the channel
// never comes, nothing may stay behind on the morph, which is still imported itself.
TEST_F(OxPz3ChannelsTest, ALinkToAChannelNeverDeclaredLeavesNoController)
{
    QByteArray figure = oxtest::poserFigureCr2();
    figure.chop(2);
    importFigure(figure + "actor head:1\n{\nchannels\n{\ntargetGeom Blink\n{\nvalueOpPlus\nFigure 1\nhip:1\nNowhere\n}\n"
                          "}\n}\n}\n");
    OxMorph* blink = morph("head", "Blink");
    ASSERT_TRUE(blink);
    EXPECT_EQ(blink->getValueChannel()->getNumControllers(), 0);
}

} // namespace

namespace {

// The test figure with the sections of `extra` added at its end.
QByteArray figureWith(const QByteArray& extra)
{
    QByteArray figure = oxtest::poserFigureCr2();
    figure.chop(2);
    // `extra` must hold complete sections with balanced braces, because only the file's own
    // closing brace is put back.
    return figure + extra + "}\n";
}

TEST_F(OxPz3ChannelsTest, JointParametersOfABone)
{
    // Two lines are put in the wrong kind of channel on purpose: startPt in jointY and angles in
    // smoothScaleZ. The morphs Before and After enclose the joint channels to show where the joint
    // lands among the modifiers.
    importFigure(figureWith(R"(actor lArm:1
{
channels
{
targetGeom Before
{
}
twistX twistx
{
startPt 0.1
endPt 0.2
}
jointY jointy
{
angles -10 20 30 40
doBulge 1
posBulgeLeft 0.5
startPt 1
flipped
}
jointZ side_z
{
otherActor chest:1
}
smoothScaleZ smooth
{
smoothZones 1 2 3 4
angles 1 2 3 4
}
targetGeom After
{
}
curve curvy
{
center 1 2 3
}
}
}
)"));
    const QString log = oxpz3test::takeLog();
    OxPoserJoint* joint = OxPoserJoint::findJoint(bone("lArm"));
    ASSERT_TRUE(joint);
    // The four are twistx, jointy, side_z and smooth; the curve channel adds no parameter.
    ASSERT_EQ(joint->getNumParams(), 4);
    auto* twist = qobject_cast<OxPoserTwistParam*>(joint->findJointParam(QStringLiteral("twistx")));
    ASSERT_TRUE(twist);
    EXPECT_FLOAT_EQ(twist->getEnd(), 0.2f * 243.84f);
    EXPECT_TRUE(twist->applyBlend());
    // The channel has no otherActor, so the bone's own rotation about the same axis drives it.
    EXPECT_EQ(twist->getDriver(), bone("lArm")->getXRotControl());

    auto* bend = qobject_cast<OxPoserBendParam*>(joint->findJointParam(QStringLiteral("jointy")));
    ASSERT_TRUE(bend);
    EXPECT_EQ(bend->getAxis(), 1);
    // The angles are kept in degrees as written, while the bulge below is a length: 0.5 becomes
    // 121.92 cm.
    EXPECT_FLOAT_EQ(bend->getStaticA(), -10.0f);
    EXPECT_FLOAT_EQ(bend->getStaticD(), 40.0f);
    EXPECT_TRUE(bend->applyAngles());
    EXPECT_TRUE(bend->applyBulges());
    EXPECT_FLOAT_EQ(bend->getPosLeftBulge(), 0.5f * 243.84f);
    // flipped comes after the misplaced startPt, so a refused line does not end the reading of its
    // channel.
    EXPECT_TRUE(bend->isFlipped());
    EXPECT_TRUE(log.contains(QStringLiteral("Wrong type of joint parameter for tag 'startPt'")));
    EXPECT_TRUE(log.contains(QStringLiteral("Wrong type of joint parameter for tag 'angles'")));

    // A name with an underscore takes its driver from otherActor only.
    OxPoserJointParam* side = joint->findJointParam(QStringLiteral("side_z"));
    ASSERT_TRUE(side);
    EXPECT_EQ(side->getDriver(), bone("chest")->getZRotControl());

    auto* smooth = qobject_cast<OxPoserSmoothScale*>(joint->findJointParam(QStringLiteral("smooth")));
    ASSERT_TRUE(smooth);
    // The four smoothZones values are lengths. The first, 1, gives 243.84 cm, and the last, 4,
    // gives 975.36 cm.
    EXPECT_FLOAT_EQ(smooth->getLowStart(), 243.84f);
    EXPECT_FLOAT_EQ(smooth->getHighEnd(), 4.0f * 243.84f);

    // Morphs made before the first joint-parameter line go before the joint, later ones after it.
    OxObject* object = bone("lArm")->getObject();
    int jointIndex = -1;
    // The second argument receives the joint's position among the object's modifiers.
    OxPoserJoint::findJoint(bone("lArm"), &jointIndex);
    const auto indexOf = [object](const char* name) {
        for (int i = 0; i < object->getNumModifiers(); ++i) {
            if (object->getModifier(i)->getName() == QLatin1String(name))
                return i;
        }
        return -1;
    };
    EXPECT_EQ(indexOf("Before"), jointIndex - 1);
    EXPECT_EQ(indexOf("After"), jointIndex + 1);
}

TEST_F(OxPz3ChannelsTest, SphereMatricesAtTheEndOfTheFileStopThere)
{
    // chopped(2) takes off the closing brace that figureWith adds, so the file stops after two
    // rows of numbers with all its blocks still open. importFigure cannot be used here, because it
    // expects the import to succeed.
    const QString path = m_folder.write(QStringLiteral("Runtime/Libraries/Character/Cut.cr2"),
                                        figureWith("actor lArm:1\n{\nchannels\n{\ntwistX t\n{\n").chopped(2) +
                                            "sphereMatsRaw\n1 0 0 0\n0 1 0 0\n");
    // The file ends inside its blocks: the read fails and leaves nothing.
    EXPECT_EQ(oxpz3test::importFile(m_importer, path), OxPZ3Importer::ReadFailed);
    EXPECT_EQ(oxScene->getNumSkeletons(), 0);
}

TEST_F(OxPz3ChannelsTest, TextDeltasOutsideTheGeometryAreReportedAndSkipped)
{
    // The head has four vertices, so 0 to 3 are valid: the delta for 1 stays, while 4, the first
    // index past the end, and -3 are dropped.
    importFigure(figureWith("actor head:1\n{\nchannels\n{\ntargetGeom Frown\n{\nnumbDeltas 400\ndeltas\n{\n"
                            "d 1 0 0.001 0\nd 4 1 1 1\nd -3 1 1 1\n}\n}\n}\n}\n"));
    const QString log = oxpz3test::takeLog();
    OxMorph* frown = morph("head", "Frown");
    ASSERT_TRUE(frown);
    ASSERT_EQ(frown->getDeltas()->getNumDeltas(), 1);
    EXPECT_EQ(frown->getDeltas()->getDeltaIndex(0), 1);
    EXPECT_FLOAT_EQ(frown->getDeltas()->getDeltaVec(0).y, 0.24384f);
    EXPECT_EQ(frown->getDeltas()->getVertCount(), 0) << "a count other than the geometry's is refused";
    EXPECT_TRUE(log.contains(QStringLiteral("Delta for vertex 4 outside the geometry skipped"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Delta for vertex -3 outside the geometry skipped")));
}

TEST_F(OxPz3ChannelsTest, ChannelGroupsPlaceAndOrderTheProperties)
{
    // B is in no group, and the group lists C before A, against the order of declaration, so both
    // placing and sorting can be told apart from the default.
    importFigure(figureWith(R"(actor head:1
{
channels
{
valueParm A
{
}
valueParm B
{
}
valueParm C
{
}
groups
{
groupNode Transforms
{
parmNode xrot
}
groupNode Head/Face
{
collapsed 1
parmNode C
parmNode A
}
}
}
}
)"));
    OxBone* head = bone("head");
    // The slash in the group's name is turned into a hyphen, so "Head/Face" is found as
    // "Head-Face".
    EXPECT_EQ(head->findProperty(QStringLiteral("A"))->getPath(), QStringLiteral("Head-Face"));
    EXPECT_EQ(head->findProperty(QStringLiteral("C"))->getPath(), QStringLiteral("Head-Face"));
    EXPECT_NE(head->findProperty(QStringLiteral("B"))->getPath(), QStringLiteral("Head-Face"));
    OxPropertyGroup* face = head->getPropertyGroups()->findChild(QStringLiteral("Head-Face"));
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->getCollapsed());
    ASSERT_GE(face->getNumProperties(), 2);
    // The order is that of the parmNode lines, not that in which the channels were declared.
    EXPECT_EQ(face->getProperty(0)->getName(), QStringLiteral("C"));
    EXPECT_EQ(face->getProperty(1)->getName(), QStringLiteral("A"));
    EXPECT_EQ(head->getXRotControl()->getPath(), OxSceneKeys::kTransformGroup) << "transforms stay where they are";
}

TEST_F(OxPz3ChannelsTest, DeformersMeetTheirBaseZoneAndAffectedNodes)
{
    // The nodes are first declared in short sections and filled in by later ones, so that
    // references find their targets. A plain prop section also uses the name mag, and the node of
    // that name must still be the magnet.
    const QByteArray props = R"({
baseProp base
{
}
magnetDeformerProp mag
{
}
sphereZoneProp zone
{
}
prop box
{
objFileGeom 0 0 :Runtime:Geometries:test:fig.obj
}
prop mag
{
}
magnetDeformerProp mag
{
baseProp base
addZone zone
}
sphereZoneProp zone
{
newFalloffCurve
falloffCpt 0 1
falloffCpt 0.5 0.5
falloffCpt 1 0
endFalloffCurve
}
baseProp base
{
deformerProp mag
}
prop box
{
channels
{
deformerPropChan mag
{
name Pull
deformerProp mag
min -2
}
deformerPropChan mag
{
}
}
}
}
)";
    ASSERT_EQ(oxpz3test::importFile(m_importer, m_folder.write(QStringLiteral("Runtime/Props/mag.pp2"), props)),
              OxPZ3Importer::ReadOk)
        << oxpz3test::takeLog().toStdString();
    auto* magnet = qobject_cast<OxWarpen*>(oxScene->findNode(QStringLiteral("mag")));
    auto* base = qobject_cast<OxWarpenBase*>(oxScene->findNode(QStringLiteral("base")));
    auto* zone = qobject_cast<OxWarpenZone*>(oxScene->findNode(QStringLiteral("zone")));
    OxNode* box = oxScene->findNode(QStringLiteral("box"));
    ASSERT_TRUE(magnet && base && zone && box);
    EXPECT_EQ(magnet->getBase(), base);
    EXPECT_EQ(magnet->getZone(), zone);
    // The magnet ends up as a child of its base, though no line in the file states a parent.
    EXPECT_EQ(magnet->getNodeParent(), base);
    EXPECT_EQ(zone->getSpline().getNumPoints(), 3);
    ASSERT_TRUE(box->getObject());
    ASSERT_EQ(box->getObject()->getNumModifiers(), 1) << "the second channel finds the first modifier";
    auto* modifier = qobject_cast<OxWarpenModifier*>(box->getObject()->getModifier(0));
    ASSERT_TRUE(modifier);
    EXPECT_EQ(modifier->getName(), QStringLiteral("mag"));
    EXPECT_EQ(modifier->getWarpen(), magnet);
    // The label and the minimum come from the first deformerPropChan; the empty second one must
    // not reset them.
    EXPECT_EQ(modifier->getValueChannel()->getLabel(), QStringLiteral("Pull"));
    // The deformer's strength is not a length, so -2 is not converted.
    EXPECT_FLOAT_EQ(modifier->getValueChannel()->getMin(), -2.0f);
}

} // namespace

namespace {

TEST_F(OxPz3ChannelsTest, ChannelBodiesConvertLengthsAndSetLimitsAndKeys)
{
    // Each channel tries a different mix of limits, start values and keys. The minimums -41 and
    // -42 lie on either side of the point where a limit stops being applied: -41 * 243.84 =
    // -9997.44 and -42 * 243.84 = -10241.28.
    const QByteArray prop = R"({
prop box
{
channels
{
translateY ty
{
initValue 1
forceLimits 1
min -41
trackingScale 0
keys
{
k 0 0
k 10 0.5
spl
}
}
translateX tx
{
forceLimits 1
min -42
keys
{
k 0 1
lin
}
}
rotateY yrot
{
initValue 1
staticValue 2
}
valueParm Dial
{
name Big Dial
max 10000
keys
{
k 4 0.25
con
}
}
}
}
}
)";
    ASSERT_EQ(oxpz3test::importFile(m_importer, m_folder.write(QStringLiteral("Runtime/Props/box.pp2"), prop)),
              OxPZ3Importer::ReadOk)
        << oxpz3test::takeLog().toStdString();
    OxNode* box = oxScene->findNode(QStringLiteral("box"));
    ASSERT_TRUE(box);
    OxFloatProperty* ty = box->getYPosControl();
    EXPECT_FLOAT_EQ(ty->getDefaultValue(), 243.84f);
    EXPECT_TRUE(ty->isClamped()) << "-41 Poser units are above -9999 cm";
    EXPECT_FLOAT_EQ(ty->getMin(), -41.0f * 243.84f);
    EXPECT_FLOAT_EQ(ty->getSensitivity(), 1.0f) << "a tracking scale of 0 is ignored";
    ASSERT_EQ(ty->getNumKeys(), 2);
    const int step = oxScene->getTimeStep();
    // Key times in the file are frames, and the scene counts in time steps, so frame 10 is 10 *
    // step.
    EXPECT_EQ(ty->getKeyTime(1), 10 * step);
    EXPECT_FLOAT_EQ(ty->getKeyValue(1), 0.5f * 243.84f);
    // The spl line follows both keys and applies to each of them, not just to the one before it.
    EXPECT_EQ(ty->getKeyInterpolationType(0), int(OxPropertyKey::Spline));
    EXPECT_EQ(ty->getKeyInterpolationType(1), int(OxPropertyKey::Spline));

    OxFloatProperty* tx = box->getXPosControl();
    EXPECT_FALSE(tx->isClamped()) << "-42 Poser units are below -9999 cm";
    ASSERT_EQ(tx->getNumKeys(), 1);
    EXPECT_EQ(tx->getKeyInterpolationType(0), int(OxPropertyKey::Linear));

    EXPECT_FLOAT_EQ(box->getYRotControl()->getDefaultValue(), 1.0f);
    // initValue sets the default and staticValue the current value, so the two differ here; being
    // degrees, neither is converted.
    EXPECT_FLOAT_EQ(box->getYRotControl()->getRawValue(), 2.0f);

    auto* dial = qobject_cast<OxFloatProperty*>(box->findProperty(QStringLiteral("Dial")));
    ASSERT_TRUE(dial);
    // The channel is still found as Dial; its name line changes only the label.
    EXPECT_EQ(dial->getLabel(), QStringLiteral("Big Dial"));
    EXPECT_TRUE(dial->isUserProperty());
    // Dial gives a max but no forceLimits, and it is not clamped.
    EXPECT_FALSE(dial->isClamped());
    ASSERT_EQ(dial->getNumKeys(), 1);
    EXPECT_EQ(dial->getKeyTime(0), 4 * step);
    // A valueParm has no length unit, so the key keeps its 0.25.
    EXPECT_FLOAT_EQ(dial->getKeyValue(0), 0.25f);
}

TEST_F(OxPz3ChannelsTest, AHandPoseForTheOtherHandNegatesTheSideRotations)
{
    QByteArray figure = oxtest::poserFigureCr2();
    // Renaming the arms throughout gives the test figure the two hands that a hand pose looks for.
    figure.replace("lArm", "lHand").replace("rArm", "rHand");
    importFigure(figure);
    oxScene->setPrimarySelection(m_figure);
    // The pose names the right hand; the left hand is chosen.
    OxQuestions::queueChoice(1);
    const QByteArray pose = "{\nactor rHand\n{\nchannels\n{\nrotateX x\n{\nkeys\n{\nk 0 10\n}\n}\nrotateY y\n{\nkeys\n"
                            "{\nk 0 20\n}\n}\nrotateZ z\n{\nkeys\n{\nk 0 30\n}\n}\n}\n}\n}\n";
    ASSERT_EQ(oxpz3test::importFile(m_importer, m_folder.write(QStringLiteral("Runtime/Libraries/Hand/Fist.hd2"), pose)),
              OxPZ3Importer::ReadOk);
    OxBone* left = bone("lHand");
    EXPECT_FLOAT_EQ(left->getXRotControl()->getValue(), 10.0f);
    // Mirroring from right to left keeps the turn about X and reverses those about Y and Z: 20
    // becomes -20 and 30 becomes -30.
    EXPECT_FLOAT_EQ(left->getYRotControl()->getValue(), -20.0f);
    EXPECT_FLOAT_EQ(left->getZRotControl()->getValue(), -30.0f);
    // The hand named in the pose must stay untouched once the other one is chosen.
    EXPECT_FALSE(bone("rHand")->getXRotControl()->hasKeys());
}

} // namespace

namespace {

TEST_F(OxPz3ChannelsTest, ValuesOutsideTheLimitsAskOnceToTurnTheFiguresLimitsOff)
{
    importFigure(oxtest::poserFigureCr2());
    // The abdomen gets limits too but has no part in the pose, so it shows whether an answer
    // reaches beyond the posed bones.
    for (OxBone* part : {bone("head"), bone("chest"), bone("abdomen")}) {
        part->getXRotControl()->setMinMax(-10.0f, 10.0f);
        part->getXRotControl()->setIsClamped(true);
    }
    oxScene->setPrimarySelection(m_figure);
    // The question needs the main window; without one the limits are kept.
    ASSERT_TRUE(oxApp->createInterface());
    // One answer is queued although two actors, at 50 and 60 degrees, go beyond the limit of 10.
    // It must be queued before the import, which asks while it runs.
    OxQuestions::queueButton(QMessageBox::Yes);
    const QByteArray pose = "{\nactor head\n{\nchannels\n{\nrotateX x\n{\nkeys\n{\nk 0 50\n}\n}\n}\n}\n"
                            "actor chest\n{\nchannels\n{\nrotateX x\n{\nkeys\n{\nk 0 60\n}\n}\n}\n}\n}\n";
    ASSERT_EQ(oxpz3test::importFile(m_importer, m_folder.write(QStringLiteral("Runtime/Libraries/Pose/Bend.pz2"), pose)),
              OxPZ3Importer::ReadOk);
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0) << "the question was asked";
    EXPECT_FALSE(bone("head")->getXRotControl()->isClamped());
    EXPECT_FALSE(bone("abdomen")->getXRotControl()->isClamped()) << "the whole figure's limits go";
    // With the limits gone the values arrive in full instead of being held at 10.
    EXPECT_FLOAT_EQ(bone("head")->getXRotControl()->getValue(), 50.0f);
    EXPECT_FLOAT_EQ(bone("chest")->getXRotControl()->getValue(), 60.0f);
    // Takes down the window made above, so that it does not outlast this test.
    oxApp->destroyInterface();
}

} // namespace

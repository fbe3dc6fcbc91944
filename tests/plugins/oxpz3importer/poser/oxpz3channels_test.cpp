#include "oxpz3importer.h"

#include "oxbone.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxvertexmesh.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"
#include "oxpz3testfiles.h"

#include <QDataStream>
#include <gtest/gtest.h>

namespace {

const char* const actors[] = {"hip", "abdomen", "chest", "head", "lArm", "rArm"};

// The rotation a pose gives one axis of one actor, in degrees.
float poseAngle(int actor, int axis)
{
    return float(actor * 10 + axis * 3 + 1) * (axis == 1 ? -1.0f : 1.0f);
}

// A pose of the test figure: every rotation keyed at frame 0.
QByteArray poseFile()
{
    QByteArray text = "{\nversion\n{\nnumber 4.01\n}\n";
    for (int actor = 0; actor < 6; ++actor) {
        text += QByteArray("actor ") + actors[actor] + "\n{\nchannels\n{\n";
        for (int axis = 0; axis < 3; ++axis) {
            const QByteArray letter(1, "XYZ"[axis]);
            text += "rotate" + letter + " " + letter.toLower() + "rot\n{\nkeys\n{\nstatic 0\nk 0 "
                    + QByteArray::number(poseAngle(actor, axis)) + "\n}\n}\n";
        }
        text += "}\n}\n";
    }
    return text + "}\n";
}

// A binary morph file with the morph Grow of the hip: vertex 1 moves 0.1 up.
QByteArray growMorph()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out.writeRawData("PZMD", 4);
    out << qint32(1) << qint32(0) << qint32(0) << qint32(1);
    out << quint8(4);
    out.writeRawData("Grow", 4);
    out << quint8(3);
    out.writeRawData("hip", 3);
    out << qint32(0) << qint32(20 + 5 + 4 + 8);
    out << qint32(1) << qint32(1) << 0.0f << 0.1f << 0.0f;
    return bytes;
}

// The test figure with morphs and links: the head's Smile (text deltas) is
// driven by the chest's Dial; the hip's Grow (binary deltas) by the right
// arm's Lift, declared later in the file; a second chest section tries to
// make Smile drive Dial.
QByteArray linkedFigure()
{
    QByteArray figure = oxpz3test::figureCr2();
    figure.chop(2); // the closing brace of the file
    figure.replace("figureResFile", "morphBinaryFile :Runtime:Geometries:test:fig.pmd\nfigureResFile");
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

class OxPz3ChannelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        oxUndoStack->clear();
        OxQuestions::reset();
        oxpz3test::takeLog();
        m_folder.write(QStringLiteral("Runtime/Geometries/test/fig.obj"), oxpz3test::figureObj());
        m_folder.write(QStringLiteral("Runtime/Geometries/test/fig.pmd"), growMorph());
    }

    void importFigure(const QByteArray& text)
    {
        const QString path = m_folder.write(QStringLiteral("Runtime/Libraries/Character/Walker.cr2"), text);
        ASSERT_EQ(oxpz3test::importFile(m_importer, path), OxPZ3Importer::ReadOk) << oxpz3test::takeLog().toStdString();
        ASSERT_EQ(oxScene->getNumSkeletons(), 1);
        m_figure = oxScene->getSkeleton(0);
    }

    OxBone* bone(const char* name) const { return m_figure->findBone(QString::fromLatin1(name)); }

    OxMorph* morph(const char* actor, const char* name) const
    {
        OxObject* object = bone(actor)->getObject();
        return object ? qobject_cast<OxMorph*>(object->findModifier(QString::fromLatin1(name))) : nullptr;
    }

    OxFloatProperty* floatProperty(const char* actor, const char* name) const
    {
        return qobject_cast<OxFloatProperty*>(bone(actor)->findProperty(QString::fromLatin1(name)));
    }

    OxPz3TestFolder m_folder;
    OxPZ3Importer m_importer;
    OxSkeleton* m_figure = nullptr;
};

TEST_F(OxPz3ChannelsTest, APoseSetsEveryRotationInOneUndoStep)
{
    importFigure(oxpz3test::figureCr2());
    oxScene->setPrimarySelection(m_figure);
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
        EXPECT_FALSE(part->getZRotControl()->hasKeys()) << actors[actor];
    }
    EXPECT_FALSE(oxUndoStack->canUndo());
}

TEST_F(OxPz3ChannelsTest, RotationChannelOrderSetsTheRotationOrder)
{
    QByteArray figure = oxpz3test::figureCr2();
    figure.chop(2);
    importFigure(figure + "actor head:1\n{\nchannels\n{\nrotateY y\n{\n}\nrotateZ z\n{\n}\nrotateX x\n{\n}\n"
                          "rotateX again\n{\n}\n}\n}\nactor chest:1\n{\nchannels\n{\nrotateZ z\n{\nkeys\n{\nk 0 5\n}\n}\n"
                          "}\n}\n}\n");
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
    EXPECT_EQ(smile->getDeltas()->getDeltaIndex(1), 2);
    EXPECT_FLOAT_EQ(smile->getDeltas()->getDeltaVec(0).x, 0.001f * 243.84f);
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
    EXPECT_FLOAT_EQ(smile->getValueChannel()->getValue(), 0.5f);
    OxVertexMesh* posed = bone("head")->getDeformedGeometry();
    OxVertexMesh* rest = bone("head")->getObject()->getGeometry();
    ASSERT_TRUE(posed && rest);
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

    // Smile driving Dial would close a loop: refused with a note.
    EXPECT_EQ(dial->getNumControllers(), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("Attempted to create circular ERC: Chest:Dial => head:Smile")))
        << log.toStdString();
}

TEST_F(OxPz3ChannelsTest, ALinkToAChannelNeverDeclaredLeavesNoController)
{
    QByteArray figure = oxpz3test::figureCr2();
    figure.chop(2);
    importFigure(figure + "actor head:1\n{\nchannels\n{\ntargetGeom Blink\n{\nvalueOpPlus\nFigure 1\nhip:1\nNowhere\n}\n"
                          "}\n}\n}\n");
    OxMorph* blink = morph("head", "Blink");
    ASSERT_TRUE(blink);
    EXPECT_EQ(blink->getValueChannel()->getNumControllers(), 0);
}

} // namespace

// Whole scene files: figures, a conforming figure, a prop, lights, cameras,
// materials with textures from the content folders, and movie information.
#include "oxpz3importer.h"

#include "oxapp.h"
#include "oxaudioclip.h"
#include "oxbasiccamera.h"
#include "oxbone.h"
#include "oxcolorproperty.h"
#include "oxcontentmgr.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxobject.h"
#include "oxposerikchain.h"
#include "oxposerikchains.h"
#include "oxposeriktargetflag.h"
#include "oxpz3testfiles.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxspotlight.h"
#include "oxtexture.h"
#include "oxundostack.h"

#include <QDataStream>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// A single quad of 0.1 by 0.1 in the plane z = 0, so it has no depth and its lowest vertex lies at
// y = 0. The group name Wood must match the "material Wood" blocks of the scene texts, because the
// tests look the material up by that name.
QByteArray boxObj()
{
    return "v 0 0 0\nv 0.1 0 0\nv 0.1 0.1 0\nv 0 0.1 0\nusemtl Wood\nf 1 2 3 4\n";
}

// The test figure as figure `number`, its geometry read from `geometry`.
QByteArray numberedFigure(int number, const QByteArray& geometry)
{
    // Only a ":1" at the end of a line is a figure number here, so the line break is part of the
    // pattern and text such as ":1" within a line stays as it is. For figure 1 the replacement
    // changes nothing.
    QByteArray text = oxtest::poserFigureCr2();
    text.replace(":1\n", ":" + QByteArray::number(number) + "\n");
    text.replace("test:fig.obj", "test:" + geometry);
    return text;
}

// The order of the blocks carries meaning: figure 2 comes after figure 1 so that its
// conformingTarget BODY:1 names a figure already read, and the second "actor hip:1" block adds
// keys to a bone that exists by then. movieInfo comes last, yet the test reads frame 29 at 29 *
// 200, the time it has at 24 frames a second.
QByteArray sceneText()
{
    return numberedFigure(1, "fig.obj") + R"(figure
	{
	root BODY:1
	weld lArm:1
	chest:1
	inkyChain LeftArm
		{
		off
		name Left Arm Chain
		addLink chest:1
		addLink lArm:1
		goal lArm:1
		linkWeight 1 0.5
		}
	material Skin
		{
		KdColor 1 0.5 0 1
		KsColor 0 0 1 0.5
		NsExponent 40
		reflectionStrength 0.7
		textureMap :Runtime:Textures:test:skin.jpg
		tMax 0.25
		}
	}
)" + numberedFigure(2, "shirt.obj") +
           R"(actor BODY:2
	{
	conformingTarget BODY:1
	}
prop box
	{
	objFileGeom 0 0 :Runtime:Geometries:test:box.obj
	material Wood
		{
		KdColor 0.5 0.25 0 1
		textureMap C:\Poser\Runtime\Textures\test\wood.jpg
		transparencyMap :Runtime:Textures:test:wood.jpg
		tMax 0.5
		}
	channels
		{
		translateX xtran
			{
			keys
				{
				k 0 0
				k 29 1
				}
			}
		}
	}
actor hip:1
	{
	channels
		{
		rotateY yrot
			{
			keys
				{
				k 0 0
				k 29 90
				}
			}
		}
	}
light Light 1
	{
	lightType 1
	channels
		{
		kdRed red
			{
			keys
				{
				k 0 1
				k 29 0
				}
			}
		}
	}
light Light 2
	{
	lightType 0
	}
camera Main Camera
	{
	channels
		{
		focal Focal
			{
			keys
				{
				k 0 55
				k 29 35
				}
			}
		translateZ dollyZ
			{
			keys
				{
				k 0 1
				}
			}
		}
	}
camera TOP_CAMERA
	{
	}
camera SHADOW Light 1
	{
	}
doc
	{
	useCamera Main Camera
	}
movieInfo
	{
	framesPerSec 24
	currentFrame 10
	loopStart 0
	loopEnd 29
	}
)";
}

// Returns void because ASSERT_TRUE can only be used in such a function; a failure ends this
// helper, not the test that called it. QImage::save picks the format from the file extension, so
// the path decides between JPEG and TIFF.
void writeImage(const QString& path)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));
}

// Spreads the content over two folders: m_folder holds the scene, the geometries and the wood
// texture, m_library only the skin texture. A test can thus tell from a file name which folder a
// texture was found in.
class OxPz3SceneTest : public oxpz3test::FigureImporterTest {
protected:
    void SetUp() override
    {
        FigureImporterTest::SetUp();
        // The same geometry under a second file name: the figures' nodes are found as fig_14 and
        // shirt_14, so two figures from one file name could not be told apart this way.
        m_folder.write(QStringLiteral("Runtime/Geometries/test/shirt.obj"), oxtest::poserFigureObj());
        m_folder.write(QStringLiteral("Runtime/Geometries/test/box.obj"), boxObj());
        // The write call supplies the path with an empty file, which writeImage then overwrites
        // with a real image.
        writeImage(m_folder.write(QStringLiteral("Runtime/Textures/test/wood.jpg"), QByteArray()));
        // The skin texture lives in another content folder, known to the content manager.
        writeImage(m_library.write(QStringLiteral("Runtime/Textures/test/skin.jpg"), QByteArray()));
        oxApp->getContentMgr()->setPoserDirectories({m_library.path()});
    }

    // The content manager belongs to the application and outlives the test, so the folder list and
    // the drop options are reset here. GoogleTest runs this even after a failed ASSERT, which
    // keeps a broken drop test from moving the props of the next one.
    void TearDown() override
    {
        oxApp->getContentMgr()->setPoserDirectories({});
        oxApp->getContentMgr()->clearDropOptions();
    }

    // Each call overwrites the same test.pz3, so a test may import several texts in turn. The
    // scene is not cleared here; a test that needs an empty one clears it first.
    unsigned importScene(const QByteArray& text)
    {
        return oxpz3test::importFile(m_importer, m_folder.write(QStringLiteral("Runtime/Scenes/test.pz3"), text));
    }

    // Looks at the first shape only. The result is null for a null node, a node without an object,
    // an unknown name or a material of another class, so callers assert on it before they use it.
    static OxDefaultMaterial* materialOf(OxNode* node, const char* name)
    {
        OxShape* shape = node && node->getObject() ? node->getObject()->getShape(0) : nullptr;
        return shape ? qobject_cast<OxDefaultMaterial*>(shape->findMaterial(QLatin1String(name))) : nullptr;
    }

    OxTestFolder m_library;
};

TEST_F(OxPz3SceneTest, ImportsACompleteScene)
{
    // The log is taken only if the assertion fails, since GoogleTest evaluates the streamed
    // message in that case alone.
    ASSERT_EQ(importScene(sceneText()), OxPZ3Importer::ReadOk) << oxpz3test::takeLog().toStdString();

    // Two figures, the second conformed to the first; one prop.
    ASSERT_EQ(oxScene->getNumSkeletons(), 2);
    auto* figure = qobject_cast<OxSkeleton*>(oxScene->findNode(QStringLiteral("fig_14")));
    auto* shirt = qobject_cast<OxSkeleton*>(oxScene->findNode(QStringLiteral("shirt_14")));
    ASSERT_TRUE(figure && shirt);
    EXPECT_EQ(shirt->getFollowTarget(), figure);
    EXPECT_FALSE(figure->getFollowTarget());
    OxNode* box = oxScene->findNode(QStringLiteral("box"));
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->getNodeParent());
    // Both figures use the same bone names, so the bones must be kept apart by figure number: each
    // head has to hang below the chest of its own skeleton.
    for (OxSkeleton* skeleton : {figure, shirt}) {
        EXPECT_EQ(skeleton->findBone(QStringLiteral("head"))->getNodeParent(), skeleton->findBone(QStringLiteral("chest")));
        EXPECT_EQ(skeleton->findBone(QStringLiteral("hip"))->getNodeParent(), skeleton);
    }

    // Weld and IK chain of the figure block.
    ASSERT_EQ(figure->getNumWelds(), 1);
    // The chains are stored as a data item on the skeleton. The word after inkyChain becomes the
    // chain's name and its "name" line the label; "off" makes it inactive.
    auto* chains = qobject_cast<OxPoserIKChains*>(figure->findDataItem(QStringLiteral("PoserIKChains")));
    ASSERT_TRUE(chains);
    ASSERT_EQ(chains->getNumChains(), 1);
    OxPoserIKChain* chain = chains->getChain(0);
    EXPECT_EQ(chain->getName(), QStringLiteral("LeftArm"));
    EXPECT_EQ(chain->getLabel(), QStringLiteral("Left Arm Chain"));
    EXPECT_FALSE(chain->isActive());
    // Links count from 0 in the order of the addLink lines, chest then lArm, so "linkWeight 1 0.5"
    // sets the weight of lArm.
    ASSERT_EQ(chain->getNumLinks(), 2);
    OxBone* arm = figure->findBone(QStringLiteral("lArm"));
    EXPECT_EQ(chain->getLink(1), arm);
    EXPECT_FLOAT_EQ(chain->getLinkWeight(1), 0.5f);
    EXPECT_EQ(chain->getGoal(), arm);
    EXPECT_TRUE(qobject_cast<OxPoserIKTargetFlag*>(arm->findDataItem(QStringLiteral("PoserIKTarget"))));

    // Materials: Poser's conventions converted, textures found in the content folders.
    OxDefaultMaterial* skin = materialOf(figure->findBone(QStringLiteral("head")), "Skin");
    ASSERT_TRUE(skin);
    // Colour parts are cut, not rounded: 0.5 * 255 = 127.5 gives 127.
    EXPECT_EQ(skin->getDiffuseColor(), QColor(255, 127, 0));
    EXPECT_EQ(skin->getSpecularColor(), QColor(0, 0, 255));
    // The fourth number of KsColor, 0.5, arrives as the specular strength instead of as part of
    // the colour.
    EXPECT_FLOAT_EQ(skin->getSpecularStrength(), 0.5f);
    EXPECT_FLOAT_EQ(skin->getGlossinessStrength(), 0.8f);
    EXPECT_FLOAT_EQ(skin->getReflectionStrength(), 0.0f) << "no reflection map yet";
    // tMax is a transparency, so 0.25 becomes an opacity of 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(skin->getBaseOpacity(), 0.75f);
    ASSERT_TRUE(skin->getColorMap());
    EXPECT_EQ(skin->getColorMap()->getFilename(), m_library.path() + QStringLiteral("/Runtime/Textures/test/skin.jpg"));
    OxDefaultMaterial* wood = materialOf(box, "Wood");
    ASSERT_TRUE(wood);
    ASSERT_TRUE(wood->getColorMap());
    // The scene names this file by a Windows path under C:\Poser; it is found by the part from
    // Runtime onwards, below the test's own folder.
    EXPECT_EQ(wood->getColorMap()->getFilename(), m_folder.path() + QStringLiteral("/Runtime/Textures/test/wood.jpg"));
    // The two maps are written differently, one with backslashes and a drive, one with colons, but
    // must end up as the same texture object, hence the comparison of pointers.
    EXPECT_EQ(wood->getOpacityMap(), wood->getColorMap()) << "one texture per image name";
    EXPECT_FLOAT_EQ(wood->getBaseOpacity(), 1.0f) << "an opacity map makes the base opacity 1";

    // Lights: the first became a spot light of the same name.
    ASSERT_EQ(oxScene->getNumLights(), 2);
    // lightType 1 gives the spot light and lightType 0 must not, which is why the second light is
    // checked by its class as well.
    auto* spot = qobject_cast<OxSpotLight*>(oxScene->findNode(QStringLiteral("Light 1")));
    ASSERT_TRUE(spot);
    OxNode* second = oxScene->findNode(QStringLiteral("Light 2"));
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->inherits("OxSpotLight"));

    // Cameras: Poser's orthographic and shadow cameras are left out; focal lengths converted.
    ASSERT_EQ(oxScene->getNumCameras(), 1);
    auto* camera = qobject_cast<OxBasicCamera*>(oxScene->findCamera(QStringLiteral("Main Camera")));
    ASSERT_TRUE(camera);
    OxFloatProperty* focal = camera->getFocalLengthChannel();
    ASSERT_EQ(focal->getNumKeys(), 2);
    // Both keys are scaled by the same factor of about 1.4626: 55 becomes 80.443 and 35 becomes
    // 51.191.
    EXPECT_NEAR(focal->getKeyValue(0), 80.443f, 0.001f);
    EXPECT_NEAR(focal->getKeyValue(1), 51.191f, 0.001f);
    // Poser's dolly puts the camera 277.98 cm behind its own distance.
    EXPECT_NEAR(camera->getFocalDistance(), 243.84f + 277.98f, 0.01f) << "the length of the camera's position";

    // Keys over 30 frames on a figure, a prop and a light.
    EXPECT_FLOAT_EQ(figure->findBone(QStringLiteral("hip"))->getYRotControl()->getValue(29 * 200), 90.0f);
    // One Poser unit is 243.84 cm, so the key value 1 at frame 29 moves the prop by that much.
    EXPECT_FLOAT_EQ(box->getXPosControl()->getValue(29 * 200), 243.84f);
    EXPECT_EQ(spot->getDiffuseColorControl()->getColorValue(0).red(), 255);
    EXPECT_EQ(spot->getDiffuseColorControl()->getColorValue(29 * 200).red(), 0);

    // Movie information: 24 frames a second, frames 0 to 29, current frame 10.
    EXPECT_EQ(oxScene->getTimeStep(), 200);
    // At 24 frames a second a frame lasts 200 ticks, so frame 10 is at 10 * 200 = 2000.
    EXPECT_EQ(oxScene->getTime(), 2000);
    // The end of a range is the time of its last frame, 29 * 200 = 5800, not the time after it.
    EXPECT_EQ(oxScene->getAnimRange(), OxTimeRange(0, 29 * 200));
    EXPECT_EQ(oxScene->getPlayRange(), OxTimeRange(0, 29 * 200));
}

// The actor block follows the figure and names one bone, so its material must replace the one on
// that bone alone; the shared material must not be recoloured in place.
TEST_F(OxPz3SceneTest, AFigureBoneMaterialBlockReplacesTheMaterialOnEveryShapeOfTheBone)
{
    const QByteArray text = numberedFigure(1, "fig.obj") + "actor head:1\n{\nmaterial Skin\n{\nKdColor 0 1 0 1\n}\n}\n";
    ASSERT_EQ(importScene(text), OxPZ3Importer::ReadOk);
    OxSkeleton* figure = oxScene->getSkeleton(0);
    OxDefaultMaterial* head = materialOf(figure->findBone(QStringLiteral("head")), "Skin");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->getDiffuseColor(), QColor(0, 255, 0));
    // The other bones keep the shared material of the figure.
    EXPECT_NE(materialOf(figure->findBone(QStringLiteral("lArm")), "Skin"), head);
}

TEST_F(OxPz3SceneTest, MovieAndMaterialEdgeCases)
{
    struct Case {
        const char* block;
        int timeStep;
        OxTimeRange range;
        float glossiness;
        float opacity;
    };
    // At 160 ticks a frame, a loop from 5 to 5 would be empty and is widened by one frame: 5 * 160
    // = 800 to 6 * 160 = 960. A rate of 0 leaves the step at 160, and the play range stays at 0 to
    // 0 despite loopEnd 3.
    const Case cases[] = {
        // The current frame is a time of the step in force when it is read.
        {"movieInfo\n{\nframesPerSec 30\nloopStart 5\nloopEnd 5\n}\n", 160, {800, 960}, 0.5f, 1.0f},
        {"movieInfo\n{\nframesPerSec 0\nloopEnd 3\n}\n", 160, {0, 0}, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        oxScene->clear();
        // The step and both ranges are set by hand so that every case starts from 30 frames a
        // second and an empty range, whatever the case before it left behind.
        oxScene->setTimeStep(160);
        oxScene->setAnimRange(OxTimeRange(0, 0));
        oxScene->setPlayRange(OxTimeRange(0, 0));
        ASSERT_EQ(importScene(c.block), OxPZ3Importer::ReadOk) << c.block;
        EXPECT_EQ(oxScene->getTimeStep(), c.timeStep) << c.block;
        EXPECT_EQ(oxScene->getPlayRange(), c.range) << c.block;
    }

    struct MaterialCase {
        const char* line;
        float glossiness;
        float opacity;
    };
    // Values out of range are ignored: an exponent of 250 leaves the glossiness at 0.5 and a tMax
    // of -1 leaves the opacity at 1. The last case shows that a valid tMax still works, 1 - 0.25 =
    // 0.75.
    const MaterialCase materials[] = {{"NsExponent 250", 0.5f, 1.0f}, {"tMax -1", 0.5f, 1.0f}, {"tMax 0.25", 0.5f, 0.75f}};
    for (const MaterialCase& c : materials) {
        oxScene->clear();
        const QByteArray text =
            "prop box\n{\nobjFileGeom 0 0 :Runtime:Geometries:test:box.obj\nmaterial Wood\n{\n" + QByteArray(c.line) + "\n}\n}\n";
        ASSERT_EQ(importScene(text), OxPZ3Importer::ReadOk) << c.line;
        OxDefaultMaterial* wood = materialOf(oxScene->findNode(QStringLiteral("box")), "Wood");
        ASSERT_TRUE(wood) << c.line;
        EXPECT_FLOAT_EQ(wood->getGlossinessStrength(), c.glossiness) << c.line;
        EXPECT_FLOAT_EQ(wood->getBaseOpacity(), c.opacity) << c.line;
    }
}

// A missing operand of lightType, weld, material or conformingTarget ends the import with
// ReadFailed. For inkyChain, loopEnd and useCamera, and for files that can't be found, the
// importer only logs a message and still returns ReadOk.
TEST_F(OxPz3SceneTest, MissingOperandsAreReported)
{
    struct Case {
        const char* text;
        unsigned code;
        const char* message;
    };
    const Case cases[] = {
        {"light L\n{\nlightType\n}\n", OxPZ3Importer::ReadFailed, "No light type identifier was specified on line 3"},
        {"figure\n{\nweld\n}\n", OxPZ3Importer::ReadFailed, "No group name was specified for weld on line 3"},
        {"figure\n{\ninkyChain\n}\n", OxPZ3Importer::ReadOk, "No name was specified for inkyChain on line 3"},
        {"prop p\n{\nmaterial\n}\n", OxPZ3Importer::ReadFailed, "No material name was specified on line 3"},
        {"prop p\n{\nconformingTarget\n}\n", OxPZ3Importer::ReadFailed, "No conforming target was specified"},
        {"movieInfo\n{\nloopEnd\n}\n", OxPZ3Importer::ReadOk, "Warning: No value specified on line 3"},
        {"doc\n{\nuseCamera\n}\n", OxPZ3Importer::ReadOk, "Warning: No active camera specified"},
        {"prop p\n{\nmaterial none\n{\nKdColor 1 1\n}\n}\n", OxPZ3Importer::ReadOk, ""},
        {"readScript :Runtime:Poses:gone.pz2\n", OxPZ3Importer::ReadOk, "Could not find file :Runtime:Poses:gone.pz2"},
        {"figureResFile :Runtime:Geometries:gone.obj\nfigure\n{\n}\n", OxPZ3Importer::ReadOk,
         ": Geometry file :Runtime:Geometries:gone.obj for figure"},
    };
    for (const Case& c : cases) {
        oxScene->clear();
        // Takes the log before the import, so that a message from the case before can't satisfy
        // this one.
        oxpz3test::takeLog();
        EXPECT_EQ(importScene(c.text), c.code) << c.text;
        EXPECT_TRUE(oxpz3test::takeLog().contains(QLatin1String(c.message))) << c.text;
    }
}

TEST_F(OxPz3SceneTest, DroppedPropsLandOnTheGround)
{
    const QByteArray text = "prop box\n{\nobjFileGeom 0 0 :Runtime:Geometries:test:box.obj\n}\n";
    // A drop height of 0.00005 counts as the ground. The lowest vertex of the box has y = 0 in its
    // file, so the bottom of its bounds shows where the prop was put.
    oxApp->getContentMgr()->setDropOptions(OxContentMgr::DropAtPoint, nullptr, OxVec3(10.0f, 0.00005f, 0.0f));
    ASSERT_EQ(importScene(text), OxPZ3Importer::ReadOk);
    OxNode* box = oxScene->findNode(QStringLiteral("box"));
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->getWSBoundingBox().getMin().y, 0.0f, 0.001f);

    oxScene->clear();
    // A drop point clearly above the ground keeps its height: the prop's position must be at y =
    // 1.
    oxApp->getContentMgr()->setDropOptions(OxContentMgr::DropAtPoint, nullptr, OxVec3(10.0f, 1.0f, 0.0f));
    ASSERT_EQ(importScene(text), OxPZ3Importer::ReadOk);
    EXPECT_NEAR(oxScene->findNode(QStringLiteral("box"))->getWSPos().y, 1.0f, 0.001f);
}

// A silent PCM WAV file: 8000 bytes a second.
QByteArray waveFile(int seconds)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // WAV numbers are little-endian, while QDataStream writes big-endian by default. The tags go
    // through writeRawData because the stream operator for strings would put a length before them.
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 dataSize = quint32(8000 * seconds);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file, so it is the other 36 bytes of the
    // 44-byte header plus the samples: 24036 for three seconds.
    out << quint32(36 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    // Format block of 16 bytes: PCM, one channel, 8000 samples and 8000 bytes a second, one byte
    // per sample frame, 8 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1) << quint16(8);
    out.writeRawData("data", 4);
    out << dataSize;
    // Samples of 8 bits are unsigned in a WAV file, so silence is the middle value 128, not 0.
    return bytes + QByteArray(int(dataSize), char(128));
}

TEST_F(OxPz3SceneTest, ASoundFileSetsTheSceneSoundAndTheLastFrame)
{
    m_folder.write(QStringLiteral("Runtime/Sounds/three.wav"), waveFile(3));
    // Damaged sound files leave the scene silent.
    QByteArray huge = waveFile(1);
    // Bytes 40 to 43 hold the size of the data. They now claim 0x7fffffff bytes, while only 8000
    // follow.
    huge.replace(40, 4, "\xff\xff\xff\x7f");
    m_folder.write(QStringLiteral("Runtime/Sounds/huge.wav"), huge);
    m_folder.write(QStringLiteral("Runtime/Sounds/text.wav"), "not a sound");
    // The file gone.wav is never written. These cases run before the good sound is imported,
    // because the scene is not cleared in between and would otherwise already have a sound.
    for (const char* bad : {"huge", "text", "gone"}) {
        const QByteArray line = QByteArray("movieInfo\n{\nsoundFile :Runtime:Sounds:") + bad + ".wav\n}\n";
        ASSERT_EQ(importScene(line), OxPZ3Importer::ReadOk) << bad;
        EXPECT_FALSE(oxScene->getAudio()) << bad;
    }

    const QByteArray text = "movieInfo\n{\nframesPerSec 30\nloopStart 2\nloopEnd 10\nsoundFile :Runtime:Sounds:three.wav\n}\n";
    ASSERT_EQ(importScene(text), OxPZ3Importer::ReadOk);
    auto* clip = qobject_cast<OxAudioClip*>(oxScene->getAudio());
    ASSERT_TRUE(clip);
    // Three seconds are 90 frames of 160 ticks, 14400 in all. loopStart still counts, so the play
    // range below starts at frame 2.
    EXPECT_EQ(clip->getLength(), 14400);
    EXPECT_EQ(oxScene->getPlayRange(), OxTimeRange(2 * 160, 90 * 160)) << "the sound's length wins over loopEnd";

    // A scene that has a sound keeps it when the user says so.
    oxScene->setAnimRange(OxTimeRange(0, 160));
    oxScene->setPlayRange(OxTimeRange(0, 160));
    // The answer has to be queued before the import, which asks its question while it reads the
    // soundFile line.
    OxQuestions::queueChoice(0);
    const QByteArray other = "movieInfo\n{\nsoundFile :Runtime:Sounds:three.wav\n}\n";
    ASSERT_EQ(importScene(other), OxPZ3Importer::ReadOk);
    EXPECT_EQ(oxScene->getAudio(), clip);
    // No answer left over proves that the question was really asked, and not that the sound was
    // kept silently.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
}

TEST_F(OxPz3SceneTest, TexturesAreFoundByTheirPathAndPosersSubstitutes)
{
    writeImage(m_folder.write(QStringLiteral("Runtime/Textures/other/wood.jpg"), QByteArray()));
    // The scene asks for grain.pict, which does not exist; this .tif beside it has to be taken
    // instead. Its path "test:grain.pict" also lacks the Runtime:Textures part, so it must be
    // looked up below that folder.
    writeImage(m_folder.write(QStringLiteral("Runtime/Textures/test/grain.tif"), QByteArray()));
    const QByteArray text = "prop box\n{\nobjFileGeom 0 0 :Runtime:Geometries:test:box.obj\nmaterial Wood\n{\n"
                            "textureMap :Runtime:Textures:test:wood.jpg\n"
                            "reflectionMap :Runtime:Textures:other:wood.jpg\n"
                            "bumpMap :Runtime:Textures:test:wood.bum\n"
                            "transparencyMap test:grain.pict\n}\n}\n";
    ASSERT_EQ(importScene(text), OxPZ3Importer::ReadOk);
    OxDefaultMaterial* wood = materialOf(oxScene->findNode(QStringLiteral("box")), "Wood");
    // All four maps are checked first, because the lines below use them without a test for null.
    ASSERT_TRUE(wood && wood->getColorMap() && wood->getReflectionMap() && wood->getBumpMap() && wood->getOpacityMap());
    const QString textures = m_folder.path() + QStringLiteral("/Runtime/Textures/");
    EXPECT_EQ(wood->getColorMap()->getFilename(), textures + QStringLiteral("test/wood.jpg"));
    EXPECT_EQ(wood->getReflectionMap()->getFilename(), textures + QStringLiteral("other/wood.jpg"))
        << "an image of the same name in another folder is another texture";
    EXPECT_EQ(wood->getBumpMap(), wood->getColorMap()) << "a .bum map is read from the .jpg beside it";
    EXPECT_EQ(wood->getOpacityMap()->getFilename(), textures + QStringLiteral("test/grain.tif"));
}

} // namespace

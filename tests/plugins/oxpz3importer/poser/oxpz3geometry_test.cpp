/*
 * Checks how geometry that a Poser file names or embeds becomes shapes on props and figure bones,
 * and what is kept when the geometry is missing. The tests write Poser text, and where needed OBJ
 * files, into a content folder, import it through readFile and then look at the nodes in the
 * global scene. Since the scene, the undo stack and the log are shared between tests, SetUp
 * empties them first. Messages are judged by taking the log right after the read they belong to.
 */
#include "oxpz3importer.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxenumproperty.h"
#include "oxgeomsourcefiledata.h"
#include "oxmaterial.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxpz3testfiles.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The numbers are used by the tests: four vertices give the shape name ball_4, and the third
// vertex has x = 1, which the import scales to 243.84.
const QByteArray kBallObj = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nusemtl Red\nf 1 2 3 4\n";

class OxPz3GeometryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        oxUndoStack->clear();
        oxpz3test::takeLog();
        m_folder.write(QStringLiteral("Runtime/Geometries/props/ball.obj"), kBallObj);
    }

    unsigned readFile(const char* name, const QByteArray& text)
    {
        m_path = m_folder.write(QString::fromLatin1(name), text);
        return oxpz3test::importFile(m_importer, m_path);
    }

    OxNode* node(const char* name) const { return oxScene->findNode(QString::fromLatin1(name)); }
    // Null for a missing node, a node without an object, or a shape that is no polygon shape, so
    // the result of node() can be passed in unchecked.
    static OxPolyShape* shapeOf(OxNode* n, int index = 0)
    {
        return n && n->getObject() ? qobject_cast<OxPolyShape*>(n->getObject()->getShape(index)) : nullptr;
    }

    OxTestFolder m_folder;
    OxPZ3Importer m_importer;
    QString m_path;
};

TEST_F(OxPz3GeometryTest, PropsNamingOneFileShareOneReadAndItsMap)
{
    // The second prop writes the same file with backslashes, without a leading separator and
    // without the .obj suffix; both spellings have to lead to one file.
    ASSERT_EQ(readFile("Runtime/Props/two.pp2", "prop a\n{\nobjFileGeom 0 0 :Runtime:Geometries:props:ball.obj\n}\n"
                                                "prop b\n{\nobjFileGeom 0 0 Runtime\\Geometries\\props\\ball\n}\n"),
              0u);
    OxPolyShape* a = shapeOf(node("a"));
    OxPolyShape* b = shapeOf(node("b"));
    ASSERT_TRUE(a && b);
    // The same pointer, not an equal mesh: the file was read once and its mesh is shared. A change
    // to this mesh through one prop would therefore show on the other.
    EXPECT_EQ(a->getPolyMesh(), b->getPolyMesh());
    // The file's base name and its number of vertices make up the name, for the shape and for its
    // object.
    EXPECT_EQ(a->getName(), QStringLiteral("ball_4"));
    EXPECT_EQ(node("a")->getObject()->getName(), QStringLiteral("ball_4"));
    EXPECT_NE(a->findMaterial(QStringLiteral("Red")), nullptr);
    // Each prop is its own item, with its own materials.
    EXPECT_NE(a->findMaterial(QStringLiteral("Red")), b->findMaterial(QStringLiteral("Red")));
    // Poser units become centimetres.
    EXPECT_FLOAT_EQ(a->getPolyMesh()->getVertex(2).x, 243.84f);
    auto* data = qobject_cast<OxGeomSourceFileData*>(a->findDataItem(QStringLiteral("GeomSourceFileData")));
    ASSERT_TRUE(data);
    // The full path of the file that was found is recorded, not the spelling used in the Poser
    // file.
    EXPECT_EQ(data->getPath(), m_folder.path() + QStringLiteral("/Runtime/Geometries/props/ball.obj"));
    // The read also leaves a file in the application's data folder, under the geometry's base
    // name, and not in the content folder.
    EXPECT_TRUE(QFileInfo::exists(oxApp->getDataFolderPath() + QStringLiteral("/ball/ball.kym")));
}

TEST_F(OxPz3GeometryTest, EmbeddedGeometryEndsAtItsBrace)
{
    // The error's line number counts the embedded lines.
    ASSERT_EQ(readFile("Runtime/Props/e.pp2", "prop e\n{\ngeomCustom\n{\nnumbVerts 3\nv 0 0 0\nv 1 0 0\nv 0 1 0\n"
                                              "f 1 2 3\n}\nname Embedded\ncastsShadow\n}\n"),
              OxPZ3Importer::ReadFailed);
    EXPECT_TRUE(oxpz3test::takeLog().contains(QStringLiteral("on line 12 in ")));
    // The geometry and the name had been read before the error, so the prop has to be taken back
    // out.
    EXPECT_FALSE(node("e")) << "a failed read leaves nothing";
    // The same text without the castsShadow line, which shows that the reader finds its way back
    // to the prop section after the embedded block.
    ASSERT_EQ(readFile("Runtime/Props/e.pp2", "prop e\n{\ngeomCustom\n{\nnumbVerts 3\nv 0 0 0\nv 1 0 0\nv 0 1 0\n"
                                              "f 1 2 3\n}\nname Embedded\n}\n"),
              OxPZ3Importer::ReadOk);
    OxPolyShape* shape = shapeOf(node("e"));
    ASSERT_TRUE(shape);
    // Embedded geometry has no file name, so the prop's name takes its place, followed by the
    // three vertices. The label from the name line does not enter into it.
    EXPECT_EQ(shape->getName(), QStringLiteral("e_3"));
    EXPECT_EQ(node("e")->getLabel(), QStringLiteral("Embedded"));
}

TEST_F(OxPz3GeometryTest, GroupShapesNeedTheFigureGeometryAndAKnownGroup)
{
    // The geometry file is there, so what the two actors lack comes from the order of the lines
    // and from the group name alone.
    m_folder.write(QStringLiteral("Runtime/Geometries/test/fig.obj"), oxtest::poserFigureObj());
    // The actor "early" asks for its group before figureResFile has named a file; "hip" asks after
    // it, but for a group called "nothing".
    ASSERT_EQ(readFile("Runtime/Libraries/Character/G.cr2", "actor early:1\n{\ngeomHandlerGeom 13 hip\n}\n"
                                                            "figureResFile :Runtime:Geometries:test:fig.obj\n"
                                                            "actor hip:1\n{\ngeomHandlerGeom 13 nothing\n}\n"),
              0u);
    OxSkeleton* figure = oxScene->getSkeleton(0);
    OxBone* early = figure->findBone(QStringLiteral("early"));
    EXPECT_FALSE(early->getObject()->getNumShapes()) << "before any figure geometry the line is ignored";
    // An unknown group still gives a shape, labelled with the group's name but without a mesh.
    // Code that goes through a figure's shapes has to allow for a null mesh.
    OxPolyShape* empty = shapeOf(figure->findBone(QStringLiteral("hip")));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getLabel(), QStringLiteral("nothing"));
    EXPECT_FALSE(empty->getPolyMesh());
}

TEST_F(OxPz3GeometryTest, AlternateGeometryBecomesTheCurrentShape)
{
    ASSERT_EQ(readFile("Runtime/Props/alt.pp2",
                       "prop box\n{\nobjFileGeom 0 0 :Runtime:Geometries:props:ball.obj\n"
                       "alternateGeom one\n{\nname Round\nobjFile 1 :Runtime:Geometries:props:ball.obj\n}\n"
                       "hidden 1\n}\n"),
              0u);
    OxObject* object = node("box")->getObject();
    // Shape 0 comes from objFileGeom and shape 1 from the alternateGeom block, labelled by the
    // name line in that block.
    ASSERT_EQ(object->getNumShapes(), 2);
    EXPECT_EQ(object->getShape(1)->getLabel(), QStringLiteral("Round"));
    EXPECT_EQ(object->getCurrentShape(), object->getShape(1));
    EXPECT_TRUE(node("box")->isHidden()) << "the section goes on after the block";
}

TEST_F(OxPz3GeometryTest, DeformersOnlyRecordTheirGeometryFile)
{
    ASSERT_EQ(
        readFile("Runtime/Props/d.pp2", "magnetDeformerProp mag\n{\nobjFileGeom 0 0 :Runtime:Geometries:props:ball.obj\n}\n"),
        0u);
    OxNode* magnet = node("mag");
    ASSERT_TRUE(magnet);
    EXPECT_TRUE(magnet->inherits("OxWarpen"));
    EXPECT_TRUE(magnet->findDataItem(QStringLiteral("GeomSourceFileData")));
    // Holds whether the deformer has no object at all or an object without shapes.
    EXPECT_FALSE(magnet->getObject() && magnet->getObject()->getNumShapes());
}

// Two morph targets, one with a delta and one with an empty block, and a dial that needs no
// geometry. The 4 of numbDeltas equals the number of vertices in kBallObj, which later stands in
// as the chair's geometry.
const QByteArray kChairWithMorphs = R"(prop Chair
{
objFileGeom 0 0 :Runtime:Geometries:chair.obj
channels
{
targetGeom Tall
{
numbDeltas 4
deltas
{
d 2 0 0.1 0
}
}
targetGeom Wide
{
}
valueParm Dial
{
keys
{
k 4 0.25
}
}
}
}
)";

TEST_F(OxPz3GeometryTest, AMissingGeometryFileIsNamedAndWhatNeedsNoGeometryIsKept)
{
    // A missing geometry file does not fail the read; it only costs what depends on the vertices.
    ASSERT_EQ(readFile("Runtime/Props/chair.pp2", kChairWithMorphs), OxPZ3Importer::ReadOk);
    // Named in the read's one warning, after the file it was read from.
    const QString log = oxpz3test::takeLog();
    EXPECT_EQ(log.count(QStringLiteral("Warning: ")), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("chair.pp2: Geometry file :Runtime:Geometries:chair.obj for prop "
                                            "'Chair' was not found; 2 morph targets were left out.")))
        << log.toStdString();
    ASSERT_TRUE(node("Chair"));
    EXPECT_TRUE(node("Chair")->findProperty(QStringLiteral("Dial")));
    EXPECT_FALSE(shapeOf(node("Chair")));

    // Without this the Chair of the first read would still be in the scene, and node() could
    // return it instead of the new one.
    oxScene->clear();
    m_folder.write(QStringLiteral("Runtime/Geometries/chair.obj"), kBallObj);
    // The same importer reads the same text again, so a file missed in one read has to be looked
    // for afresh in the next.
    ASSERT_EQ(readFile("Runtime/Props/chair.pp2", kChairWithMorphs), OxPZ3Importer::ReadOk);
    EXPECT_FALSE(oxpz3test::takeLog().contains(QStringLiteral("was not found")));
    OxObject* object = node("Chair")->getObject();
    ASSERT_TRUE(object);
    // Both targets become modifiers, also Wide, whose block is empty.
    EXPECT_TRUE(object->findModifier(QStringLiteral("Tall")));
    EXPECT_TRUE(object->findModifier(QStringLiteral("Wide")));
}

TEST_F(OxPz3GeometryTest, AMissingFigureGeometryKeepsTheFigureAndItsChannels)
{
    QByteArray figure = oxtest::poserFigureCr2();
    figure.chop(2); // the closing brace of the file
    // Adds a second section for the head inside the file's outer braces. The last four closing
    // braces end the dial, the channels, the actor and, in place of the one cut off, the file.
    figure += "actor head:1\n{\nchannels\n{\ntargetGeom Smile\n{\n}\nvalueParm Dial\n{\n}\n}\n}\n}\n";
    ASSERT_EQ(readFile("Runtime/Libraries/Character/F.cr2", figure), OxPZ3Importer::ReadOk);
    const QString log = oxpz3test::takeLog();
    // The figure goes by the base name of its file here, so F.cr2 gives 'F'.
    EXPECT_TRUE(log.contains(QStringLiteral("F.cr2: Geometry file :Runtime:Geometries:test:fig.obj for "
                                            "figure 'F' was not found")))
        << log.toStdString();
    OxSkeleton* skeleton = oxScene->getSkeleton(0);
    ASSERT_TRUE(skeleton);
    OxBone* head = skeleton->findBone(QStringLiteral("head"));
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->findProperty(QStringLiteral("Dial")));
    // Actors keep an object of their own, so their morph targets stay, ready for the geometry.
    EXPECT_TRUE(head->getObject()->findModifier(QStringLiteral("Smile")));
}

TEST_F(OxPz3GeometryTest, AFigureGeometryFileNamedTwiceInAnotherCaseIsMissedOnce)
{
    // The figure "Box" names its file "box.obj" at the top and again before its figure section.
    QByteArray figure = oxtest::poserFigureCr2().replace("test:fig.obj", "box.obj");
    figure.chop(2);
    // The name differs from the first one only in the capital B, and the last brace closes the
    // file again.
    figure += "figureResFile :Runtime:Geometries:Box.obj\nfigure\n{\nname Box\n}\n}\n";
    ASSERT_EQ(readFile("Runtime/Libraries/Character/Box.cr2", figure), OxPZ3Importer::ReadOk);
    const QString log = oxpz3test::takeLog();
    // Spellings that differ only in case count as one missing file, so the second line adds no
    // message of its own.
    EXPECT_EQ(log.count(QStringLiteral("was not found")), 1) << log.toStdString();
    // The message keeps the spelling of the first line that named the file.
    EXPECT_TRUE(log.contains(QStringLiteral("Geometry file :Runtime:Geometries:box.obj for figure 'Box' was not found")))
        << log.toStdString();
}

} // namespace

// Files a Poser file names that are not in any content folder: the user is
// asked to locate them, and the folders so learned serve the rest of the read.
#include "oxpz3importer.h"

#include "oxapp.h"
#include "oxdefaultmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpz3testfiles.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxtexture.h"
#include "oxundostack.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Imports a small prop whose files are partly missing and plays the user's answers from a queue.
class OxPz3LocateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The question is asked only with a main window.
        oxApp->createInterface();
        // If this fails, the test body is not run, but TearDown still is.
        ASSERT_TRUE(oxApp->getInterface());
        OxQuestions::setUnattended(true);
        OxQuestions::reset();
        oxScene->clear();
        oxUndoStack->clear();
        m_folder.write(QStringLiteral("Runtime/Geometries/test/box.obj"), "v 0 0 0\nv 1 0 0\nv 1 1 0\nusemtl Wood\nf 1 2 3\n");
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::green);
        // The inner write creates an empty file and gives its path; save then fills that file with
        // a real image.
        image.save(m_elsewhere.write(QStringLiteral("moss.jpg"), QByteArray()));
        image.save(m_elsewhere.write(QStringLiteral("bark.jpg"), QByteArray()));
    }

    void TearDown() override
    {
        // Answers left over mean that the importer asked fewer questions than the test had planned
        // for.
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
        OxQuestions::reset();
        oxApp->destroyInterface();
    }

    // The material lines go inside the block of material Wood, the one that the box geometry uses.
    // A geometry name other than box.obj makes the prop point to a file absent from the content
    // folder.
    unsigned importProp(const QByteArray& materialLines, const char* geometry = "box.obj")
    {
        const QByteArray text = "prop box\n{\nobjFileGeom 0 0 :Runtime:Geometries:test:" + QByteArray(geometry) +
                                "\nmaterial Wood\n{\n" + materialLines + "}\n}\n";
        return oxpz3test::importFile(m_importer, m_folder.write(QStringLiteral("Runtime/Props/box.pp2"), text));
    }

    // Null when the box, its shape or the material is missing, so tests assert it before reading
    // maps.
    OxDefaultMaterial* wood() const
    {
        OxNode* box = oxScene->findNode(QStringLiteral("box"));
        OxShape* shape = box && box->getObject() ? box->getObject()->getShape(0) : nullptr;
        return shape ? qobject_cast<OxDefaultMaterial*>(shape->findMaterial(QStringLiteral("Wood"))) : nullptr;
    }

    OxTestFolder m_folder;
    // Lies outside the content folder, so its files are found only after the user has pointed to
    // them.
    OxTestFolder m_elsewhere;
    OxPZ3Importer m_importer;
};

TEST_F(OxPz3LocateTest, ALocatedTextureTeachesItsFolderToTheRestOfTheRead)
{
    // Choice 0 is to locate the file, and the file queued next answers the chooser that follows.
    OxQuestions::queueChoice(0);
    OxQuestions::queueFile(m_elsewhere.path() + QStringLiteral("/moss.jpg"));
    ASSERT_EQ(importProp("textureMap :Runtime:Textures:gone:moss.jpg\nbumpMap :Runtime:Textures:gone:bark.jpg\n"),
              OxPZ3Importer::ReadOk);
    ASSERT_TRUE(wood());
    ASSERT_TRUE(wood()->getColorMap());
    EXPECT_EQ(wood()->getColorMap()->getFilename(), m_elsewhere.path() + QStringLiteral("/moss.jpg"));
    ASSERT_TRUE(wood()->getBumpMap()) << "found in the located folder without asking";
    EXPECT_EQ(wood()->getBumpMap()->getFilename(), m_elsewhere.path() + QStringLiteral("/bark.jpg"));
    const QStringList asked = OxQuestions::askedQuestions();
    // Both entries belong to moss.jpg: the question and the file chooser. A third would mean that
    // bark.jpg was asked for as well.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked.at(0).startsWith(
        QStringLiteral("Unable to locate file: Cannot find a file for \"/Runtime/Textures/gone/moss.jpg\"")))
        << asked.at(0).toStdString();
}

TEST_F(OxPz3LocateTest, StopAskingHoldsForOneRead)
{
    // Choice 2 silences the rest of this read, so b.jpg is left out without a question.
    OxQuestions::queueChoice(2);
    ASSERT_EQ(importProp("textureMap :Runtime:Textures:gone:a.jpg\nbumpMap :Runtime:Textures:gone:b.jpg\n"),
              OxPZ3Importer::ReadOk);
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 1);
    ASSERT_TRUE(wood());
    EXPECT_FALSE(wood()->getColorMap());

    // The next read asks again; skipping leaves the map out.
    OxQuestions::reset();
    // Removes the first box, so that wood() finds the one from the second read.
    oxScene->clear();
    // Choice 1 skips just this file, and the read still ends in ReadOk.
    OxQuestions::queueChoice(1);
    ASSERT_EQ(importProp("textureMap :Runtime:Textures:gone:a.jpg\n"), OxPZ3Importer::ReadOk);
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 1);
    ASSERT_TRUE(wood());
    EXPECT_FALSE(wood()->getColorMap());
}

// Geometry goes through the same two questions as a texture, and the located file gives the prop
// its shape.
TEST_F(OxPz3LocateTest, AMissingGeometryFileCanBeLocated)
{
    m_elsewhere.write(QStringLiteral("lost.obj"), "v 0 0 0\nv 1 0 0\nv 1 1 0\nusemtl Wood\nf 1 2 3\n");
    OxQuestions::queueChoice(0);
    OxQuestions::queueFile(m_elsewhere.path() + QStringLiteral("/lost.obj"));
    ASSERT_EQ(importProp("", "lost.obj"), OxPZ3Importer::ReadOk);
    OxNode* box = oxScene->findNode(QStringLiteral("box"));
    ASSERT_TRUE(box && box->getObject());
    EXPECT_EQ(box->getObject()->getNumShapes(), 1);
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 2) << "asked once for one file";
}

} // namespace

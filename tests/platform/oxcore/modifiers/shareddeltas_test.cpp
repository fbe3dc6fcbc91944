// Morphs may share one deltas object: an edit shows in every morph that uses
// it, the scene file stores it once and shares it again, and a morph that
// goes leaves the others their deltas.
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxscenefileformat.h"
#include "oxscenefileseal.h"

#include "oxtestvec3.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Two props of three vertices, each with a morph at full strength; the two
// morphs share their deltas.
class SharedDeltas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Made for three vertices, like the meshes below. Its one entry, at index 0, moves vertex
        // 1 by 2 along Z.
        m_deltas = new OxMorphDeltas(QStringLiteral("Dent"), 3);
        m_deltas->addDelta(1, OxVec3(0, 0, 2));
        for (int i = 0; i < 2; ++i) {
            auto* mesh = new OxPolyMesh;
            for (int v = 0; v < 3; ++v)
                mesh->addVertex(OxVec3(float(v), float(i), 0));
            auto* shape = new OxPolyShape;
            shape->setPolyMesh(mesh);
            auto* object = new OxObject;
            object->addShape(shape);
            m_nodes[i] = new OxNode(QStringLiteral("prop%1").arg(i));
            m_nodes[i]->setObject(object);
            // Both morphs get the same object, and each holds a reference to it.
            m_morphs[i] = new OxMorph(m_deltas);
            m_morphs[i]->setName(QStringLiteral("Dent"));
            // At strength 1 a delta is added whole: vertex 1 of prop1 goes from (1, 1, 0) to (1,
            // 1, 2).
            m_morphs[i]->getValueChannel()->setValue(1.0f);
            object->addModifier(m_morphs[i]);
            m_scene.addNode(m_nodes[i]);
        }
    }

    static OxVec3 evaluated(const OxNode* node, int vertex)
    {
        std::unique_ptr<OxVertexMesh> mesh(OxGeomEvaluator::evaluate(*node, 0));
        return mesh->getVertex(vertex);
    }

    OxScene m_scene;
    OxMorphDeltas* m_deltas = nullptr;
    OxNode* m_nodes[2] = {};
    OxMorph* m_morphs[2] = {};
};

TEST_F(SharedDeltas, anEditShowsInBothMorphsAndBothAnnounceIt)
{
    // One reference per morph; creating the deltas does not count as one.
    EXPECT_EQ(m_deltas->getRefCount(), 2);
    QSignalSpy first(m_morphs[0], &OxMorph::deltasChanged);
    QSignalSpy second(m_morphs[1], &OxMorph::deltasChanged);
    // setDelta takes the index of an entry, addDelta a vertex number: entry 0 is the delta of
    // vertex 1.
    m_deltas->setDelta(0, OxVec3(0, 0, 5));
    m_deltas->addDelta(2, OxVec3(1, 0, 0));
    // Two edits, each announced once by each morph.
    EXPECT_EQ(first.count(), 2);
    EXPECT_EQ(second.count(), 2);
    oxtest::expectNear(evaluated(m_nodes[0], 1), OxVec3(1, 0, 5), 0.0f);
    oxtest::expectNear(evaluated(m_nodes[1], 1), OxVec3(1, 1, 5), 0.0f);
    // Rest position (2, 1, 0) plus the new delta (1, 0, 0). Small whole numbers add exactly in
    // floats, hence the tolerance of 0.
    oxtest::expectNear(evaluated(m_nodes[1], 2), OxVec3(3, 1, 0), 0.0f);

    // A morph given other deltas no longer hears of these.
    m_morphs[1]->setDeltas(new OxMorphDeltas(QStringLiteral("Own"), 3));
    EXPECT_EQ(m_deltas->getRefCount(), 1);
    // Counted after the switch to other deltas, so that a signal from the switch itself does not
    // matter.
    const int heard = second.count();
    m_deltas->removeAllDeltas();
    EXPECT_EQ(second.count(), heard);
    // The two edits above and the removal, which the first morph still hears.
    EXPECT_EQ(first.count(), 3);
}

TEST_F(SharedDeltas, theSceneFileStoresThemOnceAndDeletingOneMorphKeepsTheOthers)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shared.kys"));
    ASSERT_TRUE(m_scene.saveScene(path)) << m_scene.getLastError().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Counts the class name in the raw bytes of the file; a copy stored for each morph would show
    // it twice.
    EXPECT_EQ(file.readAll().count("OxMorphDeltas"), 1) << "one record of the deltas";

    OxScene loaded;
    ASSERT_EQ(loaded.loadScene(path), OxScene::Ok) << loaded.getLastError().toStdString();
    OxNode* nodes[2] = {loaded.findNode(QStringLiteral("prop0")), loaded.findNode(QStringLiteral("prop1"))};
    auto* morph0 = qobject_cast<OxMorph*>(nodes[0]->getObject()->findModifier(QStringLiteral("Dent")));
    auto* morph1 = qobject_cast<OxMorph*>(nodes[1]->getObject()->findModifier(QStringLiteral("Dent")));
    // qobject_cast gives null for a missing modifier or one of another type, so both are checked
    // before use.
    ASSERT_TRUE(morph0 && morph1);
    OxMorphDeltas* deltas = morph0->getDeltas();
    // The same address, not merely equal contents: sharing itself has to survive the load.
    ASSERT_EQ(deltas, morph1->getDeltas());
    EXPECT_EQ(deltas->getRefCount(), 2);

    // Removing the modifier gives up its reference, 2 to 1, and morph0 is not used after this. The
    // deltas stay valid through morph1.
    ASSERT_TRUE(nodes[0]->getObject()->removeModifier(morph0));
    EXPECT_EQ(deltas->getRefCount(), 1);
    ASSERT_EQ(morph1->getDeltas(), deltas);
    EXPECT_EQ(deltas->getNumDeltas(), 1);
    deltas->setDelta(0, OxVec3(0, 0, 3));
    oxtest::expectNear(evaluated(nodes[1], 1), OxVec3(1, 1, 3), 0.0f);
}

TEST_F(SharedDeltas, aMorphReferringToNoDeltasFailsTheLoadWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shared.kys"));
    ASSERT_TRUE(m_scene.saveScene(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // The first morph's reference section: its id, a payload of six bytes
    // (object id and index); the object id becomes the null reference.
    QByteArray section(6, '\0');
    // Two bytes of id and four of payload length, both little-endian, make up the six-byte pattern
    // searched for.
    qToLittleEndian<qint16>(OxMorph::SectionSharedDeltas, section.data());
    qToLittleEndian<quint32>(6, section.data() + 2);
    // The search starts behind the header, so header bytes cannot match by chance.
    const int at = bytes.indexOf(section, OxSceneFileFormat::kHeaderSize);
    ASSERT_GE(at, 0);
    // The payload begins six bytes after the match. Its first four bytes are the object id; the
    // two of the index stay as they are.
    bytes.replace(at + 6, 4, QByteArray(4, '\0'));
    const QString damaged = folder.filePath(QStringLiteral("damaged.kys"));
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The changed bytes are sealed anew, so that the load gets as far as the reference and fails
    // there, as the message checked below shows.
    out.write(oxtest::resealedSceneFile(bytes));
    // Closing writes out buffered bytes before the file is loaded.
    out.close();

    OxScene target;
    // A node already in the scene shows that a failed load changes nothing: it must still be
    // there, and no prop from the file beside it.
    target.addNode(new OxNode(QStringLiteral("keep")));
    EXPECT_EQ(target.loadScene(damaged), OxScene::Failed);
    EXPECT_TRUE(target.getLastError().contains(QStringLiteral("refers to no deltas"))) << target.getLastError().toStdString();
    ASSERT_EQ(target.getNodeList().size(), 1);
    EXPECT_EQ(target.getNodeList().first()->getName(), QStringLiteral("keep"));
}

} // namespace

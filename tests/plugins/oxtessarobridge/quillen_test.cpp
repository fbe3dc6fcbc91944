// The morph creation engine on the imported test figure (a quad per bone,
// each bone's group named after it) and on props, fed tiny OBJ files.
#include "bridgetestsupport.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxerclink.h"
#include "oxfigurewelder.h"
#include "oxfileiosettings.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxmeshface.h"
#include "oxmeshobject.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxmorphloadlog.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxposerjoint.h"
#include "oxquestions.h"
#include "oxquillen.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "oxtestvec3.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Part = QPair<QString, QVector<OxVec3>>;

// A missing mesh gives an empty list, so a comparison of sizes or a loop over it stays valid.
QVector<OxVec3> verticesOf(const OxVertexMesh* mesh)
{
    return mesh ? mesh->getVertices() : QVector<OxVec3>();
}

// Reads the geometry stored in the node's object, which is the shape before joints and morphs act
// on it. The node must have an object.
QVector<OxVec3> restOf(const OxNode* node)
{
    return verticesOf(node->getObject()->getGeometry());
}

// Works on its own copy, so the caller's list keeps the rest shape for later comparison. The index
// must lie inside the list.
QVector<OxVec3> moved(QVector<OxVec3> vertices, int index, const OxVec3& offset)
{
    vertices[index] += offset;
    return vertices;
}

// Gives null when the node has no object, when no modifier has the name and when the modifier
// found is not a morph, so tests can use it for both presence and absence.
OxMorph* morphOf(const OxNode* node, const QString& name)
{
    return node->getObject() ? qobject_cast<OxMorph*>(node->getObject()->findModifier(name)) : nullptr;
}

// A node "prop" whose mesh holds `count` vertices along X, in a fan of triangles.
OxNode* makeLineProp(int count, const QString& name = QStringLiteral("prop"))
{
    auto* mesh = new OxPolyMesh();
    mesh->beginEdit();
    for (int i = 0; i < count; ++i)
        mesh->addVertex(OxVec3(float(i), 0, 0));
    // With 4 vertices this adds the faces 0 1 2 and 0 2 3. The points lie on one line, so the
    // faces have no area; the tests depend on the number and place of the vertices.
    for (int i = 1; i + 1 < count; ++i) {
        oxtest::addFace(*mesh, {0, i, i + 1});
    }
    mesh->finishEdit();
    auto* node = new OxNode(name);
    node->setObject(oxtest::makeMeshObject(name, name, mesh, {}));
    oxScene->addNode(node);
    return node;
}

// Gives each test a freshly imported figure, an engine set to make the morph "Smile" in the group
// "Morphs", and a log. A test normally writes an OBJ file, which also becomes the engine's file,
// then loads it for one node or a list and looks at the morphs that result.
class QuillenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scene and the queued answers are shared by the whole process, so what an earlier
        // test left there is dropped before the import.
        oxScene->clear();
        OxQuestions::reset();
        m_figure = bridgetest::importTestFigure(m_folder);
        ASSERT_TRUE(m_figure);
        // At scale 1 an offset written to the file can be compared directly with the stored delta.
        m_importSettings.setFloatValue(QStringLiteral("Scale"), 1.0f);
        m_quillen.setMorphName(QStringLiteral("Smile"));
        m_quillen.setMorphGroup(QStringLiteral("Morphs"));
    }

    void TearDown() override
    {
        // Has to come before the reset, which would drop the leftovers and hide that a question
        // was not asked.
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0) << "every queued answer is asked for";
        OxQuestions::reset();
        oxScene->clear();
    }

    OxBone* bone(const char* name) const { return m_figure->findBone(QString::fromLatin1(name)); }

    // A QList of bones does not convert to a QList of nodes, so the list is rebuilt pointer by
    // pointer in the same order.
    QList<OxNode*> bones() const
    {
        QList<OxBone*> bones;
        m_figure->getAllBones(bones);
        return QList<OxNode*>(bones.cbegin(), bones.cend());
    }

    // An OBJ file of the parts, each its own group of vertices in a fan of triangles.
    QString writeObj(const QVector<Part>& parts)
    {
        // Nine significant digits are enough to bring a float back unchanged. This matters for the
        // tests that place an offset right at the limit of a thousandth.
        QByteArray obj;
        int first = 1;
        for (const Part& part : parts) {
            obj += "g " + part.first.toUtf8() + '\n';
            for (const OxVec3& v : part.second)
                obj += "v " + QByteArray::number(v.x, 'g', 9) + ' ' + QByteArray::number(v.y, 'g', 9) + ' ' +
                       QByteArray::number(v.z, 'g', 9) + '\n';
            for (int i = 1; i + 1 < part.second.size(); ++i)
                obj += "f " + QByteArray::number(first) + ' ' + QByteArray::number(first + i) + ' ' +
                       QByteArray::number(first + i + 1) + '\n';
            // OBJ vertex numbers start at 1 and run on through the whole file. For two quads, the
            // first part has the faces 1 2 3 and 1 3 4; then `first` becomes 5 and the second part
            // has 5 6 7 and 5 7 8.
            first += part.second.size();
        }
        // The counter gives each file of a test its own name, so a later load cannot pick up an
        // earlier file.
        const QString path = m_folder.write(QStringLiteral("morph%1.obj").arg(++m_files), obj);
        m_quillen.setFilename(path);
        return path;
    }

    void loadForNodes(const QList<OxNode*>& nodes)
    {
        m_quillen.loadMorphForNodes(&m_importSettings, QListIterator<OxNode*>(nodes), &m_log);
    }
    void loadForNode(OxNode* node) { m_quillen.loadMorphForNode(&m_importSettings, node, &m_log); }

    OxTestFolder m_folder;
    OxSkeleton* m_figure = nullptr;
    OxFileIOSettings m_importSettings;
    OxQuillen m_quillen;
    // Gathers the entries of all loads in a test, which is why some tests count how often a text
    // occurs.
    OxMorphLoadLog m_log;
    int m_files = 0;
};

} // namespace

TEST(MorphLoadLog, rendersEntriesInOrderWithTheirPrefixesAndTextsAsMarkup)
{
    OxMorphLoadLog empty;
    EXPECT_EQ(empty.toHtml(), QStringLiteral("<HTML><HEAD></HEAD><BODY>\n</BODY>"));
    OxMorphLoadLog log;
    log.addMessage(QStringLiteral("Loading morph head..."));
    log.addError(QStringLiteral("Could not load geometry from file."));
    log.addWarning(QStringLiteral("User cancelled."));
    log.addWarning(QString());
    // The text goes into the markup unchanged, tags and ampersand included, so a caller that logs
    // plain text has to escape it itself. The empty warning before it still gets a line with its
    // prefix.
    log.addMessage(QStringLiteral("<b>bold</b> & more"));
    EXPECT_EQ(log.toHtml(), QStringLiteral("<HTML><HEAD></HEAD><BODY>\nLoading morph head...<BR>"
                                           "\n<FONT COLOR=#ff0000>Error: </FONT>Could not load geometry from file.<BR>"
                                           "\n<FONT COLOR=#0000ff>Warning: </FONT>User cancelled.<BR>"
                                           "\n<FONT COLOR=#0000ff>Warning: </FONT><BR>"
                                           "\n<b>bold</b> & more<BR>\n</BODY>"));
}

TEST(MorphLoadLog, warningsOrErrorsAreAnyEntryButAMessage)
{
    // The error case ends with a message to show that a later harmless entry does not clear the
    // result.
    const struct {
        const char* what;
        std::function<void(OxMorphLoadLog&)> fill;
        bool expected;
    } cases[] = {
        {"empty", [](OxMorphLoadLog&) {}, false},
        {"messages only", [](OxMorphLoadLog& log) { log.addMessage("a"), log.addMessage("b"); }, false},
        {"a warning", [](OxMorphLoadLog& log) { log.addMessage("a"), log.addWarning("w"); }, true},
        {"an error", [](OxMorphLoadLog& log) { log.addError("e"), log.addMessage("a"); }, true},
    };
    for (const auto& c : cases) {
        OxMorphLoadLog log;
        c.fill(log);
        EXPECT_EQ(log.hasWarningsOrErrors(), c.expected) << c.what;
    }
}

TEST(Quillen, startsWithItsDefaultsAndSignalsOnlyChanges)
{
    OxQuillen quillen;
    EXPECT_TRUE(quillen.getCreateControl());
    EXPECT_FALSE(quillen.getUseCustomValue() || quillen.getUseCustomLabel() || quillen.getApplyAfterJoint() ||
                 quillen.getHideSecondary() || quillen.getReverseModifiers() || quillen.getKyExported());
    EXPECT_EQ(quillen.getCustomValue(), 1.0f);
    EXPECT_TRUE(quillen.getIgnoredInvisibleNodes() && quillen.getCleanUp());
    EXPECT_EQ(quillen.getOverride(), 0);
    EXPECT_EQ(quillen.getErcType(), 0);
    EXPECT_FALSE(quillen.getControlNode() || quillen.getControlProperty());

    QSignalSpy names(&quillen, &OxQuillen::morphNameChanged);
    QSignalSpy values(&quillen, &OxQuillen::customValueChanged);
    QSignalSpy overrides(&quillen, &OxQuillen::overrideChanged);
    quillen.setMorphName(QStringLiteral("Smile"));
    quillen.setMorphName(QStringLiteral("Smile"));
    // 1 is already the default value, so this call must stay silent and the one signal counted
    // below belongs to 0.5.
    quillen.setCustomValue(1.0f);
    quillen.setCustomValue(0.5f);
    EXPECT_EQ(names.count(), 1);
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(values.at(0).at(0).toFloat(), 0.5f);

    // Values outside 0 to 2 are stored as 0. The order matters for the signal count: each of the
    // first four cases changes the stored value, while the last one meets a 0 that is already
    // there.
    const struct {
        short given;
        short stored;
    } overrideCases[] = {{2, 2}, {5, 0}, {1, 1}, {-1, 0}, {3, 0}};
    for (const auto& c : overrideCases) {
        quillen.setOverride(c.given);
        EXPECT_EQ(quillen.getOverride(), c.stored) << c.given;
    }
    EXPECT_EQ(overrides.count(), 4) << "2, 0, 1, 0: the last 0 stored again signals nothing";

    // Without a custom label the morph's name serves as the label. Once a custom label is set it
    // is returned, even though the flag for using it is still off.
    EXPECT_EQ(quillen.label(), QStringLiteral("Smile"));
    quillen.setCustomLabel(QStringLiteral("p_Smile"));
    EXPECT_EQ(quillen.label(), QStringLiteral("p_Smile")) << "whatever useCustomLabel says";
}

// The limit is exclusive and holds in both directions: 0.001 is dropped and 0.0011 is kept. When
// no vertex passes it, the result is null and not an empty set of deltas.
TEST(Quillen, aDeltaIsAnOffsetBeyondAThousandthOnSomeAxis)
{
    const struct {
        const char* what;
        OxVec3 offset;
        int deltas;
    } cases[] = {
        {"none", OxVec3(), 0},
        {"exactly 0.001", OxVec3(0, 0.001f, 0), 0},
        {"exactly -0.001", OxVec3(0, 0, -0.001f), 0},
        {"0.0011", OxVec3(0, 0.0011f, 0), 1},
        {"-0.0011", OxVec3(-0.0011f, 0, 0), 1},
    };
    OxPolyMesh base;
    base.addVertex(OxVec3());
    base.addVertex(OxVec3());
    for (const auto& c : cases) {
        OxPolyMesh morph;
        morph.addVertex(OxVec3());
        morph.addVertex(c.offset);
        const std::unique_ptr<OxMorphDeltas> deltas = OxQuillen::computeDeltas(base, morph);
        ASSERT_EQ(deltas != nullptr, c.deltas > 0) << c.what;
        if (deltas) {
            // The vertex count is that of the whole mesh, while the deltas list just the vertices
            // that moved: 2 vertices here, with one delta for index 1.
            EXPECT_EQ(deltas->getVertCount(), 2);
            EXPECT_EQ(deltas->getDeltaIndex(0), 1);
            oxtest::expectNear(deltas->getDeltaVec(0), c.offset, 0.0f);
        }
    }
    // Vertex 1 is clearly moved, so the null result can come only from the differing counts of 2
    // and 3.
    OxPolyMesh longer;
    longer.addVertex(OxVec3());
    longer.addVertex(OxVec3(1, 1, 1));
    longer.addVertex(OxVec3());
    EXPECT_FALSE(OxQuillen::computeDeltas(base, longer));
}

// A prop takes the whole file; a file that differs by a thousandth is no
// morph, one vertex more is a count mismatch named on the status line.
TEST_F(QuillenTest, aPropTakesTheWholeFileWhenItsVerticesMatch)
{
    OxNode* prop = makeLineProp(100);
    const QVector<OxVec3> rest = restOf(prop);
    m_quillen.setCreateControl(false);

    // Moves vertex 40 by exactly the limit, so the file matches the prop in its vertex count but
    // yields no deltas.
    writeObj({{"prop", moved(rest, 40, OxVec3(0, 0.001f, 0))}});
    // The application's log keeps growing, so its length is noted first and just the text added
    // after it is searched.
    const int logged = oxtest::readLog().size();
    loadForNode(prop);
    EXPECT_FALSE(morphOf(prop, "Smile"));
    EXPECT_TRUE(oxtest::readLog().mid(logged).contains(QStringLiteral("No deltas for morph, skipping node.")));

    QSignalSpy status(oxApp, &OxApp::statusLineChanged);
    writeObj({{"prop", rest + QVector<OxVec3>{OxVec3(5, 5, 0)}}});
    loadForNode(prop);
    EXPECT_FALSE(morphOf(prop, "Smile"));
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("Vertex Count mismatch 100:101 (Base:Morph)."));

    writeObj({{"prop", moved(rest, 40, OxVec3(0, 0.0011f, 0))}});
    // Uses the list form for a single prop, so both ways of loading are covered by this test.
    loadForNodes({prop});
    OxMorph* morph = morphOf(prop, "Smile");
    ASSERT_TRUE(morph);
    ASSERT_EQ(morph->getDeltas()->getNumDeltas(), 1);
    EXPECT_EQ(morph->getDeltas()->getDeltaIndex(0), 40);
    EXPECT_EQ(morph->getValueChannel()->getPath(), QStringLiteral("Morphs"));
    EXPECT_EQ(morph->getValueChannel()->getMin(), -1.0f);
    EXPECT_TRUE(morph->getValueChannel()->isClamped());

    // Three loads were started. The one without deltas and the one with 101 vertices both report
    // the same mismatch text, which makes two, and the last one succeeded.
    EXPECT_EQ(m_log.toHtml().count(QStringLiteral("Loading morph Smile...")), 3);
    EXPECT_EQ(m_log.toHtml().count(QStringLiteral("Geometry did not match, failed to create morph.")), 2);
    EXPECT_TRUE(m_log.toHtml().contains(QStringLiteral("Created morph successfully.")));
}

TEST_F(QuillenTest, aFileThatCannotBeLoadedIsAnErrorInTheLog)
{
    m_quillen.setFilename(m_folder.filePath(QStringLiteral("missing.obj")));
    loadForNode(bone("hip"));
    // The content reads as an OBJ vertex, so what differs from a usable file is the suffix. It
    // must end in the same error as the missing file.
    m_quillen.setFilename(m_folder.write(QStringLiteral("morph.unknownformat"), "v 0 0 0\n"));
    loadForNode(bone("hip"));
    EXPECT_EQ(m_log.toHtml().count(QStringLiteral("Error: </FONT>Could not load geometry from file.")), 2);
    EXPECT_FALSE(morphOf(bone("hip"), "Smile"));
}

// Each bone takes the group of its name, else of its label (the abdomen has
// both); the figure "BODY"; a node without a group gets nothing.
TEST_F(QuillenTest, bonesTakeTheGroupOfTheirNameThenTheirLabelAndTheFigureBody)
{
    // The figure gets a small mesh of its own so that the BODY group has something to match. Three
    // vertices without faces are enough for that.
    auto* body = new OxPolyMesh();
    body->beginEdit();
    for (const OxVec3& v : {OxVec3(-5, 0, 0), OxVec3(-5, 5, 0), OxVec3(-10, 0, 0)})
        body->addVertex(v);
    body->finishEdit();
    m_figure->setObject(oxtest::makeMeshObject(QStringLiteral("body"), QStringLiteral("body"), body, {}));
    bone("chest")->setLabel(QStringLiteral("Torso"));
    m_quillen.setCreateControl(false);
    const OxVec3 up(0, 0, 2);
    // Each group moves a different vertex so that the delta's index tells which group was used.
    // For the abdomen, the group matching the label comes first in the file and moves vertex 1,
    // yet vertex 3 is expected, so the name wins whatever the order.
    writeObj({{"hip", moved(restOf(bone("hip")), 1, up)},
              {"Torso", moved(restOf(bone("chest")), 2, up)},
              {"BODY", moved(restOf(m_figure), 0, up)},
              {"Abdomen", moved(restOf(bone("abdomen")), 1, up)},
              {"abdomen", moved(restOf(bone("abdomen")), 3, up)}});
    QList<OxNode*> nodes = bones();
    // The list from bones() does not hold the figure itself, so it is added here.
    nodes.prepend(m_figure);
    loadForNodes(nodes);

    const struct {
        const OxNode* node;
        int vertex;
    } made[] = {{bone("hip"), 1}, {bone("chest"), 2}, {bone("abdomen"), 3}, {m_figure, 0}};
    for (const auto& c : made) {
        SCOPED_TRACE(c.node->getName().toStdString());
        OxMorph* morph = morphOf(c.node, "Smile");
        ASSERT_TRUE(morph);
        ASSERT_EQ(morph->getDeltas()->getNumDeltas(), 1);
        EXPECT_EQ(morph->getDeltas()->getDeltaIndex(0), c.vertex);
        oxtest::expectNear(morph->getDeltas()->getDeltaVec(0), up, 1e-5f);
    }
    for (const char* name : {"head", "lArm", "rArm"})
        EXPECT_FALSE(morphOf(bone(name), "Smile")) << name;
    EXPECT_TRUE(m_log.toHtml().contains(QStringLiteral("Created morph successfully.")));
    // The head and the arms were in the list without a group in the file, and that must not count
    // as a warning.
    EXPECT_FALSE(m_log.hasWarningsOrErrors());
}

// Without apply-after-joint the morph goes in at the joint's place, with it just after.
TEST_F(QuillenTest, theMorphStandsBeforeOrAfterTheBonesJoint)
{
    OxBone* hip = bone("hip");
    m_quillen.setCreateControl(false);
    writeObj({{"hip", moved(restOf(hip), 0, OxVec3(1, 0, 0))}});
    for (bool after : {false, true}) {
        m_quillen.setApplyAfterJoint(after);
        // The two passes use different names because both morphs stay on the hip. A repeated name
        // would make the engine ask for another one.
        m_quillen.setMorphName(after ? QStringLiteral("After") : QStringLiteral("Before"));
        loadForNode(hip);
        // The joint is looked up again after each load, since a morph inserted in front of it
        // moves it up by one. The morph is then expected at joint - 1 in the first pass and at
        // joint + 1 in the second.
        int joint = -1;
        ASSERT_TRUE(OxPoserJoint::findJoint(hip, &joint));
        OxMorph* morph = morphOf(hip, m_quillen.getMorphName());
        ASSERT_TRUE(morph);
        EXPECT_EQ(hip->getObject()->getModifier(after ? joint + 1 : joint - 1), morph) << "after: " << after;
    }
}

// Override 0 asks for a free name until one is given; a cancel stops the
// source before any morph is made and steps no progress.
TEST_F(QuillenTest, anExistingNameIsAskedAgainUntilItIsFreeOrCancelled)
{
    OxBone* hip = bone("hip");
    OxBone* chest = bone("chest");
    m_quillen.setCreateControl(false);
    // The taken names are on the chest, while the file has a group just for the hip. The name must
    // therefore be free on the listed nodes in general and not merely on those that get a morph.
    for (const char* name : {"Smile", "Grin"}) {
        auto* morph = new OxMorph();
        morph->setName(QString::fromLatin1(name));
        chest->getObject()->addModifier(morph);
    }
    writeObj({{"hip", moved(restOf(hip), 0, OxVec3(1, 0, 0))}});
    // "Smile" is taken, and so is the first answer "Grin", which leads to a second question;
    // "Wide" is free and ends the asking. The engine keeps the accepted name as its morph name.
    OxQuestions::queueText(QStringLiteral("Grin"));
    OxQuestions::queueText(QStringLiteral("Wide"));
    loadForNodes(bones());
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 2);
    EXPECT_EQ(m_quillen.getMorphName(), QStringLiteral("Wide"));
    EXPECT_TRUE(morphOf(hip, "Wide"));

    m_quillen.setMorphName(QStringLiteral("Grin"));
    // A progress has to be running for a step to be signalled at all, otherwise the count of 0
    // below would prove nothing.
    oxApp->startProgress(QStringLiteral("Morphs"), 10);
    QSignalSpy steps(oxApp, &OxApp::progressChanged);
    OxQuestions::queueCancel();
    loadForNodes(bones());
    OxQuestions::queueCancel();
    // The chest is used for the single-node load because it holds a morph called "Grin"; the hip
    // does not, so it would raise no question.
    loadForNode(chest);
    oxApp->finishProgress();
    EXPECT_EQ(steps.count(), 0);
    EXPECT_EQ(m_log.toHtml().count(QStringLiteral("Warning: </FONT>User cancelled.<BR>")), 2);
    EXPECT_FALSE(morphOf(hip, "Grin"));
}

// Override 1 replaces the links of an existing morph, 2 keeps them and adds
// no second link to the same control.
TEST_F(QuillenTest, overridingAnExistingMorphRelinksOrKeepsItsLinks)
{
    OxBone* hip = bone("hip");
    auto* other = new OxFloatProperty(QStringLiteral("other"));
    m_figure->addProperty(other);
    m_quillen.setControlNode(m_figure);
    writeObj({{"hip", moved(restOf(hip), 0, OxVec3(1, 0, 0))}});
    // The first load creates the morph and, as controls are created by default, also the control
    // property on the figure. The loop below then updates both.
    loadForNodes(bones());
    OxMorph* morph = morphOf(hip, "Smile");
    ASSERT_TRUE(morph);
    auto* control = qobject_cast<OxFloatProperty*>(m_quillen.getControlProperty());
    ASSERT_TRUE(control);
    EXPECT_EQ(control->getOwner(), m_figure);
    EXPECT_TRUE(control->getDisplayAsPercent() && control->isUserProperty());
    EXPECT_EQ(control->getPath(), QStringLiteral("Morphs"));

    OxFloatProperty* channel = morph->getValueChannel();
    // Counts the links from the morph's value channel to one property, so a doubled link shows up
    // as 2.
    const auto linksTo = [channel](const OxNumericProperty* property) {
        int links = 0;
        for (OxPropertyController* controller : channel->controllerList())
            if (auto* link = qobject_cast<OxERCLink*>(controller))
                links += link->getProperty() == property ? 1 : 0;
        return links;
    };
    EXPECT_EQ(linksTo(control), 1);
    // With 2, the channel holds one link to the control and one to `other`, and both stay. The
    // second pass adds another link to `other`; 1 then clears the links and leaves a single one to
    // the control.
    const struct {
        short override;
        int controlLinks;
        int otherLinks;
    } cases[] = {{2, 1, 1}, {1, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.override);
        channel->insertController(new OxERCLink(other, 1.0f, 0.0f));
        const int before = channel->getNumControllers();
        m_quillen.setOverride(c.override);
        // The offset changes from 1 to 2 so that the delta check shows the new file was taken
        // over, while the pointer check shows that the morph itself was kept.
        writeObj({{"hip", moved(restOf(hip), 0, OxVec3(2, 0, 0))}});
        loadForNodes(bones());
        ASSERT_EQ(morphOf(hip, "Smile"), morph) << "updated in place";
        oxtest::expectNear(morph->getDeltas()->getDeltaVec(0), OxVec3(2, 0, 0), 1e-5f);
        EXPECT_EQ(m_quillen.getControlProperty(), control) << "the figure's property of that name";
        EXPECT_EQ(linksTo(control), c.controlLinks);
        EXPECT_EQ(linksTo(other), c.otherLinks);
        EXPECT_LE(channel->getNumControllers(), before);
    }
}

// The control node's own morph is the control: the others link to it, it
// links to nothing.
TEST_F(QuillenTest, theControlNodesOwnMorphIsTheControl)
{
    OxBone* hip = bone("hip");
    OxBone* chest = bone("chest");
    m_quillen.setControlNode(hip);
    m_quillen.setHideSecondary(true);
    // The custom label and the hiding are set to see which morph they reach: the driven one gets
    // both, while the controlling channel must stay visible so that it can be used.
    m_quillen.setUseCustomLabel(true);
    m_quillen.setCustomLabel(QStringLiteral("p_Smile"));
    writeObj({{"hip", moved(restOf(hip), 0, OxVec3(1, 0, 0))}, {"chest", moved(restOf(chest), 0, OxVec3(1, 0, 0))}});
    loadForNodes(bones());
    OxMorph* own = morphOf(hip, "Smile");
    OxMorph* driven = morphOf(chest, "Smile");
    ASSERT_TRUE(own && driven);
    EXPECT_EQ(m_quillen.getControlProperty(), own->getValueChannel());
    // A link from the control to itself would make its value depend on itself.
    EXPECT_EQ(own->getValueChannel()->getNumControllers(), 0);
    EXPECT_FALSE(own->getValueChannel()->isHidden());
    ASSERT_EQ(driven->getValueChannel()->getNumControllers(), 1);
    auto* link = qobject_cast<OxERCLink*>(driven->getValueChannel()->getController(0));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->getProperty(), own->getValueChannel());
    EXPECT_TRUE(driven->getValueChannel()->isHidden());
    EXPECT_EQ(driven->getValueChannel()->getLabel(), QStringLiteral("p_Smile"));
}

// A control node holding the morph's name as another kind of property
// leaves the morphs without links, with a warning.
TEST_F(QuillenTest, aControlNameTakenByAnotherKindOfPropertyMorphsWithoutLinks)
{
    OxBone* hip = bone("hip");
    // This is the base type of the float property, so it has the right name but cannot serve as
    // the control, which is expected to be a float property.
    m_figure->addProperty(new OxNumericProperty(QStringLiteral("Smile")));
    m_quillen.setControlNode(m_figure);
    writeObj({{"hip", moved(restOf(hip), 0, OxVec3(1, 0, 0))}});
    const int logged = oxtest::readLog().size();
    loadForNodes(bones());
    ASSERT_TRUE(morphOf(hip, "Smile"));
    EXPECT_EQ(morphOf(hip, "Smile")->getValueChannel()->getNumControllers(), 0);
    // The morph is still made; what is given up is the control, so no property is reported and the
    // channel has no controller.
    EXPECT_FALSE(m_quillen.getControlProperty());
    EXPECT_TRUE(oxtest::readLog().mid(logged).contains(QStringLiteral("without control links")));
}

TEST_F(QuillenTest, aPoseFileRunsOnlyForReversedSourcesAndAFailureAsksToGoOn)
{
    // The file does not exist, yet the call succeeds because it is not needed without reversed
    // modifiers. The same path fails further down, once they are switched on.
    m_quillen.setPoseFile(m_folder.filePath(QStringLiteral("missing.js")));
    EXPECT_TRUE(m_quillen.loadPoseFile()) << "only with reverse deformations";
    m_quillen.setReverseModifiers(true);
    // Both "None" and an empty name mean that there is no pose file. That counts as success and
    // raises no question.
    for (const char* none : {"None", ""}) {
        m_quillen.setPoseFile(QString::fromLatin1(none));
        EXPECT_TRUE(m_quillen.loadPoseFile());
    }
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
    m_quillen.setPoseFile(m_folder.filePath(QStringLiteral("missing.js")));
    // The return value says whether the import should go on: No stops it, Ok continues in spite of
    // the failed pose file.
    OxQuestions::queueButton(QMessageBox::No);
    EXPECT_FALSE(m_quillen.loadPoseFile());
    OxQuestions::queueButton(QMessageBox::Ok);
    EXPECT_TRUE(m_quillen.loadPoseFile());
    ASSERT_EQ(OxQuestions::askedQuestions().size(), 2);
    EXPECT_TRUE(OxQuestions::askedQuestions().at(0).contains(QStringLiteral("Pose File Error")));

    // The script runs; what it answers is not looked at.
    m_quillen.setPoseFile(m_folder.write(QStringLiteral("pose.kya"), "throw new Error('pose script ran');\n"));
    const int logged = oxtest::readLog().size();
    EXPECT_TRUE(m_quillen.loadPoseFile());
    EXPECT_TRUE(oxtest::readLog().mid(logged).contains(QStringLiteral("pose script ran")));
}

// The file holds the posed figure, the abdomen bent 30 degrees.
TEST_F(QuillenTest, reversedDeformationsGiveBackTheRestDeltas)
{
    OxBone* abdomen = bone("abdomen");
    abdomen->getZRotControl()->setValue(30.0f);
    auto* known = new OxMorphDeltas(QString(), 4);
    known->addDelta(2, OxVec3(1, 2, 3));
    known->addDelta(3, OxVec3(-2, 0, 1));
    auto* applied = new OxMorph(known);
    applied->getValueChannel()->setValue(1.0f);
    // Index 0 puts the morph in front of the joint, so the joint bends the already morphed shape.
    // The engine has to undo this bend to find the original deltas.
    abdomen->getObject()->addModifier(applied, 0);
    const std::unique_ptr<OxVertexMesh> posedWithMorph(OxGeomEvaluator::evaluate(*abdomen, oxScene->getTime()));
    // Taken off again before the load, so that the bone the engine works on has the bend but not
    // the shape it is meant to recover.
    abdomen->getObject()->removeModifier(applied);

    m_quillen.setCreateControl(false);
    m_quillen.setReverseModifiers(true);
    writeObj({{"abdomen", verticesOf(posedWithMorph.get())}});
    loadForNode(abdomen);
    OxMorph* morph = morphOf(abdomen, "Smile");
    ASSERT_TRUE(morph);
    // Vertices 0 and 1 were not morphed. Bending and unbending them leaves at most a rounding
    // error, which must stay under the limit of a thousandth for the count to be 2.
    ASSERT_EQ(morph->getDeltas()->getNumDeltas(), 2);
    // Deltas are listed by position in the set, not by vertex, so entry 0 belongs to vertex 2 and
    // entry 1 to vertex 3.
    oxtest::expectNear(morph->getDeltas()->getDeltaVec(0), OxVec3(1, 2, 3), 1e-4f);
    oxtest::expectNear(morph->getDeltas()->getDeltaVec(1), OxVec3(-2, 0, 1), 1e-4f);
}

TEST_F(QuillenTest, afterTheJointTheStoredDeltasAreThePosedOnesTurnedBack)
{
    OxBone* abdomen = bone("abdomen");
    abdomen->getZRotControl()->setValue(30.0f);
    const std::unique_ptr<OxVertexMesh> posed(OxGeomEvaluator::evaluate(*abdomen, oxScene->getTime()));
    const OxVec3 offset(1, 2, 3);
    m_quillen.setCreateControl(false);
    m_quillen.setReverseModifiers(true);
    m_quillen.setApplyAfterJoint(true);
    // The offset is added to the posed shape and is therefore in the turned space, unlike the
    // previous test, where the deltas were applied before the bend.
    writeObj({{"abdomen", moved(verticesOf(posed.get()), 3, offset)}});
    loadForNode(abdomen);
    OxMorph* morph = morphOf(abdomen, "Smile");
    ASSERT_TRUE(morph);
    ASSERT_EQ(morph->getDeltas()->getNumDeltas(), 1);
    const OxQuat turn = abdomen->getLocalRotation(oxScene->getTime());
    // The conjugate of a unit quaternion is its inverse rotation, so the stored delta is expected
    // to be the offset with the bone's turn taken out.
    oxtest::expectNear(morph->getDeltas()->getDeltaVec(0), turn.conjugate().multVec(offset), 1e-4f);

    // Checks the way back: with the morph at full value, evaluation must turn the stored delta
    // forward again and move vertex 3 by the offset, leaving the other three in the posed place.
    morph->getValueChannel()->setValue(1.0f);
    const std::unique_ptr<OxVertexMesh> evaluated(OxGeomEvaluator::evaluate(*abdomen, oxScene->getTime()));
    for (int i = 0; i < 4; ++i)
        oxtest::expectNear(evaluated->getVertex(i), posed->getVertex(i) + (i == 3 ? offset : OxVec3()), 1e-4f);
}

// Through the file, the matching and the control property the user made:
// the control at 1 shapes the figure as the file, at 0.5 halfway.
TEST_F(QuillenTest, theControlPropertyDrivesTheFigureIntoTheFileShape)
{
    auto* control = new OxFloatProperty(QStringLiteral("SmileControl"), true, true);
    m_quillen.setControlNode(m_figure);
    // The property has no owner yet when it is handed over; the load is expected to place it on
    // the control node and link the morphs to it.
    m_quillen.setControlProperty(control);
    QVector<Part> parts;
    QVector<QVector<OxVec3>> rest;
    const QList<OxNode*> nodes = bones();
    for (int b = 0; b < nodes.size(); ++b) {
        rest.append(restOf(nodes.at(b)));
        // Vertex and offset vary with the bone so that a mix-up between bones shows. Bone 0 moves
        // vertex 0 by (0, 1, -1), bone 5 moves vertex 1 by (2.5, 1, -1).
        parts.append({nodes.at(b)->getName(), moved(rest.last(), b % 4, OxVec3(0.5f * float(b), 1, -1))});
    }
    writeObj(parts);
    loadForNodes(nodes);
    EXPECT_EQ(control->getOwner(), m_figure) << "placed on the control node";
    ASSERT_FALSE(m_log.hasWarningsOrErrors()) << m_log.toHtml().toStdString();
    for (float value : {1.0f, 0.5f}) {
        control->setValue(value);
        for (int b = 0; b < nodes.size(); ++b) {
            SCOPED_TRACE(nodes.at(b)->getName().toStdString());
            const std::unique_ptr<OxVertexMesh> shaped(OxGeomEvaluator::evaluate(*nodes.at(b), oxScene->getTime()));
            // The expected point lies between the rest shape and the file in proportion to the
            // control. For bone 5 at 0.5, vertex 1 is moved by (1.25, 0.5, -0.5).
            for (int i = 0; i < rest.at(b).size(); ++i)
                oxtest::expectNear(shaped->getVertex(i), rest.at(b).at(i) + (parts.at(b).second.at(i) - rest.at(b).at(i)) * value,
                                   1e-4f);
        }
    }
}

// A figure mesh from the modeller is welded as the bridge sent it: the engine
// un-welds it and drives every bone from the figure's own control.
TEST_F(QuillenTest, aReceivedFigureMeshIsUnweldedAndLinkedToTheFiguresControl)
{
    // This one call sets the flags, the control node and the label for a received mesh and returns
    // the nodes to use. The same list goes to the welder and to the engine below, which keeps the
    // order of the bones equal on both sides.
    const QList<OxNode*> nodes =
        m_quillen.setUpForReceivedMorph(m_figure, QStringLiteral("Wink"), QStringLiteral("Morphs"), false);
    EXPECT_EQ(nodes, bones());
    EXPECT_TRUE(m_quillen.getKyExported() && m_quillen.getWeldedGeometry() && m_quillen.getRemovedUnusedVertices());
    EXPECT_FALSE(m_quillen.getIgnoredInvisibleNodes());
    EXPECT_EQ(m_quillen.getControlNode(), m_figure);
    EXPECT_EQ(m_quillen.label(), QStringLiteral("p_Wink"));

    const OxFigureWelder welder(nodes, false, true, true, true, 0);
    ASSERT_TRUE(welder.geometry());
    // A copy is moved so that the welder's own mesh stays as it was built.
    const OxTSharedPointer<OxVertexMesh> received(welder.geometry()->clone());
    // Shifts the whole mesh by 3, so after un-welding each bone vertex should have the same delta,
    // including those that neighbouring bones shared in the welded mesh.
    received->translate(OxVec3(0, 0, 3));
    // Hands the mesh over directly, so no file is written or read in this test.
    m_quillen.createMorphsForNodes(received.get(), QListIterator<OxNode*>(nodes), &m_log);
    ASSERT_FALSE(m_log.hasWarningsOrErrors()) << m_log.toHtml().toStdString();

    auto* control = qobject_cast<OxFloatProperty*>(m_figure->findProperty(QStringLiteral("Wink")));
    ASSERT_TRUE(control);
    EXPECT_EQ(m_quillen.getControlProperty(), control);
    // Just the figure's control is set. The shift found on the bones below can therefore reach
    // them only through the links.
    control->setValue(1.0f);
    for (OxNode* node : nodes) {
        SCOPED_TRACE(node->getName().toStdString());
        OxMorph* morph = morphOf(node, "Wink");
        ASSERT_TRUE(morph);
        EXPECT_EQ(morph->getValueChannel()->getLabel(), QStringLiteral("p_Wink"));
        EXPECT_TRUE(morph->getValueChannel()->isHidden());
        const std::unique_ptr<OxVertexMesh> shaped(OxGeomEvaluator::evaluate(*node, oxScene->getTime()));
        const QVector<OxVec3> rest = restOf(node);
        for (int i = 0; i < rest.size(); ++i)
            oxtest::expectNear(shaped->getVertex(i), rest.at(i) + OxVec3(0, 0, 3), 1e-4f);
    }
}

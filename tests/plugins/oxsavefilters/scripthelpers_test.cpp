#include "oxarrayhelper.h"
#include "oxbone.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxposerjoint.h"
#include "oxpropertygrouptree.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxscenehelper.h"
#include "oxsettingshelper.h"
#include "oxskeleton.h"
#include "oxstringhelper.h"
#include "oxtesthelpers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A fresh application scene for each test; nodes added to it are owned by it.
class ScriptHelpersScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
    }
    void TearDown() override { oxScene->clear(); }

    static OxNode* addLabelledNode(const QString& label)
    {
        auto* node = new OxNode(label);
        node->setLabel(label);
        oxScene->addNode(node);
        return node;
    }
    static OxNode* addNodeWithModifiers(const QStringList& morphNames)
    {
        OxNode* node = addLabelledNode(QStringLiteral("Head"));
        node->setObject(new OxObject(QStringLiteral("head")));
        for (const QString& name : morphNames) {
            auto* morph = new OxMorph(new OxMorphDeltas(name));
            morph->setName(name);
            node->getObject()->addModifier(morph);
        }
        return node;
    }
    static OxFloatProperty* addProperty(OxElement* element, const QString& name, const QString& label, const QString& path)
    {
        auto* property = new OxFloatProperty(name, true);
        property->setLabel(label);
        property->setPath(path);
        element->addProperty(property);
        return property;
    }

    OxSceneHelper m_scene;
};

QVariantList scriptHelpersDelta(const QVariant& vertex, const QVariant& x, const QVariant& y, const QVariant& z)
{
    return QVariantList{vertex, x, y, z};
}

} // namespace

TEST_F(ScriptHelpersScene, uniqueNodeNamesAreCheckedAgainstLabelsAndSetAsNames)
{
    addLabelledNode(QStringLiteral("Cube"));
    addLabelledNode(QStringLiteral("Cube 2"));
    addLabelledNode(QStringLiteral("Cube 5"));
    addLabelledNode(QStringLiteral("Big  Box"));
    const struct {
        const char* wanted;
        const char* named;
    } cases[] = {{"Cube", "Cube 3"}, {"Cube 5", "Cube 3"}, {"Sphere", "Sphere"}, {"Big  Box", "Big  Box 2"}};
    for (const auto& c : cases) {
        auto node = std::make_unique<OxNode>(QStringLiteral("unnamed"));
        m_scene.setUniqueName(node.get(), QString::fromUtf8(c.wanted));
        EXPECT_EQ(node->getName(), QString::fromUtf8(c.named)) << c.wanted;
        EXPECT_EQ(node->getLabel(), node->getName()) << "an unlabelled node shows its name";
    }
    m_scene.setUniqueName(nullptr, QStringLiteral("Cube"));
}

TEST_F(ScriptHelpersScene, uniqueMorphNamesNumberAfterAnUnderscore)
{
    OxNode* head = addNodeWithModifiers({QStringLiteral("Smile_1"), QStringLiteral("Smile_2"), QStringLiteral("Big_Smile")});
    const struct {
        const char* wanted;
        const char* unique;
    } cases[] = {{"Smile_1", "Smile_3"}, {"Big_Smile", "Big_Smile_2"}, {"Frown", "Frown"}, {"Smile_2", "Smile_3"}};
    for (const auto& c : cases)
        EXPECT_EQ(m_scene.getUniqueMorphName(head, QString::fromUtf8(c.wanted)), QString::fromUtf8(c.unique)) << c.wanted;
    EXPECT_EQ(m_scene.getUniqueMorphName(addLabelledNode(QStringLiteral("Empty")), QStringLiteral("Smile")), QString());
    EXPECT_EQ(m_scene.getUniqueMorphName(nullptr, QStringLiteral("Smile")), QString());
}

TEST(ScriptHelpersArrays, searchesByValueAndByNameNeverFindNull)
{
    OxArrayHelper arrays;
    const QVariantList list{1, QStringLiteral("two"), 3.0};
    const struct {
        QVariant value;
        int index;
    } cases[] = {{1, 0},           {QStringLiteral("two"), 1},      {3, 2}, {QStringLiteral("1"), 0}, {4, -1},
                 {QVariant(), -1}, {QVariant(QVariant::String), -1}};
    for (const auto& c : cases)
        EXPECT_EQ(arrays.isInArray(list, c.value), c.index) << c.value.toString().toStdString();
    EXPECT_EQ(arrays.addToArray(list, 1), list);
    EXPECT_EQ(arrays.addToArray(list, 4).size(), 4);
    const QVariantList withNull = arrays.addToArray(list, QVariant());
    EXPECT_EQ(arrays.addToArray(withNull, QVariant()).size(), 5) << "a null is appended every time";

    QObject first, second, lookup;
    first.setObjectName(QStringLiteral("first"));
    second.setObjectName(QStringLiteral("second"));
    lookup.setObjectName(QStringLiteral("second"));
    const QVariantList objects{QStringLiteral("second"), QVariant::fromValue<QObject*>(nullptr), QVariant::fromValue(&first),
                               QVariant::fromValue(&second)};
    EXPECT_EQ(arrays.isInArrayByName(objects, &lookup), 3);
    EXPECT_EQ(arrays.isInArrayByName(objects, nullptr), -1);
    lookup.setObjectName(QStringLiteral("third"));
    EXPECT_EQ(arrays.isInArrayByName(objects, &lookup), -1);
}

TEST_F(ScriptHelpersScene, collectNodesReplacesBonesAndAsksForASelection)
{
    auto* figure = new OxSkeleton(QStringLiteral("Figure"));
    auto* hip = new OxBone(QStringLiteral("hip"));
    auto* thigh = new OxBone(QStringLiteral("thigh"));
    auto* shin = new OxBone(QStringLiteral("shin"));
    figure->addNodeChild(hip);
    hip->addNodeChild(thigh);
    thigh->addNodeChild(shin);
    oxScene->addNode(figure);
    OxNode* prop = addLabelledNode(QStringLiteral("Box"));

    OxQuestions::queueButton(QMessageBox::Ok);
    EXPECT_TRUE(m_scene.collectNodes(true, false, false).isEmpty());
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList(QStringLiteral("Selection Error: This action requires an item within the scene to be selected.")));

    oxScene->selectNode(shin);
    oxScene->selectNode(thigh);
    oxScene->selectNode(prop);
    const QObjectList asIs{shin, thigh, prop};
    EXPECT_EQ(m_scene.collectNodes(true, false, false), asIs);
    EXPECT_EQ(m_scene.collectNodes(true, true, false), (QObjectList{thigh, prop})) << "top-most selected ancestor, once";
    EXPECT_EQ(m_scene.collectNodes(true, false, true), (QObjectList{figure, prop}));
    oxScene->selectNode(figure);
    EXPECT_EQ(m_scene.collectNodes(true, true, false), (QObjectList{figure, prop})) << "a selected figure counts";
    EXPECT_EQ(m_scene.collectNodes(false, false, true), (QObjectList{figure, prop})) << "bones fold into the figure";
}

TEST_F(ScriptHelpersScene, findPropertyInGroupSkipsLabelHitsUnlessAskedToIgnoreLabels)
{
    OxNode* node = addLabelledNode(QStringLiteral("Lamp"));
    OxFloatProperty* bright = addProperty(node, QStringLiteral("Bright"), QStringLiteral("Bright"), QStringLiteral("Look"));
    OxFloatProperty* glow = addProperty(node, QStringLiteral("glow"), QStringLiteral("glow"), QStringLiteral("Look/Deep"));
    OxFloatProperty* dim = addProperty(node, QStringLiteral("Dim"), QStringLiteral("Dimmer"), QStringLiteral("Zoom"));
    OxPropertyGroup* top = node->getPropertyGroups()->getFirstChild();
    while (top && top->getName() != QStringLiteral("Look"))
        top = top->getNextSibling();
    ASSERT_TRUE(top);
    const struct {
        const char* name;
        bool traverse, recurse, nameLabelMatch;
        OxProperty* found;
    } cases[] = {
        {"Bright", false, false, false, nullptr}, {"Bright", false, false, true, bright}, {"glow", false, false, false, nullptr},
        {"glow", false, true, false, nullptr},    {"glow", false, true, true, glow},      {"Dim", false, true, true, nullptr},
        {"Dim", true, false, false, dim},         {"dim", true, true, true, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_scene.findPropertyInGroup(QString::fromUtf8(c.name), top, c.traverse, c.recurse, c.nameLabelMatch), c.found)
            << c.name << c.traverse << c.recurse << c.nameLabelMatch;
    EXPECT_EQ(m_scene.findPropertyInGroup(QStringLiteral("Dim"), top, true, false), dim);
    EXPECT_EQ(m_scene.findPropertyInGroup(QStringLiteral("Dim"), nullptr, true, true), nullptr);
}

TEST_F(ScriptHelpersScene, findControlPropertySearchesAFiguresBonesOnlyWhenRecursing)
{
    auto* figure = new OxSkeleton(QStringLiteral("Figure"));
    auto* hip = new OxBone(QStringLiteral("hip"));
    figure->addNodeChild(hip);
    oxScene->addNode(figure);
    OxFloatProperty* twist = addProperty(hip, QStringLiteral("Twist"), QStringLiteral("Twisting"), QStringLiteral("Pose"));
    EXPECT_EQ(m_scene.findControlProperty(QStringLiteral("Twist"), figure, true), twist);
    EXPECT_EQ(m_scene.findControlProperty(QStringLiteral("Twist"), figure, false), nullptr);
    EXPECT_EQ(m_scene.findControlProperty(QStringLiteral("Twist"), hip, false), twist);
    EXPECT_EQ(m_scene.findControlProperty(QStringLiteral("Twist"), nullptr, true), nullptr);
}

TEST_F(ScriptHelpersScene, createMorphFillsOrRefillsOneMorphBeforeTheJoint)
{
    auto* bone = new OxBone(QStringLiteral("jaw"));
    bone->setObject(new OxObject(QStringLiteral("jaw")));
    bone->getObject()->addModifier(new OxPoserJoint(QStringLiteral("joint")));
    oxScene->addNode(bone);
    const QVariantList deltas{scriptHelpersDelta(4, 0.5, 1, -2), scriptHelpersDelta(1, 2, 3, QVariant()).mid(0, 3),
                              scriptHelpersDelta(QStringLiteral("7"), QStringLiteral("0.25"), QStringLiteral("x"), 1)};
    OxMorph* morph = m_scene.createMorph(bone, QStringLiteral("Open"), deltas, false);
    ASSERT_TRUE(morph);
    EXPECT_EQ(morph->getName(), QStringLiteral("Open"));
    EXPECT_EQ(bone->getObject()->getModifier(0), morph) << "inserted before the joint";
    OxMorphDeltas* stored = morph->getDeltas();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->getVertexIndices(), (QVector<int>{4, 7})) << "a three-entry delta is skipped";
    EXPECT_EQ(stored->getDeltaVec(0).y, 1.0f);
    EXPECT_EQ(stored->getDeltaVec(1).x, 0.25f);
    EXPECT_EQ(stored->getDeltaVec(1).y, 0.0f) << "a text that is no number reads as 0";

    EXPECT_EQ(m_scene.createMorph(bone, QStringLiteral("Open"), QVariantList{QVariant(scriptHelpersDelta(9, 1, 1, 1))}, false),
              nullptr);
    EXPECT_EQ(stored->getVertexIndices(), (QVector<int>{4, 7})) << "unchanged without overwrite";
    EXPECT_EQ(m_scene.createMorph(bone, QStringLiteral("Open"), QVariantList{QVariant(scriptHelpersDelta(9, 1, 1, 1))}, true),
              morph);
    EXPECT_EQ(stored->getVertexIndices(), QVector<int>{9}) << "overwrite replaces every delta";
    EXPECT_EQ(bone->getObject()->getNumModifiers(), 2);
    EXPECT_EQ(m_scene.findPropertyInGroup(QStringLiteral("Open"), morph->getPropertyGroups(), true, true),
              morph->getValueChannel())
        << "a modifier's name finds its channel";

    EXPECT_EQ(m_scene.createMorph(bone, QStringLiteral("joint"), deltas, true), nullptr) << "not a morph";
    EXPECT_EQ(m_scene.createMorph(addLabelledNode(QStringLiteral("bare")), QStringLiteral("Open"), deltas, true), nullptr);
}

TEST_F(ScriptHelpersScene, createLinkIsReusedAndOnlyItsFactorsChange)
{
    OxNode* driven = addLabelledNode(QStringLiteral("Door"));
    OxNode* driver = addLabelledNode(QStringLiteral("Handle"));
    OxFloatProperty* swing = addProperty(driven, QStringLiteral("Swing"), QStringLiteral("Swing"), QStringLiteral("Pose"));
    OxFloatProperty* turn = addProperty(driver, QStringLiteral("Turn"), QStringLiteral("Turn"), QStringLiteral("Pose"));
    OxERCLink* link =
        m_scene.createLink(driven, QStringLiteral("Swing"), driver, QStringLiteral("Turn"), OxERCLink::Times, 2.0, 0.5);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->getProperty(), turn);
    EXPECT_EQ(link->getType(), int(OxERCLink::Times));
    EXPECT_EQ(swing->getNumControllers(), 1);
    EXPECT_EQ(m_scene.createLink(driven, QStringLiteral("Swing"), driver, QStringLiteral("Turn"), OxERCLink::Times, 3.0, 1.5),
              link);
    EXPECT_EQ(swing->getNumControllers(), 1);
    EXPECT_EQ(link->getScalar(), 3.0f);
    EXPECT_EQ(link->getAddend(), 1.5f);
    EXPECT_NE(m_scene.createLink(driven, QStringLiteral("Swing"), driver, QStringLiteral("Turn"), OxERCLink::Plus, 1.0, 0.0),
              link)
        << "another type makes another link";
    EXPECT_EQ(swing->getNumControllers(), 2);
    EXPECT_EQ(m_scene.createLink(driven, QStringLiteral("Swing"), driver, QStringLiteral("Missing"), OxERCLink::Plus, 1.0, 0.0),
              nullptr);
    EXPECT_EQ(m_scene.createLink(driver, QStringLiteral("Turn"), driven, QStringLiteral("Swing"), OxERCLink::Plus, 1.0, 0.0),
              nullptr)
        << "a link that closes a loop is refused";
    EXPECT_EQ(turn->getNumControllers(), 0);
}

TEST(ScriptHelpersSettings, valuesKeepTheTypeOfTheirDefault)
{
    OxSettingsHelper settings;
    const QString group = QStringLiteral("ScriptHelpersTest");
    settings.set(group, QStringLiteral("flag"), true);
    settings.set(group, QStringLiteral("text"), QStringLiteral("Pose Preset"));
    settings.set(group, QStringLiteral("number"), 2.5);
    settings.set(group, QStringLiteral("list"), QVariantList{1});
    EXPECT_EQ(settings.get(group, QStringLiteral("flag"), false), QVariant(true));
    EXPECT_EQ(settings.get(group, QStringLiteral("text"), QString()), QVariant(QStringLiteral("Pose Preset")));
    EXPECT_EQ(settings.get(group, QStringLiteral("number"), 0), QVariant(2.5));
    EXPECT_EQ(settings.get(group, QStringLiteral("missing"), 1.25), QVariant(1.25));
    EXPECT_FALSE(settings.get(group, QStringLiteral("list"), QVariantList{}).isValid());
    EXPECT_EQ(settings.get(group, QStringLiteral("list"), 7), QVariant(7.0)) << "an ignored value was not stored";
}

TEST(ScriptHelpersStrings, cleanUpsOfNamesAndTexts)
{
    OxStringHelper strings;
    EXPECT_EQ(strings.stripSpaces(QStringLiteral("Pose Preset")), QStringLiteral("PosePreset"));
    EXPECT_EQ(strings.stripSpaces(QStringLiteral(" a\tb ")), QStringLiteral("a\tb"));
    EXPECT_EQ(strings.changeSpecialChars(QStringLiteral("a/b\\c:d*e?f\"g<h>i|j!k.l m-n"), QStringLiteral("_")),
              QStringLiteral("a_b_c_d_e_f_g_h_i_j_k_l_m-n"));
    EXPECT_EQ(strings.prependCharsIfNumeric(QStringLiteral("3D Box"), QStringLiteral("_")), QStringLiteral("_3D Box"));
    EXPECT_EQ(strings.prependCharsIfNumeric(QStringLiteral("Box3"), QStringLiteral("_")), QStringLiteral("Box3"));
    EXPECT_EQ(strings.stripCRLF(QStringLiteral("a\r\nb\nc\r")), QStringLiteral("abc"));
    EXPECT_EQ(strings.getWords(QStringLiteral("  one \t two\n"), false), (QStringList{QString(), "one", "two", QString()}));
    EXPECT_EQ(strings.getWords(QStringLiteral("  one \t two\n"), true), (QStringList{"one", "two"}));
    EXPECT_EQ(strings.indentString(QStringLiteral("x"), 1), QStringLiteral("x"));
    EXPECT_EQ(strings.indentString(QStringLiteral("x"), 0), QStringLiteral("x"));
    EXPECT_EQ(strings.indentString(QStringLiteral("x"), 3), QStringLiteral("\t\tx"));
    EXPECT_EQ(strings.replaceAll(QStringLiteral("aAaa"), QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("bAbb"));
}

TEST(ScriptHelpersHeadless, aScriptCreatesTheHelpersAndCallsEachSlot)
{
    QTemporaryDir appData;
    const oxtest::ProcessResult run = oxtest::runNuvora(
        {QStringLiteral("--headless"), QStringLiteral(SAVEFILTERS_TEST_DIR "/scripts/scripthelpers.kya")}, appData.path());
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
    EXPECT_EQ(run.output.toStdString(), std::string("addToArray 1,2,3 2 2\n"
                                                    "isInArray 1 -1\n"
                                                    "isInArrayByName 1 -1\n"
                                                    "setUniqueName Cube 3\n"
                                                    "createMorph Smile_1 2 5\n"
                                                    "createMorph taken null\n"
                                                    "getUniqueMorphName Smile_2\n"
                                                    "collectNodes 1 3\n"
                                                    "findPropertyInGroup null null\n"
                                                    "findControlProperty null Swing\n"
                                                    "createLink 2 0.5 4 1 1\n"
                                                    "settings true 2.5 none\n"
                                                    "stripSpaces PosePreset\n"
                                                    "changeSpecialChars a_b_c_d\n"
                                                    "prependCharsIfNumeric _3D D3\n"
                                                    "stripCRLF ab\n"
                                                    "getWords 4 2\n"
                                                    "indentString \"\\t\\tx\"\n"
                                                    "replaceAll bAb\n"));
}

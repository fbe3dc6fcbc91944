/*
 * Checks what happens to the timeline when imported keys lie beyond its end and a main window is
 * up: the import asks, and the queued choice decides. SetUp prepares a document with one node and
 * fixed ranges on the shared scene. Each fill keys a new document property, imports it and leaves
 * the resulting number of keys in keys. A choice must be queued before the fill that asks for it.
 */
#include "oxcolladaimportdata.h"
#include "oxcolladapropertyvalueimport.h"
#include "oxfloatproperty.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"
#include "oxscene.h"

namespace {

// Keys beyond the timeline with a main window: the user decides whether it grows.
class ColladaKeyRangeWindow : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        oxtest::MainWindowTest::SetUp();
        // Questions are recorded globally, so those of an earlier test would otherwise be counted
        // here.
        OxQuestions::reset();
        *document.Slot() = CioCreateDocument();
        document->NewDocument(nullptr);
        CioSmartPtr<ICioScene> scene;
        document->CreateScene("scene", scene.Slot());
        scene->CreateNode("node", node.Slot());
        // 4800 ticks are one second: a key at 0.5 fits into both ranges, one at 2.0 into neither.
        oxScene->setAnimRange(OxTimeRange(0, 4800));
        oxScene->setPlayRange(OxTimeRange(0, 2400));
    }
    void TearDown() override
    {
        // The node goes before its document, and both before the window is taken down.
        node = nullptr;
        document = nullptr;
        oxtest::MainWindowTest::TearDown();
    }
    // Fills a new float property from a document property keyed at `seconds`.
    void fill(const char* name, std::initializer_list<float> seconds)
    {
        CioSmartPtr<ICioProperty> source;
        node->CreateProperty(name, source.Slot());
        for (float time : seconds)
            source->AddNumericKey(1, time, 1.0f);
        OxFloatProperty property(QString::fromLatin1(name), true);
        OxColladaImportData state;
        OxColladaPropertyValueImport(state).importPropertyValues(&property, source.Get(), false);
        keys = property.getNumKeys();
    }
    static int questions()
    {
        return OxQuestions::askedQuestions().filter(QStringLiteral("Animation Range : Total Frames")).size();
    }

    CioSmartPtr<ICioDocument> document;
    CioSmartPtr<ICioNode> node;
    int keys = 0;
};

TEST_F(ColladaKeyRangeWindow, YesGrowsBothRangesOnceForAllLaterKeys)
{
    OxQuestions::queueChoice(0);
    fill("first", {0.5f, 2.0f});
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(oxScene->getAnimRange().end, 9600);
    EXPECT_EQ(oxScene->getPlayRange().end, 9600);
    // Keys within the grown ranges ask nothing.
    fill("second", {1.0f, 1.5f});
    EXPECT_EQ(questions(), 1);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty());
}

TEST_F(ColladaKeyRangeWindow, NoKeepsTheRangesAndALaterPropertyAsksAgain)
{
    // Choice 1 declines. The keys are still added, beyond the unchanged ranges.
    OxQuestions::queueChoice(1);
    fill("first", {0.5f, 2.0f});
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(oxScene->getAnimRange().end, 4800);
    EXPECT_EQ(oxScene->getPlayRange().end, 2400);
    OxQuestions::queueChoice(0);
    // The refusal is not remembered: this key, at 3 * 4800 = 14400, asks a second time.
    fill("second", {3.0f});
    EXPECT_EQ(questions(), 2);
    EXPECT_EQ(oxScene->getAnimRange().end, 14400);
    EXPECT_EQ(oxScene->getPlayRange().end, 14400);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty());
}

} // namespace

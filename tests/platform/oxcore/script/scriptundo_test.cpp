/*
 * Checks how changes made by a script are grouped on the application's undo stack. Each test runs
 * a small script that sets a rotation and a morph value through the shared scene, with different
 * undo calls placed around the two changes, and then reads values and stack from C++. A step can
 * be accepted, broken off by an error, or left open when the script ends, and each outcome treats
 * the values and the stack differently. The step count is compared with the one taken at the end
 * of SetUp.
 */
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxscriptundo.h"
#include "oxundostack.h"

#include <gtest/gtest.h>

namespace {

// A node "lamp" with a morph "Glow" on its object, in the application's scene.
class ScriptUndoScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        m_node = new OxNode(QStringLiteral("lamp"));
        m_node->setObject(new OxObject(QStringLiteral("lamp")));
        m_morph = new OxMorph(new OxMorphDeltas(QStringLiteral("Glow")));
        m_morph->setName(QStringLiteral("Glow"));
        m_node->getObject()->addModifier(m_morph);
        oxScene->addNode(m_node);
        // Taken last, so that whatever clearing and filling the scene does to the stack is already
        // in the baseline.
        m_steps = oxUndoStack->count();
    }
    void TearDown() override { oxScene->clear(); }

    // Runs `steps` around the two changes a preset makes.
    static bool runPresetLike(const QString& steps)
    {
        // The text in steps is appended after the definition of change(), so it can call it at any
        // point. The result is false when the script throws, and the tests rely on that.
        OxScript script(QStringLiteral("var lamp = Scene.findNode(\"lamp\");\n"
                                       "function change() {\n"
                                       "  lamp.getXRotControl().setValue(30);\n"
                                       "  lamp.getObject().findModifier(\"Glow\").getValueChannel().setValue(0.5);\n"
                                       "}\n") +
                        steps);
        return script.execute();
    }

    OxNode* m_node = nullptr;
    OxMorph* m_morph = nullptr;
    int m_steps = 0;
};

} // namespace

TEST_F(ScriptUndoScene, aPropertyAndAMorphSetBetweenBeginAndAcceptUndoInOneStep)
{
    // The caption keeps its own quotation marks, hence the double escaping: once for C++ and once
    // for the script string.
    ASSERT_TRUE(runPresetLike(QStringLiteral("beginUndo(); change(); acceptUndo(\"\\\"lamp.kyb\\\"\");")));
    EXPECT_EQ(m_node->getXRotControl()->getValue(), 30.0f);
    EXPECT_EQ(m_morph->getValueChannel()->getValue(), 0.5f);
    // Two properties on different objects were changed, yet the stack grows by one, so the single
    // undo() below has to bring both back to 0.
    EXPECT_EQ(oxUndoStack->count(), m_steps + 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("\"lamp.kyb\""));
    oxUndoStack->undo();
    EXPECT_EQ(m_node->getXRotControl()->getValue(), 0.0f);
    EXPECT_EQ(m_morph->getValueChannel()->getValue(), 0.0f);
}

TEST_F(ScriptUndoScene, aScriptThatFailsInsideAStepLeavesTheSceneAsItWas)
{
    // The error comes after both values were set, so the open step must be rolled back: values at
    // 0, nothing added to the stack and no step left open.
    EXPECT_FALSE(runPresetLike(QStringLiteral("beginUndo(); change(); throw new Error(\"stop\");")));
    EXPECT_EQ(m_node->getXRotControl()->getValue(), 0.0f);
    EXPECT_EQ(m_morph->getValueChannel()->getValue(), 0.0f);
    EXPECT_EQ(oxUndoStack->count(), m_steps);
    EXPECT_EQ(OxScriptUndo::openSteps(), 0);
}

TEST_F(ScriptUndoScene, aStepLeftOpenEndsWithItsScriptAndAcceptWithoutStepDoesNothing)
{
    // acceptUndo() without an open step must not throw, or the changes after it would not run. The
    // step left open by a script that succeeds is closed with its changes kept, 30 stays, but no
    // entry is added; a failing script gets its changes taken back.
    ASSERT_TRUE(runPresetLike(QStringLiteral("acceptUndo(\"none\"); beginUndo(); change();")));
    EXPECT_EQ(m_node->getXRotControl()->getValue(), 30.0f);
    EXPECT_EQ(OxScriptUndo::openSteps(), 0);
    EXPECT_EQ(oxUndoStack->count(), m_steps);
}

TEST_F(ScriptUndoScene, theUndoStackObjectHoldsAndAcceptsAsPresetsCallIt)
{
    ASSERT_TRUE(runPresetLike(QStringLiteral("UndoStack.beginHold(); change(); UndoStack.accept(\"Warpen Preset\");")));
    EXPECT_EQ(oxUndoStack->count(), m_steps + 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Warpen Preset"));
    oxUndoStack->undo();
    EXPECT_EQ(m_node->getXRotControl()->getValue(), 0.0f);
}

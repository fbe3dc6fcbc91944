// The if-then-else brick: its branch code for any number of values and
// types, retyping with links kept, its menu entries, presets and copies, and
// scene files, damaged ones included.
#include "brickcode.h"
#include "brickroundtrip.h"
#include "inputactionstest.h"
#include "inputlabelsettings.h"
#include "math/oxaddinputtoifelseaction.h"
#include "math/oxifelsebrick.h"
#include "math/oxremoveinputtoifelseaction.h"
#include "math/oxvaluebrick.h"
#include "oxbrickmaterial.h"
#include "oxbrickoptionsframe.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxenumproperty.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxsettings.h"
#include "surface/oxsimplesurfacebrick.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The brick's whole text as the framework strings it together.
QString ifElseText(const OxIfElseBrick& brick)
{
    // The call opens the if block, scope 0 closes it and opens the else block, and scope 1 closes
    // that one. None of the three pieces balances its braces alone, so they are checked joined,
    // with a bar marking each seam.
    return oxtest::emittedCall(brick) + QStringLiteral("|") + oxtest::emittedScope(brick, 0) + QStringLiteral("|") +
           oxtest::emittedScope(brick, 1);
}

OxIfElseBrick* ifElseWithInputs(int inputs, bool colour)
{
    // A new brick already holds one value, so that one is removed first and the loop counts from
    // zero; `inputs` may therefore be 0. The caller owns the result.
    auto* brick = new OxIfElseBrick;
    brick->removeLastInput();
    for (int i = 0; i < inputs; ++i)
        brick->addInput(QStringLiteral("Value"));
    // Retyping comes after the values are added and works only while `oxScene` is set, so a colour
    // brick needs a live scene.
    if (colour)
        brick->getTypeSelector()->setValue(1);
    return brick;
}

} // namespace

TEST(IfElseBrick, aNewBrickHasOneFloatValue)
{
    OxIfElseBrick brick;
    EXPECT_EQ(oxtest::paramNamesAndLabels(brick),
              QStringList({"if:If", "arg_0:Value", "arg_0_then:Then Value", "arg_0_else:Else Value"}));
    EXPECT_EQ(brick.getPreferredName(), QStringLiteral("If Then Else"));
    EXPECT_EQ(brick.getDefaultCategory(), QStringLiteral("Math/"));
    EXPECT_TRUE(brick.isScopedBrick());
    EXPECT_EQ(brick.getNumScopesNeeded(), 2);
    // Index 2 is `arg_0_then` and index 3 is `arg_0_else`: each branch input belongs to the scope
    // whose text reads it.
    EXPECT_EQ(brick.getParameter(2)->getScope(), 0);
    EXPECT_EQ(brick.getParameter(3)->getScope(), 1);
    // Adding, removing and adding again must give `arg_1` once more, not `arg_2`: a removed value
    // frees its number. `mid(4)` skips `if` and the three parameters of the first value.
    brick.addInput(QStringLiteral("Mask"));
    brick.removeLastInput();
    brick.addInput(QStringLiteral("Mask"));
    EXPECT_EQ(oxtest::paramNamesAndLabels(brick).mid(4),
              QStringList({"arg_1:Mask", "arg_1_then:Then Mask", "arg_1_else:Else Mask"}));
}

TEST(IfElseBrick, branchTextsStayBalancedForAnyNumberOfValues)
{
    oxScene->clear();
    // The two rows with two values share the same text but not the same parameter order. As
    // floats, each output is followed by its own branch inputs; as colours, both outputs come
    // first, which moves `arg_0_then` from index 2 to index 3. Code that finds parameters by index
    // has to allow for this.
    const struct {
        int inputs;
        bool colour;
        const char* params;
        const char* text;
    } cases[] = {
        {0, false, "if", "\nif(v_if!=0){|\n}\nelse{\n|\n}\n\n"},
        {1, false, "if arg_0 arg_0_then arg_0_else",
         "\nif(v_if!=0){|\nv_arg_0=v_arg_0_then;\n}\nelse{\n|\nv_arg_0=v_arg_0_else;\n}\n\n"},
        {2, false, "if arg_0 arg_0_then arg_0_else arg_1 arg_1_then arg_1_else",
         "\nif(v_if!=0){|\nv_arg_0=v_arg_0_then;\nv_arg_1=v_arg_1_then;\n}\nelse{\n|\nv_arg_0=v_arg_0_else;\nv_arg_1=v_arg_1_"
         "else;\n}"
         "\n\n"},
        {2, true, "if arg_0 arg_1 arg_0_then arg_0_else arg_1_then arg_1_else",
         "\nif(v_if!=0){|\nv_arg_0=v_arg_0_then;\nv_arg_1=v_arg_1_then;\n}\nelse{\n|\nv_arg_0=v_arg_0_else;\nv_arg_1=v_arg_1_"
         "else;\n}"
         "\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        std::unique_ptr<OxIfElseBrick> brick(ifElseWithInputs(c.inputs, c.colour));
        QStringList names;
        for (int i = 0; i < brick->getNumParameters(); ++i)
            names << brick->getParameter(i)->getArgName();
        EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(), std::string(c.params));
        EXPECT_EQ(ifElseText(*brick).toStdString(), std::string(c.text));
        // Starts at 1 because index 0 is `if`, the condition, whose type is not part of this
        // check.
        for (int i = 1; i < brick->getNumParameters(); ++i)
            EXPECT_EQ(brick->getParameter(i)->getType(), int(c.colour ? OxBrickParam::Color : OxBrickParam::Float));
    }
}

TEST(IfElseBrick, retypingKeepsTheLinksAndEveryRowCompiles)
{
    oxScene->clear();
    for (int inputs : {1, 2}) {
        SCOPED_TRACE(inputs);
        // Owns the three heap bricks. `surface` and `set` are declared further down, so they are
        // destroyed before the bricks they are linked to.
        std::vector<std::unique_ptr<OxShaderBrick>> owned;
        auto* brick = ifElseWithInputs(inputs, false);
        owned.emplace_back(brick);
        auto* thenValue = new OxValueBrick;
        auto* elseValue = new OxValueBrick;
        owned.emplace_back(thenValue);
        owned.emplace_back(elseValue);
        thenValue->getTypeSelectorProperty()->setValue(1);
        elseValue->getTypeSelectorProperty()->setValue(1);
        // One link is made before the retype and the other after it. The first meets an input that
        // is still a float, so the retype has to deal with an input already in use; the second
        // meets the new colour input.
        ASSERT_TRUE(oxtest::link(*thenValue, "out", *brick, "arg_0_then"));
        brick->getTypeSelector()->setValue(1);
        ASSERT_TRUE(oxtest::link(*elseValue, "out", *brick, "arg_0_else"));
        // Looked up by name after the retype, since a pointer or index taken earlier need not fit
        // any more: with two values, `arg_0_then` moves from index 2 to 3.
        OxBrickParam* thenInput = brick->findParameterByArg(QStringLiteral("arg_0_then"));
        ASSERT_NE(thenInput, nullptr);
        EXPECT_EQ(thenInput->getType(), int(OxBrickParam::Color));
        EXPECT_EQ(thenInput->getScope(), 0);
        OxSimpleSurfaceBrick surface;
        ASSERT_TRUE(oxtest::link(*brick, "arg_0", surface, "c_in"));
        OxBrickSet set(&surface);
        const QString source = set.compile(QStringLiteral("ifelse"));
        // Finding the else branch shows that the brick was reached from the surface, through
        // `arg_0`, and that its scope text was emitted.
        EXPECT_TRUE(source.contains(QLatin1String("else{"))) << source.toStdString();
        EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("ifelse")).toStdString(), "");
    }
}

TEST(IfElseBrick, noSceneMeansNoRetype)
{
    OxIfElseBrick brick;
    // The global is put back before the checks, so neither they nor the brick's destructor run
    // without a scene. The brick is also built while the scene is still there, which leaves the
    // selector change as the one step that runs without it.
    OxScene* scene = oxScene;
    oxScene = nullptr;
    brick.getTypeSelector()->setValue(1);
    oxScene = scene;
    EXPECT_EQ(brick.getParameter(1)->getType(), int(OxBrickParam::Float));
    EXPECT_EQ(brick.getParameter(2)->getType(), int(OxBrickParam::Float));
}

TEST(IfElseBrick, settingsKeepTheLabelsAndSkipEmptyOnes)
{
    const oxtest::InputLabelSettings settings("IfElseBrickInputs", "A", "B", 0);
    OxIfElseBrick brick;
    // `setAttributes` hands back the brick it was called on, so the result is compared by address.
    EXPECT_EQ(brick.setAttributes(&settings.tree), &brick);
    EXPECT_EQ(oxtest::paramNamesAndLabels(brick), QStringList({"if:If", "arg_0:A", "arg_0_then:Then A", "arg_0_else:Else A",
                                                               "arg_1:B", "arg_1_then:Then B", "arg_1_else:Else B"}));
    OxSettings copied;
    brick.getAttributes(&copied);
    // The new brick starts with one value labelled "Value". Equal lists therefore need the copied
    // labels to replace that value, not to follow it: A and B give seven parameters, not ten.
    OxIfElseBrick pasted;
    pasted.setAttributes(&copied);
    EXPECT_EQ(oxtest::paramNamesAndLabels(pasted), oxtest::paramNamesAndLabels(brick));
}

TEST(IfElseBrickSceneFile, threeValuesComeBackAndDamageNeverCrashes)
{
    oxScene->clear();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ifelse.kys"));
    auto* surface = new OxSimpleSurfaceBrick;
    auto* brick = ifElseWithInputs(3, true);
    // The link goes to the last of the three outputs, so the saved network depends on a value
    // beyond the one a new brick starts with.
    ASSERT_TRUE(oxtest::link(*brick, "arg_2", *surface, "c_in"));
    const QStringList saved = oxtest::paramNamesAndLabels(*brick);
    const QList<OxShaderBrick*> loaded = oxtest::roundTrip({surface, brick}, path);
    ASSERT_EQ(loaded.size(), 2);
    // Loaded bricks are expected in the order they were handed over: the surface at 0, this brick
    // at 1.
    auto* back = qobject_cast<OxIfElseBrick*>(loaded[1]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(oxtest::paramNamesAndLabels(*back), saved);
    EXPECT_EQ(back->getNumInputs(), 3);
    EXPECT_EQ(oxtest::emittedScope(*back, 1).toStdString(),
              "\nv_arg_0=v_arg_0_else;\nv_arg_1=v_arg_1_else;\nv_arg_2=v_arg_2_else;\n}\n\n");
    // Three values take 1 + 3 * 3 = 10 parameters; removing one leaves 1 + 2 * 3 = 7. This shows
    // that a loaded brick can still be edited.
    back->removeLastInput();
    EXPECT_EQ(back->getNumParameters(), 7);

    const int failed = oxtest::loadDamagedCopies(path, 200, [](OxBrickMaterial& material) {
        for (OxShaderBrick* each : material.getBricks()) {
            if (auto* root = qobject_cast<OxSimpleSurfaceBrick*>(each)) {
                OxBrickSet set(root);
                const QString source = set.compile(QStringLiteral("damagedif"));
                // Either outcome is accepted for a damaged network, but an empty source has to
                // come with an error text; failing silently is not allowed.
                EXPECT_TRUE(!source.isEmpty() || !set.getError().isEmpty());
            }
            if (auto* ifElse = qobject_cast<OxIfElseBrick*>(each)) {
                // Each value needs three parameters besides `if`, so three values need at least
                // 10. The check is an upper bound, not an equality: spare parameters are
                // tolerated, but a value without its parameters is not.
                EXPECT_LE(ifElse->getNumInputs() * 3 + 1, ifElse->getNumParameters());
                // Editing a damaged brick works on what it kept.
                ifElse->addInput(QStringLiteral("Extra"));
                ifElse->removeLastInput();
            }
        }
    });
    // At least one copy has to be counted as failed, or the run would say nothing about how damage
    // is reported.
    EXPECT_GT(failed, 0);
}

// A stored count out of range fails the load with an error; a count that
// leaves pointers beyond it keeps only the records it announces.
TEST(IfElseBrickSceneFile, handMadeCountsFailOrAreIgnored)
{
    oxScene->clear();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("counted.kys"));
    ASSERT_NE(oxtest::roundTrip(ifElseWithInputs(3, false), path), nullptr);
    // Three values are saved, so 4 announces one record too many and fails, while 1 and 0 announce
    // fewer than there are and load. -1 and the largest `qint32` cover both ends of the range,
    // where a count multiplied or used as a size unchecked would go wrong.
    const struct {
        qint32 count;
        bool loads;
    } cases[] = {{-1, false}, {2147483647, false}, {4, false}, {1, true}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const int result = oxtest::loadWithSectionInt(path, OxIfElseBrick::SectionInputs, 3, c.count);
        // A result of -1 stops the test here. The check below compares with `Ok` alone, so the
        // rows that expect a failure would otherwise accept -1 as one.
        ASSERT_NE(result, -1);
        EXPECT_EQ(result == OxScene::Ok, c.loads) << oxScene->getLastError().toStdString();
        if (!c.loads) {
            EXPECT_FALSE(oxScene->getLastError().isEmpty());
        }
    }
    oxScene->clear();
}

using IfElseActions = oxtest::InputActionsTest<OxIfElseBrick, OxAddInputToIfElseAction, OxRemoveInputToIfElseAction>;

TEST_F(IfElseActions, menuEntriesAddAndRemoveValues)
{
    EXPECT_EQ(brick.getBrickActionList().mid(0, 3),
              QStringList({QString(), "OxRemoveInputToIfElseAction", "OxAddInputToIfElseAction"}));
    // With one value the brick has four parameters, at indices 0 to 3, and the suggested label
    // carries the next number, 4.
    EXPECT_EQ(add.suggestedLabel(), QStringLiteral("param 4"));
    // Each answer is queued before the trigger that asks for it. The first adds "Mask" and the
    // cancelled one adds nothing, so the count goes from 1 to 2.
    OxQuestions::queueText(QStringLiteral("Mask"));
    add.trigger();
    OxQuestions::queueCancel();
    add.trigger();
    EXPECT_EQ(brick.getNumInputs(), 2);
    // One removal more than there are values: the third finds none left and must leave `if` in
    // place.
    for (int i = 0; i < 3; ++i) {
        OxQuestions::queueButton(QMessageBox::Ok);
        remove.trigger();
    }
    EXPECT_EQ(oxtest::paramNamesAndLabels(brick), QStringList({"if:If"}));

    OxValueBrick other;
    OxBrickOptionsFrame otherFrame;
    otherFrame.setBrick(&other);
    // The action takes its target from the brick its frame shows, and a brick of another class
    // gives a null target.
    add.setBrickOptionsFrame(&otherFrame);
    EXPECT_EQ(add.getTarget(), nullptr);
}

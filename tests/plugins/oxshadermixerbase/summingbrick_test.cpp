// The summing brick: its statement for any number of inputs under both
// operations, its add and remove menu entries, presets and copies, and scene
// files.
#include "brickcode.h"
#include "brickroundtrip.h"
#include "inputactionstest.h"
#include "inputlabelsettings.h"
#include "math/oxaddinputtosummingaction.h"
#include "math/oxremoveinputtosummingaction.h"
#include "math/oxsummingbrick.h"
#include "math/oxvaluebrick.h"
#include "oxbrickmaterial.h"
#include "oxbrickoptionsframe.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxenumproperty.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"
#include "oxsettings.h"
#include "surface/oxsimplesurfacebrick.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Parameter 0 is the output, so a brick with count inputs has count + 1 parameters. With count 1,
// a new brick goes from 4 parameters to 3 to 2 and stops. It can only shrink a brick: asking for
// more inputs than it has changes nothing.
void keepInputs(OxSummingBrick& brick, int count)
{
    while (brick.getNumParameters() > count + 1)
        brick.removeLastInput();
}

} // namespace

TEST(SummingBrick, aNewBrickSumsThreeLightingParts)
{
    OxSummingBrick brick;
    EXPECT_EQ(oxtest::paramNamesAndLabels(brick),
              QStringList({"total:Total", "param_1:Diffuse", "param_2:Ambient", "param_3:Specular"}));
    EXPECT_EQ(brick.getPreferredName(), QStringLiteral("Summing Brick"));
    EXPECT_EQ(brick.getDefaultCategory(), QStringLiteral("Math/"));
    EXPECT_EQ(brick.type(), 0);
    EXPECT_TRUE(brick.writeConnectionsAsIndexes());
    // Index 1 is the first input, as index 0 holds the output.
    EXPECT_EQ(brick.getParameter(1)->getType(), int(OxBrickParam::Color));

    // The names follow the count: a removed name is given out again.
    brick.removeLastInput();
    brick.addInput(QStringLiteral("Rim"));
    EXPECT_EQ(oxtest::paramNamesAndLabels(brick).last(), QStringLiteral("param_3:Rim"));
    // The output is never removed.
    keepInputs(brick, 0);
    brick.removeLastInput();
    EXPECT_EQ(oxtest::paramNamesAndLabels(brick), QStringList({"total:Total"}));
}

TEST(SummingBrick, statementJoinsTheInputsOrGivesTheNeutralColour)
{
    // One input needs no operator, so both operations give the same plain assignment. Without
    // inputs the statement still has to assign something: 0 leaves a sum unchanged and 1 leaves a
    // product unchanged.
    const struct {
        int inputs;
        int operation;
        const char* code;
    } cases[] = {
        {3, OxSummingBrick::Add, "v_total=v_param_1+v_param_2+v_param_3;"},
        {3, OxSummingBrick::Multiply, "v_total=v_param_1*v_param_2*v_param_3;"},
        {1, OxSummingBrick::Add, "v_total=v_param_1;"},
        {1, OxSummingBrick::Multiply, "v_total=v_param_1;"},
        {0, OxSummingBrick::Add, "v_total=color(0);"},
        {0, OxSummingBrick::Multiply, "v_total=color(1);"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto* brick = new OxSummingBrick;
        brick->getOperationSelector()->setValue(c.operation);
        keepInputs(*brick, c.inputs);
        // The bare call is checked before anything is linked, with the inputs still under their
        // own variable names.
        EXPECT_EQ(oxtest::emittedCall(*brick).toStdString(), std::string(c.code));

        // Inside a surface, with a colour linked into every input.
        std::vector<std::unique_ptr<OxShaderBrick>> owned;
        // The vector is declared before the surface, so the surface is destroyed first, while the
        // bricks linked into it are still alive. From here the vector owns the heap bricks.
        owned.emplace_back(brick);
        OxSimpleSurfaceBrick surface;
        ASSERT_TRUE(oxtest::link(*brick, "total", surface, "c_in"));
        // Starts at 1 to pass over the output; with no inputs the loop does nothing and the
        // neutral colour itself is compiled.
        for (int i = 1; i < brick->getNumParameters(); ++i) {
            auto* colour = new OxValueBrick;
            owned.emplace_back(colour);
            ASSERT_TRUE(brick->addConnection(i, colour, 0));
        }
        EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("summing")).toStdString(), "");
    }
}

// The operation alters the emitted statement but not the parameters, so the count stays at 4: the
// output and three inputs.
TEST(SummingBrick, changingTheOperationOnlyInvalidates)
{
    OxSummingBrick brick;
    // The spy has to exist before the value changes, as it records just the signals sent after its
    // creation. Exactly one is expected for one change.
    QSignalSpy invalidated(&brick, &OxShaderBrick::invalidateFiles);
    brick.getOperationSelector()->setValue(OxSummingBrick::Multiply);
    EXPECT_EQ(invalidated.count(), 1);
    EXPECT_EQ(brick.getNumParameters(), 4);
}

TEST(SummingBrick, settingsKeepTheLabelsAndSkipEmptyOnes)
{
    const oxtest::InputLabelSettings settings("SumBrickInputs", "A", "B", 1);
    OxSummingBrick brick;
    // Stored labels replace the three default inputs rather than being added to them: two labels
    // leave the output and two inputs. The call hands back the brick itself.
    EXPECT_EQ(brick.setAttributes(&settings.tree), &brick);
    EXPECT_EQ(oxtest::paramNamesAndLabels(brick), QStringList({"total:Total", "param_1:A", "param_2:B"}));

    // Copy and paste.
    brick.addInput(QStringLiteral("C"));
    // The copy goes through a settings object, as the clipboard would: each label sits in the
    // "SumBrickInputs" group under its input's argument name. The added "C" makes the copied set
    // differ from the one first loaded.
    OxSettings copied;
    brick.getAttributes(&copied);
    ASSERT_NE(copied.getSettingsValue(QStringLiteral("SumBrickInputs")), nullptr);
    EXPECT_EQ(copied.getSettingsValue(QStringLiteral("SumBrickInputs"))->getStringValue(QStringLiteral("param_1")),
              QStringLiteral("A"));
    OxSummingBrick pasted;
    pasted.setAttributes(&copied);
    EXPECT_EQ(oxtest::paramNamesAndLabels(pasted), oxtest::paramNamesAndLabels(brick));

    // Without the group the inputs stay.
    OxSummingBrick untouched;
    // This passes the inner label settings instead of the tree around them, so the brick finds no
    // "SumBrickInputs" group in them and keeps its 4 default parameters.
    untouched.setAttributes(&settings.labels);
    EXPECT_EQ(untouched.getNumParameters(), 4);
}

TEST(SummingBrickSceneFile, inputsAndOperationComeBack)
{
    QTemporaryDir folder;
    auto* brick = new OxSummingBrick;
    brick->getOperationSelector()->setValue(OxSummingBrick::Multiply);
    // Specular goes and Rim takes over the name param_3, then Glow becomes param_4. Both the
    // labels and the count now differ from a new brick's, so a loader that just built a default
    // brick would be noticed.
    brick->removeLastInput();
    brick->addInput(QStringLiteral("Rim"));
    brick->addInput(QStringLiteral("Glow"));
    const QStringList saved = oxtest::paramNamesAndLabels(*brick);
    // The cast gives null if the file brings back another class, which the next check catches.
    auto* loaded = qobject_cast<OxSummingBrick*>(oxtest::roundTrip(brick, folder.filePath(QStringLiteral("sum.kys"))));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(oxtest::paramNamesAndLabels(*loaded), saved);
    ASSERT_NE(loaded->getOperationSelector(), nullptr);
    EXPECT_EQ(loaded->getOperationSelector()->getValue(), int(OxSummingBrick::Multiply));
    // A loaded brick must react to its selector just as a new one does. The stored value is
    // Multiply, so setting Add is a real change and has to send one signal.
    QSignalSpy invalidated(loaded, &OxShaderBrick::invalidateFiles);
    loaded->getOperationSelector()->setValue(OxSummingBrick::Add);
    EXPECT_EQ(invalidated.count(), 1);
}

// Damaged files of a scene holding summing bricks load whole or not at all;
// what loads compiles or says why not.
TEST(SummingBrickSceneFile, damagedFilesNeverCrashTheLoader)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sums.kys"));
    auto* surface = new OxSimpleSurfaceBrick;
    auto* sum = new OxSummingBrick;
    auto* product = new OxSummingBrick;
    product->getOperationSelector()->setValue(OxSummingBrick::Multiply);
    // The product keeps a single input, so the file holds summing bricks with different input
    // counts and different operations, chained from product to sum to surface.
    keepInputs(*product, 1);
    ASSERT_TRUE(oxtest::link(*sum, "total", *surface, "c_in"));
    ASSERT_TRUE(oxtest::link(*product, "total", *sum, "param_2"));
    ASSERT_EQ(oxtest::roundTrip({surface, sum, product}, path).size(), 3);
    // The callback examines the materials of the copies that did load, and the returned count
    // covers those that did not.
    const int failed = oxtest::loadDamagedCopies(path, 200, [](OxBrickMaterial& material) {
        // Compiling starts from a surface root, so a material that lost its root to the damage is
        // passed over.
        for (OxShaderBrick* brick : material.getBricks())
            if (auto* root = qobject_cast<OxSimpleSurfaceBrick*>(brick)) {
                OxBrickSet set(root);
                const QString source = set.compile(QStringLiteral("damagedsum"));
                // Either outcome is fine for a damaged network, but an empty source without an
                // error message would be a silent failure.
                EXPECT_TRUE(!source.isEmpty() || !set.getError().isEmpty());
            }
    });
    // Shows that the damage is strong enough to matter: if no copy were refused, the test would
    // have exercised just the ordinary loading path.
    EXPECT_GT(failed, 0);
}

using SummingActions = oxtest::InputActionsTest<OxSummingBrick, OxAddInputToSummingAction, OxRemoveInputToSummingAction>;

// The brick starts with 4 parameters. "Rim" makes 5, the empty and cancelled dialogs leave 5, and
// the removals then bring it down to 1.
TEST_F(SummingActions, menuEntriesComeFirstAndAskThroughTheDialogs)
{
    const QStringList actions = brick.getBrickActionList();
    ASSERT_GE(actions.size(), 3);
    // The brick's own entries must come before whatever else the list holds, hence the check of
    // the first three positions: an empty string, remove, then add.
    EXPECT_EQ(actions.mid(0, 3), QStringList({QString(), "OxRemoveInputToSummingAction", "OxAddInputToSummingAction"}));
    EXPECT_EQ(add.text(), QStringLiteral("Add input..."));
    EXPECT_EQ(remove.text(), QStringLiteral("Remove Input..."));
    EXPECT_EQ(add.getTarget(), &brick);
    // The suggested number is the one the next input will get: with param_1 to param_3 taken, it
    // is 4.
    EXPECT_EQ(add.suggestedLabel(), QStringLiteral("param 4"));

    // The answer is queued before the trigger, since the dialog is asked for during the trigger
    // call and takes its reply from the queue.
    OxQuestions::queueText(QStringLiteral("Rim"));
    add.trigger();
    EXPECT_EQ(oxtest::paramNamesAndLabels(brick).last(), QStringLiteral("param_4:Rim"));
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList({"Add input...: Input Name"}));

    // An empty or cancelled dialog adds nothing.
    OxQuestions::queueText(QString());
    add.trigger();
    OxQuestions::queueCancel();
    add.trigger();
    EXPECT_EQ(brick.getNumParameters(), 5);

    // Cancel keeps the input; OK removes down to the output alone, then nothing.
    expectCancelledRemoveKeeps(5);
    // Four rounds remove the four inputs; the fifth finds the output alone and must leave it in
    // place.
    for (int i = 0; i < 5; ++i) {
        OxQuestions::queueButton(QMessageBox::Ok);
        remove.trigger();
    }
    EXPECT_EQ(oxtest::paramNamesAndLabels(brick), QStringList({"total:Total"}));
}

// The wrong brick class must be left as it was, with its 2 parameters, and the fixture's summing
// brick must not be changed in its stead.
TEST_F(SummingActions, anotherBrickClassIsNoTarget)
{
    OxValueBrick other;
    expectNoTargetIn(other);
    EXPECT_EQ(other.getNumParameters(), 2);
    EXPECT_EQ(brick.getNumParameters(), 4);
}

// A plain TEST instead of the fixture, so the options frame and the actions are put together by
// hand. The frame does have a fitting brick, which leaves the absent main window as the reason for
// doing nothing.
TEST(SummingActionsHeadless, withoutAMainWindowNothingHappens)
{
    OxSummingBrick brick;
    OxBrickOptionsFrame frame;
    frame.setBrick(&brick);
    OxAddInputToSummingAction add;
    OxRemoveInputToSummingAction remove;
    add.setBrickOptionsFrame(&frame);
    remove.setBrickOptionsFrame(&frame);
    // Drops questions left by earlier tests, so the empty list below speaks for these two
    // triggers.
    OxQuestions::reset();
    add.trigger();
    remove.trigger();
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
    EXPECT_EQ(brick.getNumParameters(), 4);
}

// The array brick: its inputs named after their positions, its statements,
// presets and copies, its add and remove menu entries and scene files; and,
// with the Math 2 brick, inputs rebuilt for a new type with their links.
#include "BasicBricks/oxaddinputtoarrayaction.h"
#include "BasicBricks/oxarraybrick.h"
#include "BasicBricks/oxbinaryopbrick.h"
#include "BasicBricks/oxremoveinputtoarrayaction.h"
#include "brickcode.h"
#include "brickroundtrip.h"
#include "inputactionstest.h"
#include "inputlabelsettings.h"
#include "math/oxvaluebrick.h"
#include "oxbrickmaterial.h"
#include "oxbrickparam.h"
#include "oxenumproperty.h"
#include "oxoutparam.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxsettings.h"
#include "oxshaderstring.h"
#include "oxundostack.h"
#include "oxundostackhold.h"
#include "retypewithoutscene.h"
#include "surface/oxsimplesurfacebrick.h"

#include <QMetaMethod>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Emits the brick's call with the given names, paired by position with the parameters' own: the
// first stands for the array, the rest for its inputs. callNames may be longer than the parameter
// list. A brick that returns no code gives an empty string.
QString arrayStatement(const OxArrayBrick& brick, const QStringList& callNames)
{
    QStringList argNames;
    for (int i = 0; i < brick.getNumParameters(); ++i)
        argNames << brick.getParameter(i)->getArgName();
    std::unique_ptr<OxShaderString> code(brick.getShaderCodeCall(callNames, argNames));
    return code ? code->getString() : QString();
}

} // namespace

TEST(ArrayBrick, aNewBrickHoldsOneFloatValue)
{
    OxArrayBrick brick;
    EXPECT_EQ(oxtest::paramNamesAndLabels(brick), QStringList({"array:Array", "param_1:Value"}));
    EXPECT_EQ(brick.getParameter(1)->getType(), int(OxBrickParam::Float));
    // Parameter 0 is the array itself, so inputs begin at index 1, as the loops over inputs
    // further down rely on.
    EXPECT_EQ(brick.getArray(), brick.getParameter(0));
    EXPECT_TRUE(brick.getArray()->isArray());
    EXPECT_EQ(brick.getArray()->getArraySize(), 1);
    EXPECT_EQ(brick.getTypeSelector()->getLabel(), QStringLiteral("Type"));
    EXPECT_EQ(brick.getTypeSelector()->getNumItems(), 5);
    EXPECT_EQ(brick.getPreferredName(), QStringLiteral("Array"));
    EXPECT_EQ(brick.getDefaultCategory(), QStringLiteral("Math/"));
    EXPECT_EQ(brick.type(), 0);
    EXPECT_TRUE(brick.writeConnectionsAsIndexes());
    // Elements count from 0 and inputs from 1, hence param_1 goes into element 0.
    EXPECT_EQ(oxtest::emittedCall(brick), QStringLiteral("v_array[0]=v_param_1;\n"));
}

// Names follow positions, so a removed name is given out again; the array
// keeps one element even without inputs.
TEST(ArrayBrick, inputsAndLengthFollowAddsAndRemoves)
{
    // In "++-+" the brick starts with Value, gains B and C, loses C and gains D. D takes over the
    // name param_3, but its label is the next unused letter. In "--" the second removal finds no
    // input and does nothing.
    const struct {
        const char* steps; // + adds an input labelled by the next letter, - removes the last
        const char* params;
        int length;
        const char* code;
    } cases[] = {
        {"-", "array:Array", 1, "a[0] = 0;"},
        {"--", "array:Array", 1, "a[0] = 0;"},
        {"++", "array:Array param_1:Value param_2:B param_3:C", 3, "a[0]=x;\na[1]=y;\na[2]=z;\n"},
        {"++-+", "array:Array param_1:Value param_2:B param_3:D", 3, "a[0]=x;\na[1]=y;\na[2]=z;\n"},
        {"-+", "array:Array param_1:B", 1, "a[0]=x;\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        OxArrayBrick brick;
        char label = 'B';
        for (const char* step = c.steps; *step; ++step)
            if (*step == '+')
                brick.addInput(QString(QLatin1Char(label++)));
            else
                brick.removeLastInput();
        EXPECT_EQ(oxtest::paramNamesAndLabels(brick).join(QLatin1Char(' ')), QLatin1String(c.params));
        EXPECT_EQ(brick.getArray()->getArraySize(), c.length);
        // Four names are passed in every case, though shorter arrays use only the first ones.
        EXPECT_EQ(arrayStatement(brick, {"a", "x", "y", "z"}), QLatin1String(c.code));
    }
}

TEST(ArrayBrick, anEmptyStringArrayGetsAnEmptyLiteral)
{
    OxArrayBrick brick;
    brick.removeLastInput();
    // The type is set on the array directly, as no input is left to carry it. The filler literal
    // has to follow that type: a 0 would not fit a string array.
    brick.getArray()->setType(OxBrickParam::String);
    EXPECT_EQ(arrayStatement(brick, {"a"}), QStringLiteral("a[0] = \"\";"));
}

TEST(ArrayBrick, settingsKeepTheLabelsAndSkipEmptyOnes)
{
    const oxtest::InputLabelSettings settings("ArrayBrickInputs", "Near", "Far", 1);
    OxArrayBrick brick;
    // This input must be gone afterwards: stored settings replace the inputs the brick has and are
    // not added to them.
    brick.addInput(QStringLiteral("Gone"));
    EXPECT_EQ(brick.setAttributes(&settings.tree), &brick);
    EXPECT_EQ(oxtest::paramNamesAndLabels(brick), QStringList({"array:Array", "param_1:Near", "param_2:Far"}));
    EXPECT_EQ(brick.getArray()->getArraySize(), 2);

    // Copy and paste.
    OxSettings copied;
    // What the brick writes must be readable by another brick, so the copied settings go straight
    // into `pasted` and the two are compared by names and labels.
    brick.getAttributes(&copied);
    const OxSettings* inputs = copied.getSettingsValue(QStringLiteral("ArrayBrickInputs"));
    ASSERT_NE(inputs, nullptr);
    EXPECT_EQ(inputs->getStringValue(QStringLiteral("param_2")), QStringLiteral("Far"));
    OxArrayBrick pasted;
    pasted.setAttributes(&copied);
    EXPECT_EQ(oxtest::paramNamesAndLabels(pasted), oxtest::paramNamesAndLabels(brick));

    // Without the group the inputs stay.
    OxArrayBrick untouched;
    untouched.setAttributes(&settings.labels);
    EXPECT_EQ(oxtest::paramNamesAndLabels(untouched), QStringList({"array:Array", "param_1:Value"}));
}

TEST(ArrayBrickSceneFile, inputsTypeAndLinksComeBack)
{
    QTemporaryDir folder;
    auto* colour = new OxValueBrick;
    colour->getTypeSelectorProperty()->setValue(1);
    auto* brick = new OxArrayBrick;
    // The type is chosen before the inputs are added, so the check on parameter 3 below also shows
    // that an added input takes the current type.
    brick->getTypeSelector()->setValue(1);
    brick->addInput(QStringLiteral("Rim"));
    brick->addInput(QStringLiteral("Glow"));
    ASSERT_TRUE(oxtest::link(*colour, "out", *brick, "param_2"));
    // Names and emitted code are recorded after the link is made, so the comparison with the
    // loaded brick covers the connection too.
    const QStringList saved = oxtest::paramNamesAndLabels(*brick);
    const QString code = oxtest::emittedCall(*brick);
    // The loaded bricks are used in the order they were handed over: index 0 is the feeding brick,
    // index 1 the array.
    const QList<OxShaderBrick*> loaded = oxtest::roundTrip({colour, brick}, folder.filePath(QStringLiteral("array.kys")));
    ASSERT_EQ(loaded.size(), 2) << oxScene->getLastError().toStdString();
    auto* array = qobject_cast<OxArrayBrick*>(loaded[1]);
    ASSERT_TRUE(array);
    EXPECT_EQ(oxtest::paramNamesAndLabels(*array), saved);
    EXPECT_EQ(oxtest::emittedCall(*array), code);
    // Equal parameters are not enough after loading: the brick's own pointers to its array and its
    // selector must be set again as well, and the lines below go through them.
    ASSERT_TRUE(array->getArray() && array->getTypeSelector());
    EXPECT_EQ(array->getArray(), array->getParameter(0));
    EXPECT_TRUE(array->getArray()->isArray());
    EXPECT_EQ(array->getArray()->getArraySize(), 3);
    EXPECT_EQ(array->getParameter(3)->getType(), int(OxBrickParam::Color));
    EXPECT_TRUE(array->getParameter(2)->isConnectedTo(loaded[0]->getParameter(0)));

    // The selector is bound again; the loaded length follows new inputs.
    array->getTypeSelector()->setValue(3);
    // Type 3 rebuilds the inputs as vectors, and the link from the colour brick has to survive on
    // the new parameter.
    EXPECT_EQ(array->getParameter(2)->getType(), int(OxBrickParam::Vector));
    EXPECT_TRUE(array->getParameter(2)->isConnectedTo(loaded[0]->getParameter(0)));
    array->addInput(QStringLiteral("Late"));
    // Three loaded inputs and one more make four; a count that began again at a new brick's single
    // input would come out lower.
    EXPECT_EQ(array->getArray()->getArraySize(), 4);
    oxScene->clear();
}

TEST(ArrayBrickSceneFile, damagedFilesNeverCrashTheLoader)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("arrays.kys"));
    auto* feeder = new OxValueBrick;
    auto* brick = new OxArrayBrick;
    brick->addInput(QStringLiteral("B"));
    ASSERT_TRUE(oxtest::link(*feeder, "out", *brick, "param_2"));
    // This writes the intact file from which the damaged copies are made, and shows that it loads
    // before any damage is done.
    ASSERT_EQ(oxtest::roundTrip({feeder, brick}, path).size(), 2);
    // Copies that still load are put to use: emitting, adding and removing go through the pointers
    // and counts that loading restores, where a half-read brick would break.
    const int failed = oxtest::loadDamagedCopies(path, 200, [](OxBrickMaterial& material) {
        for (OxShaderBrick* loaded : material.getBricks())
            if (auto* array = qobject_cast<OxArrayBrick*>(loaded)) {
                oxtest::emittedCall(*array);
                array->addInput(QStringLiteral("more"));
                array->removeLastInput();
            }
    });
    // If no copy failed, the damage would have missed everything the loader looks at and the test
    // would prove nothing.
    EXPECT_GT(failed, 0);
}

using ArrayActions = oxtest::InputActionsTest<OxArrayBrick, OxAddInputToArrayAction, OxRemoveInputToArrayAction>;

TEST_F(ArrayActions, menuEntriesComeFirstAndAskThroughTheDialogs)
{
    // The empty first entry belongs to the list, and removing comes before adding.
    EXPECT_EQ(brick.getBrickActionList(), QStringList({QString(), "OxRemoveInputToArrayAction", "OxAddInputToArrayAction"}));
    EXPECT_EQ(add.text(), QStringLiteral("Add input..."));
    EXPECT_EQ(remove.text(), QStringLiteral("Remove Input..."));

    // With three inputs the dialog proposes the fourth position.
    brick.addInput(QStringLiteral("B"));
    brick.addInput(QStringLiteral("C"));
    // The proposal is a label and has a space, "param 4", while the parameter itself is named
    // param_4 with an underscore.
    EXPECT_EQ(add.suggestedLabel(), QStringLiteral("param 4"));
    // Answers are queued before the action is triggered, since the question is asked and answered
    // inside trigger().
    OxQuestions::queueText(QStringLiteral("Rim"));
    add.trigger();
    EXPECT_EQ(oxtest::paramNamesAndLabels(brick).last(), QStringLiteral("param_4:Rim"));
    EXPECT_EQ(brick.getArray()->getArraySize(), 4);
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList({"Add input...: Input Name"}));
    OxQuestions::queueCancel();
    add.trigger();
    // Five parameters are the array and its four inputs: the cancelled dialog added nothing.
    EXPECT_EQ(brick.getNumParameters(), 5);

    expectCancelledRemoveKeeps(5);
}

// The question comes even without an input; OK then leaves the array alone.
TEST_F(ArrayActions, removingWithNoInputAsksAndChangesNothing)
{
    brick.removeLastInput();
    OxQuestions::queueButton(QMessageBox::Ok);
    remove.trigger();
    // The dialog's title has a small "input" where the menu entry has "Input"; the two texts are
    // separate and are checked as they are.
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList({"Remove input...: Remove last input?"}));
    EXPECT_EQ(oxtest::paramNamesAndLabels(brick), QStringList({"array:Array"}));
    EXPECT_EQ(brick.getArray()->getArraySize(), 1);
}

TEST_F(ArrayActions, anotherBrickClassIsNoTarget)
{
    OxBinaryOpBrick other;
    expectNoTargetIn(other);
    // The output and the two operands are still there, so neither action touched the foreign
    // brick.
    EXPECT_EQ(other.getNumParameters(), 3);
}

namespace {

// A typed brick with every input linked to one float: which inputs a type
// change rebuilds, and its output.
struct ArrayRetypeKind {
    // The two classes name their selector accessors differently, so each kind brings a function
    // for it. The static_cast in there holds only because `make` of the same row built the brick.
    const char* name;
    std::function<OxShaderBrick*()> make;
    std::function<OxEnumProperty*(OxShaderBrick&)> selector;
};

const ArrayRetypeKind arrayRetypeKinds[] = {
    {"array",
     [] {
         auto* brick = new OxArrayBrick;
         brick->addInput(QStringLiteral("B"));
         brick->addInput(QStringLiteral("C"));
         return brick;
     },
     [](OxShaderBrick& brick) { return static_cast<OxArrayBrick&>(brick).getTypeSelector(); }},
    {"math 2", [] { return new OxBinaryOpBrick; },
     [](OxShaderBrick& brick) { return static_cast<OxBinaryOpBrick&>(brick).getTypeSelectorProperty(); }},
};

} // namespace

// From float to each other type: the inputs keep names, labels, order and
// upstream links; the output stays and takes the new type.
TEST(ArrayAndMathTwoRetype, inputsKeepTheirPlacesAndLinks)
{
    for (const ArrayRetypeKind& kind : arrayRetypeKinds) {
        // Value 0 is the float type the bricks start with, so the loop covers the four real
        // changes.
        for (int value = 1; value <= 4; ++value) {
            const std::string row = std::string(kind.name) + " to " + std::to_string(value);
            std::unique_ptr<OxShaderBrick> brick(kind.make());
            OxValueBrick feeder;
            // All inputs hang on the one output of `feeder`, which lets its connection count stand
            // for all the links at once.
            for (int i = 1; i < brick->getNumParameters(); ++i)
                ASSERT_TRUE(brick->addConnection(i, &feeder, 0)) << row;
            const QStringList before = oxtest::paramNamesAndLabels(*brick);
            // The pointer is kept to show that the output is the same object afterwards, and not a
            // new one with an equal name.
            OxBrickParam* output = brick->getParameter(0);
            kind.selector(*brick)->setValue(value);
            EXPECT_EQ(oxtest::paramNamesAndLabels(*brick), before) << row;
            EXPECT_EQ(brick->getParameter(0), output) << row;
            // Parameter types count one higher than the selector's items: item 2 gives type 3,
            // which is Point.
            EXPECT_EQ(output->getType(), value + 1) << row;
            for (int i = 1; i < brick->getNumParameters(); ++i) {
                EXPECT_EQ(brick->getParameter(i)->getType(), value + 1) << row << " input " << i;
                EXPECT_TRUE(brick->getParameter(i)->isConnectedTo(feeder.getParameter(0))) << row << " input " << i;
            }
            // The count finds what the checks per input cannot: a replaced input that is still
            // attached to the feeder. Three links are right for the array and two for the math
            // brick.
            EXPECT_EQ(feeder.getParameter(0)->getNumConnections(), brick->getNumParameters() - 1) << row;
        }
    }
}

// Building a brick and rebuilding an array's inputs are no user edits.
TEST(ArrayAndMathTwoRetype, constructionAndArrayRetypingRecordNoUndo)
{
    const int steps = oxUndoStack->count();
    {
        // The bricks are built under a hold that is then accepted, so a step recorded by a
        // constructor would show in the count below.
        OxUndoStackHold hold;
        OxArrayBrick array;
        OxBinaryOpBrick mathTwo;
        hold.accept(QStringLiteral("bricks"));
    }
    EXPECT_EQ(oxUndoStack->count(), steps);

    OxArrayBrick array;
    {
        // With its signals blocked the selector takes the new value without starting the rebuild.
        // The selector's own change thus stays out of the held block, which measures the rebuild
        // alone.
        const QSignalBlocker quiet(array.getTypeSelector());
        array.getTypeSelector()->setValue(2);
    }
    {
        OxUndoStackHold hold;
        // The slot is protected and so out of reach for a direct call; the meta-object finds it by
        // name.
        ASSERT_TRUE(QMetaObject::invokeMethod(&array, "valueChanged"));
        hold.accept(QStringLiteral("retype"));
    }
    EXPECT_EQ(array.getParameter(1)->getType(), int(OxBrickParam::Point));
    EXPECT_EQ(oxUndoStack->count(), steps);
}

// A loaded brick keeps the inputs it stored, and with no scene there is
// nothing to rebuild for.
TEST(ArrayAndMathTwoRetype, noSceneOrALoadingSceneChangesNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("empty.kys"));
    // An empty scene is enough for the loading half of the check, which needs only a file that can
    // be loaded.
    oxScene->clear();
    ASSERT_TRUE(oxScene->saveScene(path));
    for (const ArrayRetypeKind& kind : arrayRetypeKinds) {
        std::unique_ptr<OxShaderBrick> brick(kind.make());
        oxtest::expectNoRetypeWithoutASceneOrWhileLoading(*brick, kind.selector, 1, path, kind.name);
    }
}

// Scripts and the mixer reach the brick through these slots, in this order.
TEST(ArrayBrick, slotsComeInTheirOrder)
{
    // Starting at methodOffset() leaves out inherited methods. The meta-object lists slots in the
    // order of their declaration, so moving one in the class changes these lists. Whatever is not
    // public lands in the second list.
    const QMetaObject& meta = OxArrayBrick::staticMetaObject;
    QStringList publicSlots;
    QStringList protectedSlots;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() != QMetaMethod::Slot)
            continue;
        (method.access() == QMetaMethod::Public ? publicSlots : protectedSlots) << QString::fromLatin1(method.name());
    }
    EXPECT_EQ(publicSlots, QStringList({"setAttributes", "getAttributes", "writeConnectionsAsIndexes", "getBrickActionList",
                                        "type", "getPreferredName", "getDefaultCategory", "addInput", "removeLastInput"}));
    EXPECT_EQ(protectedSlots, QStringList({"valueChanged", "createNewParam"}));
}

// An input takes one value: linked to an array it reads the first element,
// for every value type the array may hold that the input accepts.
TEST(ArrayBrick, anArrayLinkedToASurfaceInputCompiles)
{
    int linked = 0;
    // The number of types comes from a brick and not from a constant, so a type added to the
    // selector is tried here too.
    for (int type = 0; type < OxArrayBrick().getTypeSelector()->getNumItems(); ++type) {
        SCOPED_TRACE(type);
        OxSimpleSurfaceBrick surface;
        OxArrayBrick array;
        // The type has to be set before linking, because it decides whether the colour input
        // accepts the array.
        array.getTypeSelector()->setValue(type);
        // With two elements the link really joins an array to a single value.
        array.addInput(QStringLiteral("Second"));
        // A refused link is a valid answer for types a colour cannot take; `linked` counts the
        // others.
        if (!oxtest::link(array, "array", surface, "c_in"))
            continue;
        ++linked;
        EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("arraynet")).toStdString(), "");
    }
    // Without this lower bound the test would pass even if every link were refused and nothing was
    // compiled.
    EXPECT_GE(linked, 2) << "float and colour arrays feed a colour";
}
